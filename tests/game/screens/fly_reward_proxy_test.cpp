// The flying bonus: when it shows and what it offers, its flight path, flying away after
// 30 s, and the tap that opens its window.
#include "main_screen_test_support.h"

#include "economy/boost_mgr.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "framework/send.h"
#include "game/economy/economy_test_support.h"
#include "screens/fly_reward_window.h"

#include <cmath>

namespace warden::testing {
namespace {

// Sends the show message to the bonus on the main screen and follows it by stepping game time:
// flight in, hops, departure or tap. Rooms are unlocked first where a bonus is wanted, since
// without income the message has no effect. A recorder counts the hide message, which goes out
// once when the bonus is gone, whether it flew off or was tapped. The last tests need no booted
// game and check the path points and default positions directly.
class FlyRewardProxyTest : public MainScreenTest {
protected:
    FlyRewardProxy& Bonus() { return Main()->flyRewardProxy; }
    // Reads the model's own active flag, not that of its parents. A name missing from the list
    // counts as not shown.
    bool ModelShown(const char* name) {
        for (engine::Transform* model : Bonus().rewardModelList)
            if (model->gameObject().name() == name) return model->gameObject().activeSelf();
        return false;
    }
};

TEST_F(FlyRewardProxyTest, WithoutIncomeNothingShowsAndTheOfferTimerIsNotFreed) {
    MsgRecorder rec({SendType::HideFlyReward});
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_FALSE(Bonus().visible());
    // Longer than the 30 s lifetime, so a bonus running unseen would have flown off and sent its
    // hide message by now.
    Run(40.f);
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 0);
}

TEST_F(FlyRewardProxyTest, FliesInToItsHoverPointOfferingFiveMinutesOfIncomeWhileABoostRuns) {
    UnlockRooms(2);
    Send::SendMsg(SendType::OpenBoost);  // a running boost leaves only the gold
    // A single round could offer gold by chance; each message sent while the bonus is up chooses
    // again.
    for (int i = 0; i < 8; ++i) {
        Send::SendMsg(SendType::ShowFlyReward);
        ASSERT_TRUE(Bonus().visible());
        EXPECT_EQ(Bonus().curRewardType, FlyRewardType::Coin);
        EXPECT_DOUBLE_EQ(Bonus().reward, RoomMgr::Instance().GetPerSecond() * 300.0);
        EXPECT_TRUE(ModelShown("Bonus_2"));
        EXPECT_FALSE(ModelShown("Bonus_1"));
    }
    // No frame has run since the last message, so the bonus still stands where that message put
    // it.
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), Bonus().spawnPos, 1e-3f)) << "enters at its spawn point";
    const engine::Vec3 hover = Bonus().repePos;
    // The extra 0.05 s over the 2 s flight leaves room for whole frames.
    Run(2.05f);
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), hover, 0.02f)) << "reaches the hover point in 2 s";
}

TEST_F(FlyRewardProxyTest, WithoutABoostBothOffersComeUpAndEachShowsItsOwnModel) {
    UnlockRooms(2);
    // A fixed seed keeps the two counts below the same from run to run.
    engine::Random::Seed(7);
    int coins = 0, boosts = 0;
    for (int i = 0; i < 40; ++i) {
        Send::SendMsg(SendType::ShowFlyReward);
        const bool coin = Bonus().curRewardType == FlyRewardType::Coin;
        (coin ? coins : boosts)++;
        EXPECT_EQ(ModelShown("Bonus_2"), coin);
        EXPECT_EQ(ModelShown("Bonus_1"), !coin);
    }
    EXPECT_GT(coins, 5);
    EXPECT_GT(boosts, 5);
}

