// The whole game, headless: the prison scene starts in its place in the start-up order and
// its guard button opens the guard choice window for its room.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "scene/camera_view_mgr.h"
#include "scene/room_ui.h"
#include "scene/room_view.h"
#include "scene/room_view_mgr.h"
#include "scene/soldier_click_proxy.h"
#include "screens/choose_soldiers_window.h"

#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace warden;

// Starts the real game and enters the main scene before each test, so the managers come up through
// the game's own boot and not through a hand-written start.
class SceneBoot : public warden::testing::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
    }
    // A name that is not in the list gets order.size(), one past the last position.
    static long Position(const std::vector<std::string>& order, const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    }
    // Counts from zero within the world now shown, so after a world switch the same index means
    // another room.
    static RoomInfo* Room(size_t i) { return RoomMgr::Instance().CurrentRoomInfoList()[i]; }
    static void CloseAllButMain() {
        // Works on a copy, because closing windows changes the open list.
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    // The fourth room hands out the guard feature and the first guard.
    void UnlockFourRooms() {
        // Set once, far above what the four rooms cost together.
        CurrencyMgr::Instance().SetGold(1e30);
        for (size_t i = 0; i < 4; ++i) {
            Room(i)->TryUnlockRoom();
            // Gives windows raised by the unlock time to appear before they are closed; one left
            // open could cover the button a test taps later.
            host->RunSeconds(0.3);
            CloseAllButMain();
            host->RunSeconds(0.5);
        }
    }
};

TEST_F(SceneBoot, AFreshGameShowsTheLockedHallUnderTheCamera) {
    const std::vector<std::string> order = SingletonRegistry::CreationOrder();
    EXPECT_LT(Position(order, "BoostMgr"), Position(order, "RoomViewMgr"));
    EXPECT_LT(Position(order, "RoomViewMgr"), Position(order, "CameraViewMgr"));
    EXPECT_LT(Position(order, "CameraViewMgr"), Position(order, "SoldierMgr"));
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.87f);
    EXPECT_NEAR(camera->transform().position().x, 3.41f, 1e-4f);
    // With nothing unlocked, the only view in use is the locked first room.
    ASSERT_EQ(RoomViewMgr::Instance().roomUseViewList().size(), 1u);
    RoomUI& hall = RoomViewMgr::Instance().roomUseViewList()[0]->Panel();
    EXPECT_TRUE(hall.lockView->activeInHierarchy());
    EXPECT_TRUE(hall.teachUnlockGO->activeInHierarchy());  // the starting gold buys the hall
    // Captures from here on, so the check covers the two seconds of running and not the boot.
    engine::LogCapture cap;
    host->RunSeconds(2.0);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

TEST_F(SceneBoot, TheGuardButtonOpensTheGuardChoiceForItsRoom) {
    UnlockFourRooms();
    ASSERT_TRUE(RoomMgr::Instance().IsUnlcokSolider());
    RoomView* hall = RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(0));
    ASSERT_NE(hall, nullptr);
    SoldierClickProxy& button = hall->GuardButton();
    ASSERT_TRUE(button.btnClick && button.btnClick->enabled());
    // Goes through the pointer input, so the button must be reachable on screen and not merely
    // enabled.
    ASSERT_TRUE(engine::UiInput::Instance().Tap(*button.btnClick));
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("ChooseSoldiersWindow"));
    ASSERT_NE(ChooseSoldiersWindow::Instance(), nullptr);
    EXPECT_EQ(ChooseSoldiersWindow::Instance()->roomInfo, Room(0));
}

TEST_F(SceneBoot, APortraitFollowsItsRoomWhenTheViewServesAnotherWorld) {
    UnlockFourRooms();
    ASSERT_FALSE(SoldierMgr::Instance().SoldierUseInfoList().empty());
    SoldierInfo* guard = SoldierMgr::Instance().SoldierUseInfoList().front();
    Room(0)->AddSoldier(guard);
    RoomView* hall = RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(0));
    ASSERT_NE(hall, nullptr);
    // Reads the portrait afresh at each call, and a missing sprite gives an empty name.
    auto sprite = [&] { return hall->GuardButton().imgHead->sprite ? hall->GuardButton().imgHead->sprite->name : ""; };
    EXPECT_EQ(sprite(), "head_" + guard->GetSoldierName());
    // The view is reused for the room in the same place in the next world, so the portrait set for
    // the old room has to be replaced.
    Send::SendMsg(SendType::NextWorld);
    host->RunSeconds(0.5);
    // Room(0) now names another room but leads to the same view object, which shows that the reuse
    // took place. That room has no guard, hence the empty head.
    ASSERT_EQ(RoomViewMgr::Instance().GetUseRoomViewFromInfo(Room(0)), hall);  // world 2's hall now
    EXPECT_EQ(sprite(), "head_empty");
}

}  // namespace
