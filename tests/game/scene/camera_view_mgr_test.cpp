#include "scene_test_support.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/window_mgr.h"

namespace warden::testing {
namespace {

class CameraViewMgrTest : public SceneTest {
protected:
    // World 1 with its first `shown` rooms in view (the unlocked ones and the next).
    void StartWithRoomsShown(int shown) {
        AddTenRooms();
        // The next locked room is shown along with the unlocked ones, so one fewer is stored: for
        // 8 rooms in view, 7 are unlocked.
        StoreUnlocked(1, shown - 1);
        StartScene();
        ASSERT_EQ(static_cast<int>(RoomViewMgr::Instance().roomUseViewList().size()), shown);
    }
    // A press, a drag of `dy` pixels (negative: upward) over a few frames, held.
    void Drag(float dy) {
        // The press gets a frame of its own before the first move, so that movement is measured
        // from y = 700. The pointer then covers dy in five equal steps, and the caller has to call
        // Release.
        auto& in = engine::UiInput::Instance();
        in.PointerDown({270.f, 700.f});
        SceneFrame();
        for (int i = 1; i <= 5; ++i) {
            in.PointerMove({270.f, 700.f + dy * static_cast<float>(i) / 5.f});
            SceneFrame();
        }
    }
    static void Release() {
        // Lifts the pointer where it already is, so the release adds no movement of its own.
        engine::UiInput::Instance().PointerUp(engine::UiInput::Instance().pointerPosition());
    }
    static CameraViewMgr& Cam() { return CameraViewMgr::Instance(); }
};

TEST_F(CameraViewMgrTest, OrthographicSizeFollowsTheScreenShape) {
    // Neighbouring ratios pin down where the size changes: 0.71 still gives 3.68 and 0.7 gives
    // 4.87, while 0.51 gives 4.87 and 0.5 gives 5.39. Below 0.46 the size stays at 5.85.
    const std::pair<float, float> table[] = {{0.75f, 3.68f}, {0.71f, 3.68f}, {0.7f, 4.87f},  {0.5625f, 4.87f},
                                             {0.51f, 4.87f}, {0.5f, 5.39f},  {0.46f, 5.85f}, {0.3f, 5.85f}};
    for (const auto& [ratio, size] : table) EXPECT_FLOAT_EQ(CameraViewMgr::OrthographicSizeFor(ratio), size) << ratio;

    AddTenRooms();
    // 1080 / 2160 is 0.5 and gives 5.39. The later 540 / 960 is 0.5625 and gives 4.87, picked up
    // by a plain frame without a new start.
    engine::UiInput::Instance().SetScreenSize({1080.f, 2160.f});
    StartScene();
    EXPECT_FLOAT_EQ(Cam().MainCamera()->orthographicSize, 5.39f);
    engine::UiInput::Instance().SetScreenSize({540.f, 960.f});  // the window changes shape
    SceneFrame();
    EXPECT_FLOAT_EQ(Cam().MainCamera()->orthographicSize, 4.87f);
}

TEST_F(CameraViewMgrTest, MakesTheMainCameraOverTheFirstRoomOrTakesTheScenes) {
    AddTenRooms();
    StartScene();
    ASSERT_EQ(Cam().MainCamera(), engine::Camera::main());
    // The first room's centre is half a room height of 5.6 below 6.21, which is 3.41.
    EXPECT_FLOAT_EQ(CameraTR().position().x, 6.21f - 0.5f * 5.6f);
    EXPECT_EQ(Cam().DefaultPos(), CameraTR().position());

    ResetGameWorld();
    // The scene's camera has to exist before StartScene, and it keeps its own x of 2 as the
    // default position instead of being moved over the first room.
    engine::GameObject* own = engine::Scene::Current().CreateObject("SceneCamera");
    own->transform().setPosition({2.f, 0.f, 0.f});
    auto* camera = own->AddComponent<engine::Camera>();
    StartScene();
    EXPECT_EQ(Cam().MainCamera(), camera);
    EXPECT_FLOAT_EQ(Cam().DefaultPos().x, 2.f);
}

TEST_F(CameraViewMgrTest, LowerLimitFollowsTheRoomsShown) {
    // Each further room lowers the limit by 5.6 from 3.41: eight rooms give 3.41 - 7 * 5.6 =
    // -35.79.
    const std::pair<int, float> table[] = {{1, 3.41f}, {2, -2.19f}, {8, -35.79f}, {9, -41.39f}, {10, -46.99f}};
    for (const auto& [shown, lower] : table) {
        SCOPED_TRACE(shown);
        // Every pass adds the ten rooms again and stores another unlock count, so the saves and
        // tables of the previous pass have to go first.
        LocalSave::DeleteAll();
        ClearAllRefTables();
        StartWithRoomsShown(shown);
        EXPECT_NEAR(Cam().LowerPos(), lower, 1e-4f);
        // Dragging far upward stops at the limit, which never passes the deepest room.
        Drag(-5000.f);
        EXPECT_NEAR(Cam().TargetPos().x, std::max(std::min(lower, 3.41f), CameraViewMgr::maxHeigh), 1e-4f);
        Release();
        ResetGameWorld();
    }
}

TEST_F(CameraViewMgrTest, DragMovesTheStackWithThePointerAndSmooths) {
    StartWithRoomsShown(8);
    const float start = CameraTR().position().x;
    Drag(-96.f);  // a tenth of the screen upward: the camera goes a unit down the stack
    EXPECT_NEAR(Cam().TargetPos().x, start - 1.f, 1e-4f);
    // The drag runs only a few frames, too few for the camera to arrive. The 1.5 s that follow let
    // it settle.
    EXPECT_GT(CameraTR().position().x, start - 1.f);  // still smoothing toward it
    RunScene(1.5f);
    EXPECT_NEAR(CameraTR().position().x, start - 1.f, 1e-3f);
    Release();
    SceneFrame();

    // A new press starts from where the last one left the target; the top limit holds.
    Drag(+960.f);
    // A full screen downward would be ten units up, but the target was only one unit below the
    // top, so it stops at the default position.
    EXPECT_NEAR(Cam().TargetPos().x, Cam().DefaultPos().x, 1e-4f);
    EXPECT_NEAR(Cam().LastPos().x, start - 1.f, 1e-4f);
    EXPECT_NEAR(Cam().FirstInputPos().y, 700.f, 1e-4f);
    Release();

    // The wheel scrolls as well (up shows the rooms above).
    SceneFrame();
    engine::UiInput::Instance().Wheel({270.f, 500.f}, -2.f);
    SceneFrame();
    EXPECT_NEAR(Cam().TargetPos().x, Cam().DefaultPos().x - 2.f * CameraViewMgr::kWheelStep, 1e-4f);
}

TEST_F(CameraViewMgrTest, DragsOnARoomPanelScrollToo) {
    StartWithRoomsShown(3);
    auto& in = engine::UiInput::Instance();
    // The hall's upgrade button lies under this point; a drag from it scrolls and is no tap.
    in.PointerDown({150.f, 330.f});
    SceneFrame();
    in.PointerMove({150.f, 230.f});
    SceneFrame();
    in.PointerUp({150.f, 230.f});
    // At 96 pixels a unit, the 100 pixel drag moves the target by about one unit; half a unit is
    // enough to prove that it scrolled.
    EXPECT_LT(Cam().TargetPos().x, Cam().DefaultPos().x - 0.5f);
    EXPECT_EQ(Room(1)->roomData->GetUpgradeTime(), 1);
}

TEST_F(CameraViewMgrTest, NoFollowingWhileTwoWindowsAreOpenOrAMoveRuns) {
    StartWithRoomsShown(8);
    Drag(-192.f);
    Release();
    SceneFrame();
    const engine::Vec3 target = Cam().TargetPos();
    const engine::Vec2 first = Cam().FirstInputPos();
    // Read while the camera still trails its target, so an unchanged x further down shows that
    // smoothing has stopped too.
    const float x = CameraTR().position().x;

    auto& open = WindowMgr::Instance().openList;
    open = {"MainWindow", "SoldiersWindow"};
    auto& in = engine::UiInput::Instance();
    in.PointerDown({270.f, 100.f});
    SceneFrame();
    in.PointerMove({270.f, 600.f});
    SceneFrame();
    EXPECT_EQ(Cam().TargetPos(), target);
    EXPECT_EQ(Cam().FirstInputPos(), first);
    EXPECT_FLOAT_EQ(CameraTR().position().x, x);  // no smoothing either
    open = {"MainWindow"};
    in.PointerMove({270.f, 700.f});  // the press began while locked: it is not taken
    SceneFrame();
    EXPECT_EQ(Cam().TargetPos(), target);
    Release();

    // The move takes over the target, and the drag made while it runs must leave it on room 2's
    // centre.
    Send::SendMsg(SendType::MoveToFightRoom, Room(2));
    Drag(-500.f);
    EXPECT_FLOAT_EQ(Cam().TargetPos().x, CameraViewMgr::RoomCenterX(2));
    Release();
}

TEST_F(CameraViewMgrTest, AutomaticMovesGoToTheAttackedRoomOrTheGate) {
    StartWithRoomsShown(10);
    for (int k : {3, 10}) {
        SCOPED_TRACE(k);
        Send::SendMsg(SendType::MoveToFightRoom, Room(k));
        // The flag rises with the message, before any frame. It still holds after 0.5 s and has
        // dropped after 0.7 s, when the camera stands on the room's centre.
        EXPECT_TRUE(Cam().IsStartFight());
        RunScene(0.5f);
        EXPECT_TRUE(Cam().IsStartFight());
        RunScene(0.2f);
        EXPECT_FALSE(Cam().IsStartFight());
        EXPECT_NEAR(CameraTR().position().x, CameraViewMgr::RoomCenterX(k), 1e-4f);
    }
    EXPECT_NEAR(CameraViewMgr::RoomCenterX(10), CameraViewMgr::maxHeigh, 1e-4f);
    RunScene(1.f);  // the spring holds the camera where the move left it
    EXPECT_NEAR(CameraTR().position().x, CameraViewMgr::maxHeigh, 1e-3f);

    Send::SendMsg(SendType::ShowEnemyWinAnim);
    RunScene(0.7f);
    // The same 0.7 s bring the camera from the deepest room to the top, where the gate plays its
    // animation.
    EXPECT_NEAR(CameraTR().position().x, CameraViewMgr::calcHeigh, 1e-4f);
    engine::Animator* gate = WorldMgr::Instance().CurrentWorldView()->animGate;
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->currentState(), "Show");
    Send::SendMsg(SendType::HideEnemyWinAnim);
    SceneFrame();
    EXPECT_EQ(gate->currentState(), "Idle");
}

TEST_F(CameraViewMgrTest, WorldChangeSnapsBackAndTheLimitFollowsTheNewRooms) {
    AddDefaultPrison();
    // Four unlocked rooms show five, with a lower limit of 3.41 - 4 * 5.6 = -18.99, so the drag of
    // about four units is not cut short.
    StoreUnlocked(1, 4);
    StartScene();
    Drag(-400.f);
    Release();
    RunScene(1.f);
    ASSERT_LT(CameraTR().position().x, Cam().DefaultPos().x - 1.f);
    Send::SendMsg(SendType::NextWorld);
    // No frame runs between the message and these checks: the camera jumps to the default position
    // instead of smoothing toward it.
    EXPECT_EQ(CameraTR().position(), Cam().DefaultPos());
    EXPECT_EQ(Cam().TargetPos(), Cam().DefaultPos());
    RunScene(0.3f);  // world 2 shows its hall only
    EXPECT_NEAR(Cam().LowerPos(), 3.41f, 1e-4f);
}

TEST_F(CameraViewMgrTest, ADragDuringAWorldSlideEndsOnTheNewWorldsRooms) {
    AddDefaultPrison();
    StoreUnlocked(1, 4);
    StoreUnlocked(2, 1, 20);  // world 2 shows two rooms
    StartScene();
    const float top = Cam().DefaultPos().x;
    const float lower = 6.21f - 1.5f * 5.6f;
    auto& in = engine::UiInput::Instance();

    // Let go before the rooms are built.
    Send::SendMsg(SendType::NextWorld);
    RunScene(0.05f);
    ASSERT_TRUE(WorldMgr::Instance().CurrentWorldView()->RoomViewList().empty());
    Drag(-300.f);
    EXPECT_LE(Cam().TargetPos().x, top);
    Release();
    RunScene(0.2f);
    ASSERT_EQ(WorldMgr::Instance().CurrentWorldView()->RoomViewList().size(), 2u);
    EXPECT_NEAR(Cam().LowerPos(), lower, 1e-4f);
    RunScene(1.f);
    EXPECT_NEAR(Cam().TargetPos().x, top, 1e-4f);
    EXPECT_NEAR(CameraTR().position().x, top, 1e-3f);

    // Held while the rooms are built: the drag goes on inside the new limits.
    Send::SendMsg(SendType::PreWorld);
    RunScene(0.3f);
    Send::SendMsg(SendType::NextWorld);
    in.PointerDown({270.f, 700.f});
    SceneFrame();
    in.PointerMove({270.f, 100.f});
    SceneFrame();
    EXPECT_LE(Cam().TargetPos().x, top);
    RunScene(0.3f);
    EXPECT_NEAR(Cam().TargetPos().x, lower, 1e-4f);
    Release();
    RunScene(1.f);
    EXPECT_NEAR(CameraTR().position().x, lower, 1e-2f);
}

TEST_F(CameraViewMgrTest, ARoomBuiltWhileTheCameraWatchesTheGateLeavesItThere) {
    StartWithRoomsShown(3);
    Send::SendMsg(SendType::ShowEnemyWinAnim);
    RunScene(0.7f);
    ASSERT_NEAR(CameraTR().position().x, CameraViewMgr::calcHeigh, 1e-4f);
    Send::SendMsg(SendType::RefreshCamera);  // as a new room view would
    RunScene(0.5f);
    EXPECT_NEAR(CameraTR().position().x, CameraViewMgr::calcHeigh, 1e-4f);
    // The next drag is back inside the limits.
    Drag(+96.f);
    EXPECT_NEAR(Cam().TargetPos().x, Cam().DefaultPos().x, 1e-4f);
    Release();
}

TEST_F(CameraViewMgrTest, WithoutAWorldTheLimitIsTheTopOfTheStack) {
    // The capture has to be in place before Init, which logs the error during the call. StartScene
    // is left out so that there is no current world view.
    engine::LogCapture cap;
    CameraViewMgr::Instance().Init();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "currentWorldView is null!"));
    EXPECT_FLOAT_EQ(Cam().LowerPos(), CameraViewMgr::calcHeigh);
}

}  // namespace
}  // namespace warden::testing
