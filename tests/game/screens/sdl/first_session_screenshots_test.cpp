// Pictures for the documentation of a first session, drawn offscreen at phone size
// (540x960): the tutorial hand with its line at each place it points (the first room's
// unlock, the upgrade button, the step button), the next-goal line with a barrier counting
// down, the settings with two switches off, and the how-to-play page. It runs only with
// WARDEN_SCREENSHOT_DIR set and keeps the frames there.
#include "economy/teach_mgr.h"
#include "framework/settings_mgr.h"
#include "screens/setting_window.h"

#include "game/offscreen_game.h"

namespace {

using namespace warden;

class FirstSessionScreenshots : public warden::testing::OffscreenGame {
protected:
    void SetUp() override {
        if (ScreenshotDir().empty()) GTEST_SKIP() << "set WARDEN_SCREENSHOT_DIR to draw the pictures";
        Boot(ScreenshotDir());
    }
};

TEST_F(FirstSessionScreenshots, TheHandTheNextGoalAndTheSettings) {
    Frames(60);
    Capture("Tutorial_unlock");

    Unlock(1);  // the tutorial moves on to the upgrades
    CurrencyMgr::Instance().AddCoin(40);
    Frames(60);
    CloseAll();
    Frames(30);
    Capture("Tutorial_upgrade");

    TeachMgr::Instance().SetCurTeachType(TeachType::Mul);
    Frames(60);
    Capture("Tutorial_step");

    TeachMgr::Instance().SetCurTeachType(TeachType::None);
    for (int position = 2; position <= 5; ++position) Unlock(position);
    RoomInfo* block = Room(6);  // Cell Block B stands behind a barrier
    CurrencyMgr::Instance().AddCoin(block->roomData->UnlockBarrierCost());
    block->TryUnlockBarrier();
    Frames(30);
    CloseAll();
    Frames(60);
    Capture("NextGoal_barrier");

    SettingsMgr::Instance().SetOpenMusic(false);
    SettingsMgr::Instance().SetOpenVirate(false);
    WindowMgr::Instance().OpenWindow("SettingWindow");
    Frames(45);
    Capture("SettingWindow_off");
    SettingWindow::Instance()->OnBtnHelpClick();
    Frames(10);
    Capture("HowToPlay");
}

}  // namespace
