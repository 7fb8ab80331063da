/*
 * Checks how OfflineWindow shows an offer and turns it into gold, either at once through the
 * collect button or threefold through an advertisement. SetUp produces a real offer by pausing,
 * moving the clock and resuming, so each test begins with an open window holding 300 gold. The
 * field offlineGold carries the offer: paying or closing sets it to zero, and that is what keeps a
 * second tap or a late reward from paying. The advertisement's outcome is scripted, and its reward
 * needs frames to run before it arrives.
 */
#include "economy_test_support.h"

#include "engine/ui/button.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"
#include "engine/ui/graphic.h"
#include "screens/offline_window.h"

namespace warden::testing {
namespace {

// A return after 60 seconds with 10 gold per second on offer: 300 gold.
class OfflineWindowTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        AddRoom({.generatorID = 1001, .index = 1, .baseIncome = 10});
        LocalSave::SetInt("ROOM_STATE_KEY_0", static_cast<int>(ROOM_STATE::NORMAL));
        StartEconomy();
        OfflineMgr::Instance().OnPause(true);
        wall.AdvanceSeconds(60);
        OfflineMgr::Instance().OnPause(false);
        window = OfflineWindow::Instance();
        // Fatal checks, because the tests use this pointer without testing it again.
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->hasOpen);
    }
    OfflineWindow* window = nullptr;
};

TEST_F(OfflineWindowTest, ShowsTheTimeAwayAndTheAmount) {
    EXPECT_EQ(window->txtTime->text, "0:01:00");
    EXPECT_EQ(window->txtGold->text, "300");
    struct Case {
        std::int64_t seconds;
        double gold;
        const char* time;
    };
    // SetData replaces the offer made in SetUp and applies no limit of its own: 3725 s shows as 1
    // h, 2 min and 5 s.
    const Case cases[] = {{300, 1500, "0:05:00"}, {59, 10, "0:00:59"}, {3725, 12, "1:02:05"}};
    for (const Case& c : cases) {
        window->SetData(c.seconds, c.gold);
        EXPECT_EQ(window->txtTime->text, c.time);
        EXPECT_EQ(window->txtGold->text, ToolMgr::ACNum(c.gold, false, 3));
        EXPECT_DOUBLE_EQ(window->offlineGold, c.gold);
    }
}

TEST_F(OfflineWindowTest, CollectPaysTheAmountOnce) {
    window->btnCollect->Click();
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75 + 300);
    EXPECT_FALSE(window->hasOpen);
    EXPECT_DOUBLE_EQ(window->offlineGold, 0);
    window->btnCollect->Click();  // a second tap while it closes
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75 + 300);
}

TEST_F(OfflineWindowTest, AdvertisementPaysThreeTimesAfterItWasWatched) {
    window->btnAd->Click();
    EXPECT_EQ(ads->lastPlacement, "offline");
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);  // the reward follows a moment later
    Run(0.25f, 0.05f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75 + 900);
    EXPECT_FALSE(window->hasOpen);
}

TEST_F(OfflineWindowTest, ClosingForgetsTheAmountSoALateRewardPaysNothing) {
    // Hold leaves the advertisement pending, so the test can close the window before the reward is
    // fired.
    ads->nextOutcome = ScriptedAdNetwork::Outcome::Hold;
    window->btnAd->Click();
    WindowMgr::Instance().CloseWindow<OfflineWindow>();
    EXPECT_DOUBLE_EQ(window->offlineGold, 0);
    ads->FireEarned();
    ads->FireClosed();
    Run(0.5f, 0.05f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);
}

TEST_F(OfflineWindowTest, AdvertisementThatFailsPaysNothing) {
    ads->nextOutcome = ScriptedAdNetwork::Outcome::FailToShow;
    window->btnAd->Click();
    Run(0.5f, 0.05f);
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75);
    // A failed advertisement leaves offlineGold untouched, so collecting still pays the single
    // 300.
    EXPECT_TRUE(window->hasOpen);  // collect is still offered
    window->btnCollect->Click();
    EXPECT_DOUBLE_EQ(Gold().Gold(), 75 + 300);
}

}  // namespace
}  // namespace warden::testing
