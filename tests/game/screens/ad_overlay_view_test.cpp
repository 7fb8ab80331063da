// The game's own advertisement on the screen: shown while the local network plays an ad,
// swallowing taps, counting down, closable after a second; closing early earns nothing.
#include "main_screen_test_support.h"

#include "engine/ui/graphic.h"
#include "screens/ad_overlay_view.h"
#include "screens/fly_reward_window.h"
#include "services/local_ad_network.h"

namespace warden::testing {
namespace {

// Plays the game's own advertisement on a booted main screen and checks what the overlay shows,
// blocks and pays. SetUp puts AdManager on its local network; StartFlyAd then starts an ad through
// the flying bonus's window, and the tests move the clock with Run to read the overlay at chosen
// moments. The outcome is read from the shared CurrencyMgr, WindowMgr and AdManager. The title
// table at the end needs no running game.
class AdOverlayViewTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        AdManager::Instance().SetNetwork(nullptr);  // back to the game's own network
        ASSERT_NE(AdManager::Instance().localNetwork(), nullptr);
        ASSERT_NE(AdOverlayView::Instance(), nullptr);
    }
    static AdOverlayView& Overlay() { return *AdOverlayView::Instance(); }
    static LocalAdNetwork& Network() { return *AdManager::Instance().localNetwork(); }
    // The 0.4 s lets the window open before the tap, and the single step lets the overlay take up
    // the ad. A failed ASSERT leaves this helper but not the calling test, so callers check the
    // overlay themselves.
    void StartFlyAd(double reward) {
        FlyRewardWindow::OpenWindow(FlyRewardType::Coin, reward);
        Run(0.4f);
        ASSERT_TRUE(Tap(FlyRewardWindow::Instance()->btnCollect));
        host->Step();
    }
};

TEST_F(AdOverlayViewTest, CoversTheScreenCountsDownAndPaysAtTheEnd) {
    EXPECT_FALSE(Overlay().showing());
    EXPECT_FALSE(Overlay().panel->activeSelf());
    const double before = CurrencyMgr::Instance().Gold();
    StartFlyAd(4000);
    ASSERT_TRUE(Overlay().showing());
    EXPECT_EQ(Overlay().txtTitle->text, "Claim the flying bonus") << "what it earns, not the placement's name";
    EXPECT_EQ(Overlay().txtPlacement->text, "Watch to the end to earn it");
    EXPECT_EQ(Overlay().txtCountdown->text, "Reward in 3");
    EXPECT_FALSE(Shown(Overlay().btnClose)) << "no way out in the first second";
    EXPECT_FALSE(Tap(Main()->btnUpgradeType)) << "taps do not reach the screen below";
    EXPECT_FALSE(Tap(FlyRewardWindow::Instance()->btnClose));

    // At 1.1 s of a 3 s ad, 1.9 s remain and read as 2, the first second without a close button is
    // over, and the bar stands near 0.37.
    Run(1.1f);
    EXPECT_EQ(Overlay().txtCountdown->text, "Reward in 2");
    EXPECT_TRUE(Shown(Overlay().btnClose));
    EXPECT_NEAR(Overlay().imgProgress->fillAmount, 1.1f / 3.f, 0.03f);

    Run(2.f);  // the ad ends, then the reward a tenth of a second later
    EXPECT_FALSE(Overlay().showing());
    EXPECT_FALSE(Overlay().panel->activeSelf());
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before + 4000);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    Run(0.5f);  // the window's fade-out
    EXPECT_TRUE(Tap(Main()->btnUpgradeType)) << "the screen takes taps again";
}

TEST_F(AdOverlayViewTest, ClosingBeforeTheEndEarnsNothingAndLeavesTheOfferOpen) {
    const double before = CurrencyMgr::Instance().Gold();
    StartFlyAd(4000);
    // Past the first second, so the close button is out, and short of the 3 s that earn the
    // reward.
    Run(1.5f);
    ASSERT_TRUE(Tap(Overlay().btnClose));
    EXPECT_FALSE(Network().showing());
    EXPECT_FALSE(Overlay().panel->activeSelf());
    // This reaches 4.5 s after the start, beyond the ad's full length and its delayed reward, so a
    // late payment would show in the gold.
    Run(3.f);
    EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Gold(), before);
    EXPECT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_FALSE(AdManager::Instance().isRewardPlaying());
}

TEST_F(AdOverlayViewTest, AnInterstitialShowsBrieflyWithoutAPlacement) {
    AdManager::Instance().ShowInterstitialAD();
    host->Step();
    ASSERT_TRUE(Network().showing()) << "the first interstitial may show at once";
    EXPECT_TRUE(Overlay().showing());
    EXPECT_EQ(Overlay().txtTitle->text, "Advertisement");
    EXPECT_EQ(Overlay().txtPlacement->text, "Sponsored break");
    EXPECT_EQ(Overlay().txtCountdown->text, "Back in 1");
    // Long enough to outlast this shorter ad, whose countdown promises a return to the game and no
    // reward.
    Run(1.1f);
    EXPECT_FALSE(Overlay().showing());
}

TEST_F(AdOverlayViewTest, AnotherNetworkShowsNoOverlay) {
    UseScriptedAds();
    ads->nextOutcome = ScriptedAdNetwork::Outcome::Hold;
    FlyRewardWindow::OpenWindow(FlyRewardType::Coin, 10);
    Run(0.4f);
    ASSERT_TRUE(Tap(FlyRewardWindow::Instance()->btnCollect));
    Run(0.1f);
    EXPECT_FALSE(Overlay().showing());
}

TEST(AdOverlayTitle, EveryPlacementReadsAsWhatItEarnsNeverAsItsName) {
    const struct {
        const char* placement;
        const char* title;
    } cases[] = {
        {"fly", "Claim the flying bonus"},      {"add_soldier", "A new set of chests"},
        {"add_key", "Three more keys"},         {"fight_double", "Double your prize"},
        {"offline", "Triple your earnings"},    {"remove_barrier", "Build 30 min faster"},
        {"some_new_placement", "Bonus reward"}, {"", "Bonus reward"},
    };
    // The last two rows take the fallback: an unknown name and an empty one both read "Bonus
    // reward".
    for (const auto& c : cases) {
        const std::string_view title = AdOverlayView::PlacementTitle(c.placement);
        EXPECT_EQ(title, c.title) << c.placement;
        // An underscore would mean that a raw placement name such as add_key had slipped through
        // as a title.
        EXPECT_EQ(title.find('_'), std::string_view::npos) << c.placement;
    }
}

}  // namespace
}  // namespace warden::testing
