/*
 * Runs the prison scene headlessly and checks which room views exist, which rooms they serve and
 * what they show. Each case fills the save first, because StartScene builds the rooms from it, and
 * then unlocks rooms or sends messages and reads the views back. The manager keeps a use list and
 * a wait list, and a world switch moves views between them once its slide has ended. Comparing
 * view pointers and ItemGO objects tells a reused view from a newly built one.
 */
#include "scene_test_support.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "scene/soldier_click_proxy.h"

#include <set>
#include <vector>

namespace warden::testing {
namespace {

class RoomViewMgrTest : public SceneTest {
protected:
    // Keeps the order of the list, so a comparison with its result checks the order of the views
    // as well as which kinds are there.
    static std::vector<int> Kinds(const std::vector<RoomView*>& views) {
        std::vector<int> kinds;
        for (const RoomView* v : views) kinds.push_back(v->Kind());
        return kinds;
    }
    // Reads activeSelf, so a hidden parent does not change the answer: each flag is the
    // decoration's own switch.
    static std::vector<bool> Decorations(const RoomView& view) {
        std::vector<bool> shown;
        for (const engine::GameObject* go : view.roomLevelList) shown.push_back(go->activeSelf());
        return shown;
    }
};

TEST_F(RoomViewMgrTest, AFirstStartShowsTheHallAndEachUnlockAddsTheNextRoom) {
    AddDefaultPrison();
    StartScene();
    RoomViewMgr& mgr = RoomViewMgr::Instance();
    // With nothing unlocked there is still one view: the next room to unlock is shown in its
    // locked state, so n unlocked rooms give n + 1 views.
    ASSERT_EQ(Kinds(mgr.roomUseViewList()), (std::vector<int>{1}));
    RoomView* hall = View(1);
    EXPECT_EQ(hall->Trans->localPosition(), (engine::Vec3{-4.f, 0.f, 0.f}));
    EXPECT_EQ(hall->Trans->parent(), WorldMgr::Instance().CurrentWorldView()->roomRootTR);
    EXPECT_FALSE(hall->rootTR->gameObject().activeSelf());  // the interior waits for the unlock
    EXPECT_TRUE(hall->lockBandGO->activeSelf());

    // Enough gold that the price cannot be what stops the unlock.
    Gold().SetGold(1e6);
    Room(1)->TryUnlockRoom();
    EXPECT_TRUE(hall->rootTR->gameObject().activeSelf());
    EXPECT_TRUE(hall->floorTR->gameObject().activeSelf());
    EXPECT_FALSE(hall->lockBandGO->activeSelf());
    ASSERT_EQ(Kinds(mgr.roomUseViewList()), (std::vector<int>{1, 2}));
    // Rooms run towards negative x in steps of 5.6: the hall stands at -4, so the second room
    // stands at -4 - 5.6 = -9.6.
    EXPECT_EQ(View(2)->Trans->localPosition(), (engine::Vec3{-9.6f, 0.f, 0.f}));
    // The lower camera limit moves with the rooms: one unlocked room and two views put it one and
    // a half steps below 6.21, at -2.19.
    EXPECT_FLOAT_EQ(CameraViewMgr::Instance().LowerPos(), 6.21f - 1.5f * 5.6f);
}

TEST_F(RoomViewMgrTest, DecorationsFollowTheLevelTier) {
    AddDefaultPrison();
    StoreUnlocked(1, 1);
    // One short of the next tier: a single further upgrade has to bring in the second decoration.
    LocalSave::SetInt("RoomUpgradeTime_1", 9);
    StartScene();
    RoomView& hall = *View(1);
    ASSERT_EQ(hall.roomLevelList.size(), 4u);
    EXPECT_EQ(Decorations(hall), (std::vector<bool>{true, false, false, false}));
    Room(1)->roomData->Upgrade(1);
    // The test changes the room's data directly, so it sends the message itself; the view finds
    // its room through the payload.
    Send::SendMsg(SendType::UpgradeRoomLevel, Room(1));
    EXPECT_EQ(Decorations(hall), (std::vector<bool>{true, true, false, false}));
    // This jump passes two tiers at once, so both remaining decorations have to appear, and the
    // earlier ones stay on.
    Room(1)->roomData->Upgrade(25);
    Send::SendMsg(SendType::UpgradeRoomLevel, Room(1));
    EXPECT_EQ(Decorations(hall), (std::vector<bool>{true, true, true, true}));
}

TEST_F(RoomViewMgrTest, FloorColourAlternatesWithTheWorld) {
    AddDefaultPrison();
    StoreUnlocked(1, 1);
    // Room 20 is the hall of world 2. Its state is stored under the key ending in 19, since the
    // keys count from zero.
    StoreState(20, ROOM_STATE::NORMAL);
    StartScene();
    ASSERT_EQ(View(1)->floorList.size(), 2u);
    EXPECT_TRUE(View(1)->floorList[0]->activeSelf());
    EXPECT_FALSE(View(1)->floorList[1]->activeSelf());
    Send::SendMsg(SendType::NextWorld);
    // Long enough for the slide to finish; the views of the new world exist from then on.
    RunScene(0.3f);
    ASSERT_NE(View(20), nullptr);
    EXPECT_FALSE(View(20)->floorList[0]->activeSelf());
    EXPECT_TRUE(View(20)->floorList[1]->activeSelf());
}

TEST_F(RoomViewMgrTest, ReleasedViewsServeRoomsOfTheSameKindOnly) {
    AddDefaultPrison();
    StoreUnlocked(1, 4);  // world 1 shows rooms 1 to 5; world 2 only its hall
    StartScene();
    RoomViewMgr& mgr = RoomViewMgr::Instance();
    // Holds the scene objects themselves, so the later comparison proves reuse and not just an
    // equal number of views.
    std::set<const engine::GameObject*> worldOne;
    for (const RoomView* v : mgr.roomUseViewList()) worldOne.insert(v->ItemGO);
    ASSERT_EQ(worldOne.size(), 5u);
    RoomView* hall = View(1);

    Send::SendMsg(SendType::NextWorld);
    EXPECT_EQ(mgr.roomUseViewList().size(), 5u);  // the old world keeps its views while it slides
    RunScene(0.3f);
    ASSERT_EQ(Kinds(mgr.roomUseViewList()), (std::vector<int>{1}));
    EXPECT_EQ(View(20), hall);  // the spare hall, not a new one
    // The four views without a room of their kind in world 2 wait in the order they were released,
    // and the hall has left the list.
    EXPECT_EQ(Kinds(mgr.roomWaitViewList()), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(hall->Trans->parent(), WorldMgr::Instance().CurrentWorldView()->roomRootTR);

    Send::SendMsg(SendType::PreWorld);
    RunScene(0.3f);
    std::set<const engine::GameObject*> again;
    for (const RoomView* v : mgr.roomUseViewList()) again.insert(v->ItemGO);
    // The same five objects as before the trip, compared as sets because their order is checked
    // separately below.
    EXPECT_EQ(again, worldOne);
    EXPECT_TRUE(mgr.roomWaitViewList().empty());
    EXPECT_EQ(View(1), hall);
    EXPECT_EQ(Kinds(mgr.roomUseViewList()), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RoomViewMgrTest, GuardButtonFollowsTheFeatureAndPlaysTheFreeGuardHint) {
    AddDefaultPrison();
    StoreUnlocked(1, 2);
    StartScene();
    SoldierClickProxy& button = View(1)->GuardButton();
    ASSERT_TRUE(button.btnClick && button.animSoldier);
    EXPECT_FALSE(button.btnClick->enabled());
    RoomMgr::Instance().SetIsUnlcokSolider(true);
    // The message names room 2, yet the buttons of both rooms must take up the new flag.
    Send::SendMsg(SendType::UnlockNewRoom, Room(2));
    EXPECT_TRUE(button.btnClick->enabled());
    EXPECT_TRUE(View(2)->GuardButton().btnClick->enabled());

    Send::SendMsg(SendType::AddSoldierInfoSuccess, true);
    // One frame lets the animator enter the state that the message asked for.
    SceneFrame();
    EXPECT_TRUE(button.IsTipActive());
    EXPECT_EQ(button.animSoldier->currentState(), "Show");
    Send::SendMsg(SendType::FloorInfoSoldierChange, Room(2), false);  // no guard waits any more
    SceneFrame();
    EXPECT_EQ(button.animSoldier->currentState(), "Idle");
    EXPECT_EQ(View(2)->GuardButton().animSoldier->currentState(), "Idle");
    EXPECT_EQ(SpriteOf(button.imgHead), "head_empty");
}

TEST_F(RoomViewMgrTest, MessagesForRoomsWithoutAViewAreIgnored) {
    AddDefaultPrison();
    // Nothing is unlocked, so the hall is the one room with a view; room 4 has none, and room 20
    // belongs to another world.
    StartScene();
    engine::LogCapture cap;
    for (SendType id : {SendType::RoomStateChange, SendType::BarrierStateChange, SendType::UpgradeRoomLevel,
                        SendType::RoomProductTimeChange, SendType::RoomStartFight, SendType::RoomCompleteFight})
        Send::SendMsg(id, Room(4));
    Send::SendMsg(SendType::CreateAddGoldTip, Room(4), "12");
    Send::SendMsg(SendType::ShowUpgradeTip, Room(20)->roomData, 1, 0.f);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(RoomViewMgr::Instance().roomUseViewList().size(), 1u);
}

TEST_F(RoomViewMgrTest, NoWorldBuildsNothing) {
    AddDefaultPrison();
    engine::LogCapture cap;
    // Called without StartScene, so no world view exists: the call has to log the error and return
    // with the use list empty.
    RoomViewMgr::Instance().InitView();
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "WorldView is null!"));
    EXPECT_TRUE(RoomViewMgr::Instance().roomUseViewList().empty());
}

}  // namespace
}  // namespace warden::testing
