/*
 * Sends rewarded and interstitial requests through the ad manager and checks what it shows,
 * reports, saves and pays out. The scripted network answers as nextOutcome says, or by hand
 * through its Fire calls, and the results are read from the event sink, the saved counters and the
 * done and failed counts. A scripted ad usually ends inside the show call, so events and counters
 * can be checked at once, while the reward needs game time to be advanced. Each test starts with
 * an empty save and the default interval.
 */
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/services/ad_test_support.h"

namespace warden::testing {
namespace {

using Names = std::vector<std::string>;
using Outcome = ScriptedAdNetwork::Outcome;

// Named after the unit under test (warden::AdManager).
class AdManager : public AdServicesTest {};

TEST_F(AdManager, CompletedRewardedAdReportsItsEventsCountsAndPaysOnceATenthOfASecondLater) {
    ShowReward("fly");
    EXPECT_EQ(network->rewardedShows, 1);
    EXPECT_EQ(network->lastPlacement, "fly");
    // The whole list is compared, so an extra, missing or reordered event fails as well. The count
    // event comes before Done, and both are there before the reward has run.
    EXPECT_EQ(events->Names(),
              (Names{"ad_fly_Reward_BtnClick", "ad_fly_Reward_Showed", "ad_Reward_Count_1", "ad_fly_Reward_Done"}));
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 1);
    EXPECT_FALSE(Ads().isRewardPlaying()) << "closing the ad clears the playing mark";

