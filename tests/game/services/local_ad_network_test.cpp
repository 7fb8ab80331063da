/*
 * Plays ads as plain countdowns: a show call starts one, Update takes time off it, and at the end
 * a rewarded ad reports earned and then closed. An early close reports closed alone. Most tests
 * drive a network of their own by hand and record its reports as words; the last one runs the
 * manager's own network on game time.
 */
#include "services/local_ad_network.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/services/ad_test_support.h"

namespace warden::testing {
namespace {

using Kind = warden::LocalAdNetwork::Kind;

// Named after the unit under test (warden::LocalAdNetwork).
class LocalAdNetwork : public AdServicesTest {
protected:
    // Callbacks that record what the network reported, in order.
    RewardedCallbacks Recording() {
        // The order of the three callbacks matters, as they fill the struct by position: earned,
        // failed, closed.
        return {[this] { reports.push_back("earned"); }, [this] { reports.push_back("failed"); },
                [this] { reports.push_back("closed"); }};
    }

    warden::LocalAdNetwork local;
    std::vector<std::string> reports;
};

TEST_F(LocalAdNetwork, RewardedAdIsEarnedWhenItsCountdownEndsAndThenCloses) {
    local.SetAdSeconds(3.f);
    local.ShowRewarded("fly", Recording());
    EXPECT_TRUE(local.showing());
    EXPECT_EQ(local.kind(), Kind::Rewarded);
    EXPECT_EQ(local.placement(), "fly");
    EXPECT_FLOAT_EQ(local.secondsLeft(), 3.f);

    local.Update(1.f);
    EXPECT_FLOAT_EQ(local.secondsLeft(), 2.f);
    // 2.9 of the 3 s are over, so nothing may be reported yet; the next 0.2 s passes the end.
    local.Update(1.9f);
    EXPECT_TRUE(reports.empty());
    local.Update(0.2f);
    EXPECT_EQ(reports, (std::vector<std::string>{"earned", "closed"}));
    EXPECT_FALSE(local.showing());
    EXPECT_EQ(local.placement(), "");
    // Time after the end must not report the same ad again.
    local.Update(5.f);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(LocalAdNetwork, ClosingEarlyEarnsNothing) {
    local.ShowRewarded("add_key", Recording());
    // This has to be shorter than the default ad length, or the reward would be earned before the
    // close.
    local.Update(2.f);
    local.CloseEarly();
    local.Update(5.f);
    EXPECT_EQ(reports, (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(local.showing());
}

TEST_F(LocalAdNetwork, InterstitialShowsForAMomentAndCloses) {
    int closed = 0;
    local.ShowInterstitial([&] { ++closed; });
    EXPECT_EQ(local.kind(), Kind::Interstitial);
    local.Update(0.5f);
    EXPECT_EQ(closed, 0);
    // Together 1.1 s, so an interstitial lasts more than 0.5 s and at most 1.1 s.
    local.Update(0.6f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(local.showing());
}

TEST_F(LocalAdNetwork, SecondRewardedAdWhileOneShowsFailsToShow) {
    // The interstitial keeps the network busy, and its closed callback may be null.
    local.ShowInterstitial(nullptr);
    engine::LogCapture cap;
    local.ShowRewarded("offline", Recording());
    // The refusal is reported inside the show call, without an Update, and the running ad goes on.
    EXPECT_EQ(reports, (std::vector<std::string>{"failed"}));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "an advertisement is already showing; the rewarded ad offline cannot be shown"));
    EXPECT_EQ(local.kind(), Kind::Interstitial);
}

TEST_F(LocalAdNetwork, ClosedCallbackMayStartTheNextAd) {
    RewardedCallbacks callbacks = Recording();
    // Starts an ad from inside Update. The network must have cleared the finished ad before it
    // calls onClosed, or the new one would be refused or wiped. This callback replaces the
    // recording one, so no closed appears in the reports.
    callbacks.onClosed = [this] { local.ShowRewarded("again", Recording()); };
    local.SetAdSeconds(1.f);
    local.ShowRewarded("fly", std::move(callbacks));
    // Exactly the ad's length is enough: a countdown at zero has ended.
    local.Update(1.f);
    EXPECT_EQ(reports, (std::vector<std::string>{"earned"}));
    EXPECT_TRUE(local.showing());
    EXPECT_EQ(local.placement(), "again");
}

TEST_F(LocalAdNetwork, AdLengthIsAFiniteNonNegativeNumber) {
    local.SetAdSeconds(-2.f);
    EXPECT_FLOAT_EQ(local.adSeconds(), 0.f);
    engine::LogCapture cap;
    // An infinite countdown would never end, so the length falls back to 3 s, while a negative one
    // becomes 0.
    local.SetAdSeconds(std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(local.adSeconds(), 3.f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "ad seconds is not a number of seconds; using 3"));
}

TEST_F(LocalAdNetwork, IsTheGamesDefaultAndPlaysARewardedFlowOnGameTime) {
    // Without the scripted network the manager falls back to its local one, which takes its ad
    // length from the configuration.
    Ads().SetNetwork(nullptr);
    warden::AdManager::Configure({.adSeconds = 0.5f, .analyticsPath = {}});
    ASSERT_NE(Ads().localNetwork(), nullptr);
    EXPECT_FLOAT_EQ(Ads().localNetwork()->adSeconds(), 0.5f);

    ShowReward("fly");
    EXPECT_TRUE(Ads().isRewardPlaying());
    EXPECT_EQ(Ads().localNetwork()->placement(), "fly");
    // The first 0.5 s runs the ad to its end, and the 0.15 s after it covers the 0.1 s that the
    // reward waits.
    Advance(0.5f, 0.05f);
    Advance(0.15f, 0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Ads().isRewardPlaying());

    ShowReward("fly");
    // 0.2 s leaves the 0.5 s ad unfinished, so the early close below still comes in time.
    Advance(0.2f);
    Ads().localNetwork()->CloseEarly();
    Advance(1.f);
    EXPECT_EQ(done, 1) << "closed early: no reward";
    EXPECT_FALSE(Ads().isRewardPlaying());
}

}  // namespace
}  // namespace warden::testing
