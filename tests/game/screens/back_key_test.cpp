// The back key on the booted game: it closes the top window, never the main screen, pays
// the offline amount rather than dropping it, and belongs to a showing advertisement first.
#include "main_screen_test_support.h"

#include "screens/ad_overlay_view.h"
#include "screens/back_key.h"
#include "screens/fly_reward_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "services/local_ad_network.h"

namespace warden::testing {
namespace {

// Presses the back key with different windows stacked over the booted main screen, then compares
// the return value, the open windows and the gold before and after. The gold is read first in each
// of these checks, because what a press must or must not pay shows only as a difference. The
// advertisement case first swaps the fixture's scripted network for the game's own, whose overlay
// then takes the presses.
class BackKeyTest : public MainScreenTest {
protected:
    static bool IsOpen(const char* name) { return WindowMgr::Instance().IsOpen(name); }
};

TEST_F(BackKeyTest, ClosesTheTopWindowButNeverTheMainScreen) {
    EXPECT_FALSE(PressBackKey());
    EXPECT_TRUE(IsOpen("MainWindow"));

    const double gold = CurrencyMgr::Instance().Gold();
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 500);
    MsgTipWindow::ShowTip("Not enough cash");
    // The result is true because the offer closed. The tip opened after it stays, so the next
    // press finds nothing it may close and returns false.
    EXPECT_TRUE(PressBackKey());
    EXPECT_FALSE(IsOpen("FlyRewardWindow")) << "the tip above it is passed over";
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold) << "closing the offer grants nothing";
    EXPECT_FALSE(PressBackKey());
    EXPECT_TRUE(IsOpen("MainWindow"));
}

TEST_F(BackKeyTest, OnTheOfflineWindowItCollectsThePlainAmount) {
    const double gold = CurrencyMgr::Instance().Gold();
    OfflineWindow::Instance()->SetData(120, 900);
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
    EXPECT_TRUE(PressBackKey());
    EXPECT_FALSE(IsOpen("OfflineWindow"));
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold + 900);
}

TEST_F(BackKeyTest, AShowingAdvertisementTakesItAndClosesOnlyOnceItMayBeClosed) {
    // The fixture's ads pointer belongs to the network replaced here, so it must not be used for
    // the rest of this test.
    AdManager::Instance().SetNetwork(nullptr);  // the game's own network and its overlay
    const double gold = CurrencyMgr::Instance().Gold();
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 500);
    // The panel opens at zero scale and has to grow before a tap can reach its button.
    Run(0.4f);
    ASSERT_TRUE(Tap(FlyRewardWindow::Instance()->btnCollect));
    host->Step();
    ASSERT_TRUE(AdOverlayView::Instance()->showing());

    EXPECT_TRUE(PressBackKey());
    EXPECT_TRUE(AdManager::Instance().localNetwork()->showing()) << "too early to close the ad";
    EXPECT_TRUE(IsOpen("FlyRewardWindow")) << "nothing below the ad reacts";

    // The earlier press also returned true, so the return value cannot tell a refusal from a
    // close; the network's showing() does.
    Run(1.2f);
    EXPECT_TRUE(PressBackKey());
    EXPECT_FALSE(AdManager::Instance().localNetwork()->showing());
    EXPECT_FALSE(AdOverlayView::Instance()->showing());
    EXPECT_TRUE(IsOpen("FlyRewardWindow"));
    // A reward arrives a moment after its advertisement, so checking the gold at once could miss a
    // wrong payment.
    Run(3.f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), gold) << "closed early: nothing earned";
}

}  // namespace
}  // namespace warden::testing