    EXPECT_EQ(done, 0) << "the reward waits 0.1 s of game time";
    // Small steps of 0.02 s pin the delay down: 0.08 s is still short of 0.1 s, and 0.04 s more
    // makes 0.12 s, just past it.
    Advance(0.08f, 0.02f);
    EXPECT_EQ(done, 0);
    Advance(0.04f, 0.02f);
    EXPECT_EQ(done, 1);
    // A long further wait shows that the delayed action is not repeated.
    Advance(1.f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(AdManager, TheRewardWaitsForGameTimeNotRealTime) {
    ShowReward("offline");
    // At scale 0 the second that passes adds no game time, so the 0.1 s wait cannot end. The scale
    // must go back to 1 before the reward can be seen.
    engine::Time::setTimeScale(0.f);
    Advance(1.f);
    EXPECT_EQ(done, 0);
    engine::Time::setTimeScale(1.f);
    Advance(0.2f);
    EXPECT_EQ(done, 1);
}

TEST_F(AdManager, AdThatIsNotLoadedReportsItAndCallsNothing) {
    network->rewardedLoaded = false;
    ShowReward("add_key");
    Advance(1.f);
    EXPECT_EQ(network->rewardedShows, 0);
    EXPECT_EQ(events->Names(), (Names{"ad_add_key_Reward_BtnClick", "ad_add_key_Reward_Not_Load", "ad_Total_Reward_Not_Load"}));
    EXPECT_EQ(done, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(Ads().isRewardPlaying());
    // Stricter than comparing with 0: the counter must not have been written at all.
    EXPECT_FALSE(LocalSave::HasKey("PLAYER_AD_COUNT"));
}

TEST_F(AdManager, AdThatFailsToShowRunsTheFailureActionAndNoReward) {
    network->nextOutcome = Outcome::FailToShow;
    ShowReward("fight_double");
    Advance(1.f);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(events->Names(), (Names{"ad_fight_double_Reward_BtnClick", "ad_fight_double_Reward_Showed",
                                      "ad_fight_double_Reward_FailedShow"}));
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 0);
    EXPECT_FALSE(Ads().isRewardPlaying()) << "a failed ad never closes; the next request must not be blocked";

    // Every caller of the game passes no failure action.
    Ads().ShowRewardAD("fight_double", [this] { ++done; }, nullptr);
    // The outcome is still FailToShow, so this request takes the failure path with a null action,
    // which must be skipped and not called. A count of 2 shows that the first failure left the
    // manager free to show again.
    EXPECT_EQ(network->rewardedShows, 2);
}

TEST_F(AdManager, AdClosedEarlyEarnsNothing) {
    network->nextOutcome = Outcome::CloseEarly;
    ShowReward("remove_barrier");
    Advance(1.f);
    EXPECT_EQ(done, 0);
    // Closing early is not a failure to show, so neither action runs.
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(events->Count("ad_remove_barrier_Reward_Done"), 0);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 0);
    EXPECT_FALSE(Ads().isRewardPlaying());
}

TEST_F(AdManager, RewardRunsOnlyAfterEarningAndAtMostOncePerRequestWhateverTheNetworkReports) {
    // One row of the table: the network reports to fire, in order, and the expected action counts.
    // The done value also serves as the expected number of Done events and counter steps.
    struct Case {
        const char* name;
        std::vector<void (ScriptedAdNetwork::*)() const> reports;
        int done;
        int failed;
    };
    // The first of earned and failed settles the request and the later one is ignored: earned then
    // failed gives 1 and 0, failed then earned gives 0 and 1. Closing settles nothing, so an
    // earned report that arrives after it still pays.
    const Case cases[] = {
        {"earned twice", {&ScriptedAdNetwork::FireEarned, &ScriptedAdNetwork::FireEarned, &ScriptedAdNetwork::FireClosed}, 1, 0},
        {"earned after a failure", {&ScriptedAdNetwork::FireFailedToShow, &ScriptedAdNetwork::FireEarned}, 0, 1},
        {"failure after earning", {&ScriptedAdNetwork::FireEarned, &ScriptedAdNetwork::FireFailedToShow}, 1, 0},
        {"failed twice", {&ScriptedAdNetwork::FireFailedToShow, &ScriptedAdNetwork::FireFailedToShow}, 0, 1},
        {"earned after closing", {&ScriptedAdNetwork::FireClosed, &ScriptedAdNetwork::FireEarned}, 1, 0},
        {"closed without earning", {&ScriptedAdNetwork::FireClosed, &ScriptedAdNetwork::FireClosed}, 0, 0},
    };
    // Hold keeps the network silent after the show, so the reports in the table are the only ones
    // the manager gets.
    network->nextOutcome = Outcome::Hold;
    for (const Case& c : cases) {
        done = failed = 0;
        events->events.clear();
        // Starting from 20 shows that the count goes on from the saved value: a paid case ends at
        // 21, the others stay at 20. It is set again for each case so that one cannot affect the
        // next.
        LocalSave::SetInt("PLAYER_AD_COUNT", 20);
        ShowReward("add_soldier");
        Advance(0.2f);
        EXPECT_EQ(done, 0) << c.name << ": nothing before the network reports";
        for (auto report : c.reports) (network->*report)();
        // The first wait covers the 0.1 s delay, and the second would bring out a late duplicate
        // reward.
        Advance(0.2f);
        Advance(0.2f);
        EXPECT_EQ(done, c.done) << c.name;
        EXPECT_EQ(failed, c.failed) << c.name;
        EXPECT_EQ(events->Count("ad_add_soldier_Reward_Done"), c.done) << c.name;
        EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 20 + c.done) << c.name;
        network->FireClosed();  // whatever the case left open
    }
}

TEST_F(AdManager, SecondRequestWhileAnAdPlaysIsIgnoredAndTheFirstKeepsItsReward) {
    // The first ad has to stay open, or the second request would not meet a playing one.
    network->nextOutcome = Outcome::Hold;
    int second = 0;
    ShowReward("fly");
    engine::LogCapture cap;
    Ads().ShowRewardAD("offline", [&] { ++second; });
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "an advertisement is already playing; ShowRewardAD offline is ignored"));
    EXPECT_EQ(network->rewardedShows, 1);
    // The refusal comes before the click event, so an ignored request leaves no trace in the
    // analytics.
    EXPECT_EQ(events->Count("ad_offline_Reward_BtnClick"), 0);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 0) << "no interstitial over a playing rewarded ad";

    // These reports belong to the first request. Had the second replaced its callbacks, second
    // would be 1 and done 0.
    network->FireEarned();
    network->FireClosed();
    Advance(0.2f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(AdManager, SavedCounterContinuesAndItsCountsOneFiveAndTenAreReported) {
    // No game time passes between the requests. Each ad closes inside its call, so the playing
    // mark never blocks the next, and twelve rewards wait side by side until the Advance below
    // pays them all.
    for (int i = 0; i < 12; ++i) ShowReward("fly");
    EXPECT_EQ(LocalSave::GetInt("PLAYER_AD_COUNT"), 12);
    for (const char* name : {"ad_Reward_Count_1", "ad_Reward_Count_5", "ad_Reward_Count_10"})
        EXPECT_EQ(events->Count(name), 1) << name;
    int countEvents = 0;
    // Searching backwards from position 0 matches only at the start of the name, and each match
    // adds 1. The total of 3 rules out events for counts such as 2 or 12.
    for (const auto& n : events->Names()) countEvents += n.rfind("ad_Reward_Count_", 0) == 0;
    EXPECT_EQ(countEvents, 3);
    Advance(0.2f);
    EXPECT_EQ(done, 12);
}

TEST_F(AdManager, FirstInterstitialShowsAtOnceThenOnlyAfterTheInterval) {
    SDKBundle::SetInterIntervalTime(10.f);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 1);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 1);
    EXPECT_EQ(events->Names(), (Names{"ad_Interstitial_Count_1"}));

    // 9.5 s is within the 10 s interval, and the 0.6 s added below makes 10.1 s, just past it.
    Advance(9.5f);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 1);
    EXPECT_TRUE(events->Names().size() == 1) << "an interstitial held back by the interval reports nothing";
    Advance(0.6f);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 2);
    EXPECT_EQ(LocalSave::GetInt("PLAYER_INTERSTITIAL_AD_COUNT"), 2);
}