TEST_F(FlyRewardProxyTest, UntouchedItFliesAwayThirtySecondsAfterAppearingEvenMidHop) {
    UnlockRooms(2);
    MsgRecorder rec({SendType::HideFlyReward});
    Send::SendMsg(SendType::ShowFlyReward);
    // Hops start 2 s in and every 7 s after, each 4 s long.
    Run(25.f);
    // Hops start at 2, 9, 16 and 23 s, so at 25 s the fourth one is halfway through and ends at 27
    // s.
    EXPECT_TRUE(Bonus().repeTW.IsActive()) << "mid-hop";
    Run(4.9f);
    EXPECT_TRUE(Bonus().visible());
    EXPECT_FALSE(Bonus().isRecycle);
    EXPECT_TRUE(Bonus().coDelay) << "the next hop is due at 30 s";
    // Crosses from 29.9 to 30.1 s, where both the departure and the next hop fall due. The
    // departure has to win and cancel the waiting hop.
    Run(0.2f);
    EXPECT_TRUE(Bonus().isRecycle);
    EXPECT_FALSE(Bonus().repeTW.IsActive());
    EXPECT_FALSE(Bonus().coDelay);
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 0);
    Run(2.f);
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly()) << "the offer timer counts again";
    // With a spawn x of 4, a dir of 1 ends at x 4 and a dir of -1 at x -4; height and depth are
    // those of the spawn point.
    const engine::Vec3 end{Bonus().spawnPos.x * static_cast<float>(Bonus().dir), Bonus().spawnPos.y, Bonus().spawnPos.z};
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), end, 0.02f)) << "it left by the side it was heading for";
}

TEST_F(FlyRewardProxyTest, ATapHidesItAndOpensTheWindowWithTheOffer) {
    UnlockRooms(2);
    Send::SendMsg(SendType::OpenBoost);
    Send::SendMsg(SendType::ShowFlyReward);
    Run(2.5f);
    // Recording starts only after the bonus has appeared, so the one hide message counted comes
    // from the tap.
    MsgRecorder rec({SendType::HideFlyReward});
    ASSERT_TRUE(Tap(Bonus().btnReward));
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 1);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, FlyRewardType::Coin);
    EXPECT_DOUBLE_EQ(FlyRewardWindow::Instance()->reward, Bonus().reward);
}

TEST(FlyRewardProxyPath, FivePointsWaveringAboutTheStartHeightAndEndingAtTheTarget) {
    engine::Random::Seed(3);
    struct Case {
        engine::Vec3 from, to;
    };
    const Case cases[] = {{{4, -1, 100}, {2, 2, 100}}, {{2, 2, 100}, {-2, -4, 100}}, {{-2, -1, 100}, {4, -1, 100}}};
    for (const Case& c : cases) {
        const std::vector<engine::Vec3> path = FlyRewardProxy::BuildPath(c.from, c.to);
        ASSERT_EQ(path.size(), 5u);
        EXPECT_FLOAT_EQ(path[0].x, c.from.x);
        EXPECT_FLOAT_EQ(path[0].y, 1.2f * c.from.y);
        for (size_t i = 1; i < 4; ++i) {
            // Steps are a fifth of the way although the path has only four legs. From x 4 to 2 the
            // points are 4, 3.6, 3.2, 2.8 and 2, so the last leg is twice as long as the others.
            EXPECT_NEAR(path[i].x, c.from.x + static_cast<float>(i) * (c.to.x - c.from.x) / 5, 1e-4f);
            const float offset = path[i].y - 1.2f * c.from.y;
            // Points 1 and 3 lie above the base height and point 2 below it. For a start height of
            // -1 the base is -1.2, giving -1.15 to -1.05 for the odd points and -1.35 to -1.25 for
            // the even one.
            if (i % 2 == 1) {
                EXPECT_TRUE(offset >= 0.05f - 1e-5f && offset <= 0.15f + 1e-5f) << i << " " << offset;
            } else {
                EXPECT_TRUE(offset >= -0.15f - 1e-5f && offset <= -0.05f + 1e-5f) << i << " " << offset;
            }
            EXPECT_FLOAT_EQ(path[i].z, FlyRewardProxy::ZPOS);
        }
        // The target is used exactly, without the 1.2 height factor or any waver.
        EXPECT_EQ(path[4], c.to);
    }
}

TEST(FlyRewardProxyPath, StartsFromTheDesignPointsMovedByTheOffset) {
    const FlyRewardProxy proxy;
    EXPECT_EQ(proxy.spawnPos, (engine::Vec3{4, -1, 100}));
    EXPECT_EQ(proxy.repePos, (engine::Vec3{2, 2, 100}));
    EXPECT_EQ(proxy.posList, (std::vector<engine::Vec3>{{2, 2, 100}, {0, -1, 100}, {2, -4, 100}}));
}

}  // namespace
}  // namespace warden::testing
