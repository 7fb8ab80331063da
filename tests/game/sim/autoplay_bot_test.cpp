// The autoplay bot on a fresh game booted headless: it gets through the first rooms and the
// tutorial by tapping the real buttons, and deals with every window it meets.
#include "sim/autoplay_bot.h"

#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "boot/run_stats.h"
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "economy/teach_mgr.h"
#include "engine/platform/application.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/ui/button.h"
#include "framework/local_save.h"
#include "framework/settings_mgr.h"
#include "framework/util.h"
#include "framework/window_mgr.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "screens/fly_reward_window.h"
#include "screens/msg_tip_window.h"
#include "sim/widget_taps.h"

#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace warden;

class AutoplayBotTest : public warden::testing::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        ASSERT_TRUE(EnterMain());
        bot = AutoplayBot::Create();
    }
    template <typename Pred>
    bool RunUntil(Pred done, double maxSeconds) {
        const double end = engine::Time::time() + maxSeconds;
        while (!done()) {
            if (engine::Time::time() >= end) return false;
            host->Step();
        }
        return true;
    }
    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    // Counts the clicks a button's listeners see from now on.
    static void CountClicks(engine::Button* button, int& clicks) {
        ASSERT_NE(button, nullptr);
        button->AddListener([&clicks] { ++clicks; });
    }
    static bool WasOpened(const std::string& name) {
        const auto history = WindowMgr::Instance().OpenedHistory();
        return std::find(history.begin(), history.end(), name) != history.end();
    }
    int WindowTaps(const std::string& name) const {
        const auto it = bot->counters().windowTaps.find(name);
        return it == bot->counters().windowTaps.end() ? 0 : it->second;
    }

    AutoplayBot* bot = nullptr;
};

TEST_F(AutoplayBotTest, UnlocksTheFirstRoomsAndFinishesTheTutorialThroughTheButtons) {
    engine::LogCapture log;
    int unlockClicks = 0, stepClicks = 0;
    CountClicks(widget_taps::ShownButton(widget_taps::RoomPanel(*Room(1)), "LockView"), unlockClicks);
    CountClicks(Util::GetChildControl<engine::Button>(widget_taps::OpenWindowObject("MainWindow"), "Root/btnUpgradeType"),
                stepClicks);

    ASSERT_TRUE(RunUntil([] { return Room(2)->IsUnlocked() && TeachMgr::Instance().CurTeachType() == TeachType::None; },
                         400))
        << "tutorial step " << static_cast<int>(TeachMgr::Instance().CurTeachType());
    EXPECT_TRUE(Room(1)->IsUnlocked());
    EXPECT_GE(Room(1)->roomData->GetUpgradeTime(), 100);  // the tutorial's hundred levels
    // The purchases went through the panel and the main screen, not the models.
    EXPECT_EQ(unlockClicks, 1);
    EXPECT_GE(stepClicks, 4);  // the tutorial's press, then round to x1 again
    EXPECT_EQ(BattleMgr::Instance().UpgradeType(), UPGRADE_TYPE::X1);
    EXPECT_GE(bot->counters().purchases, 100);
    // The second room asks for a rating; the bot declines and the window goes away.
    ASSERT_TRUE(RunUntil([] { return !WindowMgr::Instance().IsOpen("RateWindow"); }, 3));
    EXPECT_TRUE(WasOpened("RateWindow"));
    EXPECT_EQ(WindowTaps("RateWindow"), 1);
    for (const auto& e : log.Entries())
        if (e.level == engine::LogLevel::Error) ADD_FAILURE() << "error line: " << e.text;
}

TEST_F(AutoplayBotTest, PostsTheFirstGuardThroughItsButtonsAndWinsAnUprising) {
    // The fourth room brings the first guard ("New Guard!"); the bot closes that window, drags
    // the camera down to the top room's panel, taps its guard button, picks the guard's card
    // and assigns it; then it accepts the uprising from the fight button and collects the prize.
    ASSERT_TRUE(RunUntil([this] { return RunStats::Instance().uprisingsWon >= 1 && WindowTaps("FightRewardWindow") >= 1; },
                         900));
    ASSERT_FALSE(SoldierMgr::Instance().SoldierUseInfoList().empty());
    const SoldierInfo* guard = SoldierMgr::Instance().SoldierUseInfoList()[0];
    EXPECT_EQ(guard->soldierState, SoldierState::Use);
    EXPECT_GE(WindowTaps("ChooseSoldiersWindow"), 1);
    EXPECT_GE(WindowTaps("SoldierDataWindow"), 2);
    EXPECT_GE(WindowTaps("FightStartWindow"), 1);
    EXPECT_GE(WindowTaps("FightWinWindow"), 1);
    EXPECT_GE(bot->counters().drags, 1);
    EXPECT_EQ(RunStats::Instance().uprisingsLost, 0);
}