TEST_F(AdManager, ClosingAnInterstitialRestartsTheInterval) {
    SDKBundle::SetInterIntervalTime(10.f);
    // The ad must stay open, so that the time of the close differs from the time of the show.
    network->interstitialClosesAtOnce = false;
    Ads().ShowInterstitialAD();
    Advance(8.f);
    network->FireInterstitialClosed();
    EXPECT_FALSE(Ads().isInterstitialPlaying());
    Advance(5.f);  // 13 s after the show, 5 s after the close
    // Measured from the show, the interval would be over at 13 s and this ad would appear.
    // Measured from the close, it is over only after the next 5.5 s.
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 1);
    Advance(5.5f);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 2);
}

TEST_F(AdManager, OnlyACompletedRewardedAdRestartsTheInterstitialInterval) {
    SDKBundle::SetInterIntervalTime(10.f);
    network->nextOutcome = Outcome::FailToShow;
    ShowReward("fly");
    network->nextOutcome = Outcome::CloseEarly;
    ShowReward("fly");
    Advance(0.2f);
    // The first interstitial is due from the start, so being due here means that neither ad has
    // started the interval.
    EXPECT_TRUE(Ads().IsInterstitialDue()) << "failed and unfinished ads leave the interval alone";

    network->nextOutcome = Outcome::Complete;
    ShowReward("fly");
    Advance(0.2f);
    // The refusal below proves something only if this ad was really completed, so the test stops
    // here otherwise.
    ASSERT_EQ(done, 1);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 0);
    Advance(10.f);
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 1);
}

TEST_F(AdManager, MissingInterstitialIsReportedAndLeavesTheIntervalDue) {
    network->interstitialLoaded = false;
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 0);
    EXPECT_EQ(events->Names(), (Names{"ad_Total_Interstitial_Not_Load"}));
    EXPECT_FALSE(LocalSave::HasKey("PLAYER_INTERSTITIAL_AD_COUNT"));

    network->interstitialLoaded = true;
    // No time has passed since the missed request, so this one succeeds only because the miss did
    // not start the interval.
    Ads().ShowInterstitialAD();
    EXPECT_EQ(network->interstitialShows, 1);
}

TEST_F(AdManager, SurvivesASceneLoad) {
    // The address is kept to tell the same manager from a new one made after the load.
    warden::AdManager* before = &Ads();
    engine::Scene::Current().LoadNew();
    engine::Scene::Current().FlushDestroyed();
    ASSERT_TRUE(warden::AdManager::HasInstance());
    EXPECT_EQ(&Ads(), before);
}

TEST_F(AdManager, RewardPendingWhenTheManagerGoesAwayIsDropped) {
    ShowReward("fly");
    // The ad is already earned and its reward is still within the 0.1 s wait when the manager's
    // object is destroyed. The 0.3 s below would be enough to pay it, and done belongs to the
    // fixture, so it can still be read.
    engine::Scene::Destroy(&Ads().gameObject());
    Advance(0.3f);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace warden::testing