TEST_F(AutoplayBotTest, CollectsTheOfflineEarningsOnReturn) {
    ASSERT_TRUE(RunUntil([] { return Room(1)->IsUnlocked(); }, 30));
    ASSERT_TRUE(RunUntil([] { return RoomMgr::Instance().GetPerSecondOffline() > 0.0; }, 30));
    host->SendFocus(false);
    host->wallClock().AdvanceSeconds(120);
    host->SendFocus(true);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("OfflineWindow"));
    const double before = CurrencyMgr::Instance().Gold();
    const double offer = RoomMgr::Instance().GetPerSecondOffline() * 120;
    ASSERT_TRUE(RunUntil([] { return !WindowMgr::Instance().IsOpen("OfflineWindow"); }, 3));
    EXPECT_EQ(WindowTaps("OfflineWindow"), 1);
    EXPECT_GE(CurrencyMgr::Instance().Gold() + 1, before + offer);  // purchases may follow at once
}

TEST_F(AutoplayBotTest, ClosesOrFinishesEveryWindowItMeets) {
    struct Case {
        std::string window;
        void (*open)();
        double paid;
    };
    const Case cases[] = {
        {"MsgTipWindow", [] { MsgTipWindow::ShowTip("Not enough cash"); }, 0.0},
        {"FightFailedWindow", [] { WindowMgr::Instance().OpenWindow("FightFailedWindow"); }, 0.0},
        {"RateWindow", [] { WindowMgr::Instance().OpenWindow("RateWindow"); }, 0.0},
        // Free gold for one advertisement: watched to its end, then paid.
        {"FlyRewardWindow", [] { FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 5000.0); }, 5000.0},
        // Read through, then closed with its own button.
        {"SettingWindow", [] { WindowMgr::Instance().OpenWindow("SettingWindow"); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const double before = CurrencyMgr::Instance().Gold();
        c.open();
        ASSERT_TRUE(WindowMgr::Instance().IsOpen(c.window));
        // Nothing else is bought while a window is open.
        EXPECT_TRUE(RunUntil([&] { return !WindowMgr::Instance().IsOpen(c.window); }, 8));
        EXPECT_GE(WindowTaps(c.window), 1);
        EXPECT_GE(CurrencyMgr::Instance().Gold(), before + c.paid);
    }
}

// A panel moved against the drag (the camera flew to a fight meanwhile) once taught the bot a
// negative gain: every later drag went the wrong way and it stopped buying for hours.
TEST(AutoplayDragGain, LearnsOnlyFromAPanelThatFollowedTheDrag) {
    struct Case {
        float moved, drag, learned;
    };
    const Case cases[] = {
        {90.f, 100.f, 0.9f * 1.f},  // followed the finger, a little slower
        {-120.f, -100.f, 1.2f},     // upward drags alike
        {-420.f, 100.f, 0.7f},      // against the drag: kept
        {10.f, 100.f, 0.7f},        // hardly moved (the end of the stack): kept
        {900.f, 100.f, 0.7f},       // carried far by something else: kept
        {50.f, 0.f, 0.7f},          // no drag
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AutoplayBot::LearnDragGain(0.7f, c.moved, c.drag), c.learned) << c.moved << " / " << c.drag;
}

TEST_F(AutoplayBotTest, LooksThroughTheSettingsOnceThroughTheGearAndLeavesTheSwitchesAlone) {
    AutoplayBot::Options options;
    options.settingsVisitAt = 5.0;
    bot->SetOptions(options);
    int gearClicks = 0;
    CountClicks(Util::GetChildControl<engine::Button>(widget_taps::OpenWindowObject("MainWindow"), "Root/btnSetting"),
                gearClicks);
    ASSERT_TRUE(RunUntil([] { return WasOpened("SettingWindow") && !WindowMgr::Instance().IsOpen("SettingWindow"); }, 40));
    EXPECT_EQ(gearClicks, 1);
    EXPECT_EQ(WindowTaps("SettingWindow"), 3) << "how to play, back, close";
    EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
    EXPECT_TRUE(SettingsMgr::Instance().OpenSound());
    EXPECT_TRUE(SettingsMgr::Instance().OpenVirate());
    EXPECT_FALSE(engine::Application::quitRequested());
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(gearClicks, 1) << "once is enough";
}

}  // namespace
