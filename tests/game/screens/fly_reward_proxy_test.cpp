// The flying bonus: when it shows and what it offers, its flight path, flying away after
// 30 s, and the tap that opens its window.
#include "main_screen_test_support.h"

#include "economy/boost_mgr.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "framework/send.h"
#include "game/economy/economy_test_support.h"
#include "screens/fly_lanes.h"
#include "screens/fly_reward_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace warden::testing {
namespace {

// Sends the messages that bring out the flying bonus and follows it from its spawn point through
// its hops to its departure or a tap. The fixture reads the proxy's own state, such as its offer,
// tweens and position, while MsgRecorder counts the HideFlyReward message that lets the offer
// timer run again. A derived fixture adds affordable upgrade buttons to test that the flight keeps
// clear of whatever takes taps. The lane choice and the path building are also tested on their
// own, without a booted game. Tests that rely on a particular run of random draws seed the
// generator first.
class FlyRewardProxyTest : public MainScreenTest {
protected:
    FlyRewardProxy& Bonus() { return Main()->flyRewardProxy; }
    // A name that is not in the list also gives false, so a false answer means something only
    // beside a true one for the other model.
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
    // Longer than the bonus's 30 s stay, so one that came late or left unseen would be noticed by
    // the end.
    Run(40.f);
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 0);
}

TEST_F(FlyRewardProxyTest, FliesInToItsHoverPointOfferingFiveMinutesOfIncomeWhileABoostRuns) {
    UnlockRooms(2);
    Send::SendMsg(SendType::OpenBoost);  // a running boost leaves only the gold
    // The offer is drawn anew for each message, so one gold offer would prove little. Were both
    // offers equally likely, eight in a row by luck would be 1 in 256.
    for (int i = 0; i < 8; ++i) {
        Send::SendMsg(SendType::ShowFlyReward);
        ASSERT_TRUE(Bonus().visible());
        EXPECT_EQ(Bonus().curRewardType, FlyRewardType::Coin);
        // The offer is 300 s of the current income: at 12 a second it would be 3600.
        EXPECT_DOUBLE_EQ(Bonus().reward, RoomMgr::Instance().GetPerSecond() * 300.0);
        EXPECT_TRUE(ModelShown("Bonus_2"));
        EXPECT_FALSE(ModelShown("Bonus_1"));
    }
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), Bonus().spawnPos, 1e-3f)) << "enters at its spawn point";
    // Copied before the clock moves. At 2.05 s the first hop has just begun, and the tolerance of
    // 0.02 leaves room for that.
    const engine::Vec3 hover = Bonus().repePos;
    Run(2.05f);
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), hover, 0.02f)) << "reaches the hover point in 2 s";
}

TEST_F(FlyRewardProxyTest, WithoutABoostBothOffersComeUpAndEachShowsItsOwnModel) {
    UnlockRooms(2);
    // A fixed seed makes the 40 draws the same on each run, so the two lower limits below cannot
    // fail by chance.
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
    // Hops start at 2, 9, 16 and 23 s; the one from 23 s lasts until 27 s, so at 25 s it is under
    // way.
    EXPECT_TRUE(Bonus().repeTW.IsActive()) << "mid-hop";
    Run(4.9f);
    EXPECT_TRUE(Bonus().visible());
    EXPECT_FALSE(Bonus().isRecycle);
    EXPECT_TRUE(Bonus().coDelay) << "the next hop is due at 30 s";
    // From 29.9 s to 30.1 s both the departure and the next hop fall due. Leaving must win: the
    // hop's tween and its pending delay both have to be gone, or they would pull the bonus back.
    Run(0.2f);
    EXPECT_TRUE(Bonus().isRecycle);
    EXPECT_FALSE(Bonus().repeTW.IsActive());
    EXPECT_FALSE(Bonus().coDelay);
    // Leaving has begun but the bonus is still on screen, so the message waits until it is out of
    // sight.
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 0);
    Run(2.f);
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 1);
    EXPECT_FALSE(BoostMgr::Instance().IsShowFly()) << "the offer timer counts again";
    // The exit mirrors the spawn point by heading: with a spawn x of 4, dir 1 ends at 4 and dir -1
    // at -4.
    const engine::Vec3 end{Bonus().spawnPos.x * static_cast<float>(Bonus().dir), Bonus().spawnPos.y, Bonus().spawnPos.z};
    EXPECT_TRUE(engine::NearlyEqual(Bonus().Position(), end, 0.02f)) << "it left by the side it was heading for";
}

TEST_F(FlyRewardProxyTest, ATapHidesItAndOpensTheWindowWithTheOffer) {
    UnlockRooms(2);
    Send::SendMsg(SendType::OpenBoost);
    Send::SendMsg(SendType::ShowFlyReward);
    Run(2.5f);
    // Created after the bonus has appeared, so the count covers what the tap sends.
    MsgRecorder rec({SendType::HideFlyReward});
    ASSERT_TRUE(Tap(Bonus().btnReward));
    EXPECT_FALSE(Bonus().visible());
    EXPECT_EQ(rec.Count(SendType::HideFlyReward), 1);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, FlyRewardType::Coin);
    // The hidden bonus keeps its reward value, which is why it can still be compared with the
    // window's.
    EXPECT_DOUBLE_EQ(FlyRewardWindow::Instance()->reward, Bonus().reward);
}

// ---- keeping clear of the buttons -------------------------------------------------------

class FlyRewardClearanceTest : public FlyRewardProxyTest {
protected:
    void SetUp() override {
        FlyRewardProxyTest::SetUp();
        UnlockRooms(3);
        // With plenty of gold the room panels' upgrades become obstacles too; the short run that
        // follows lets the buttons take up the new balance.
        CurrencyMgr::Instance().AddCoin(1e9);  // every upgrade button takes taps
        Run(0.2f);
    }
    // The buttons that take taps now (the bonus's own left out).
    std::vector<engine::Rect> Tappable() {
        std::vector<engine::Rect> rects;
        // The bonus's own branch is left out, otherwise its button would count as an obstacle
        // lying under its own body.
        engine::UiInput::Instance().CollectTappable(rects, 0, Bonus().btnReward->gameObject().parent());
        return rects;
    }
};

TEST_F(FlyRewardClearanceTest, ItsWholeFlightKeepsClearOfEveryButtonThatTakesTaps) {
    engine::Random::Seed(11);
    // Without buttons on the screen the overlap count below would be zero for no good reason.
    ASSERT_GE(Tappable().size(), 4u) << "the bottom buttons and the room panels' upgrades";
    Send::SendMsg(SendType::ShowFlyReward);
    ASSERT_TRUE(Bonus().visible());
    int frames = 0, over = 0;
    float dodged = 0.f;
    // The cap of 2400 frames, 40 s at 60 a second, ends the loop even if the bonus fails to leave.
    while (Bonus().visible() && frames < 40 * 60) {
        host->Step();
        ++frames;
        engine::Rect body;
        if (!Bonus().BodyRect(body)) continue;
        // The buttons are collected again on each frame, so one that moves or starts taking taps
        // is judged as it stands now.
        if (fly_lanes::Overlaps(body, Tappable())) ++over;
        dodged = std::max(dodged, std::fabs(Bonus().dodge()));
    }
    EXPECT_GT(frames, 30 * 60) << "it flew its thirty seconds";
    EXPECT_EQ(over, 0) << "frames over a button";
    EXPECT_GT(dodged, 20.f) << "its flight crossed buttons, so it had to dodge";
    EXPECT_FALSE(Bonus().yielding());
}

TEST_F(FlyRewardClearanceTest, OverAButtonAnywayItFadesAndTheTapGoesToTheButton) {
    engine::Random::Seed(11);  // a flight that crosses the buttons (not every flight does)
    Bonus().dodgeSpeed = 0.f;  // as if the prison scrolled faster than it can dodge
    Send::SendMsg(SendType::ShowFlyReward);
    engine::Rect body;
    bool found = false;
    // Stops at the first overlap, leaving in body the rectangle of that very frame for the tap
    // point below.
    for (int i = 0; i < 30 * 60 && !found; ++i) {
        host->Step();
        found = Bonus().BodyRect(body) && fly_lanes::Overlaps(body, Tappable());
    }
    ASSERT_TRUE(found) << "its flight crosses a button";
    EXPECT_TRUE(Bonus().yielding());
    // The middle of the part of a button under it.
    engine::Vec2 at{};
    for (const engine::Rect& r : Tappable()) {
        // The shared part runs from the larger start to the smaller end: a button at 100..300 and
        // a body at 250..350 share 250..300, with its middle at 275. With several buttons
        // underneath, the last one decides.
        const float x0 = std::max(r.x, body.x), x1 = std::min(r.x + r.width, body.x + body.width);
        const float y0 = std::max(r.y, body.y), y1 = std::min(r.y + r.height, body.y + body.height);
        if (x1 > x0 && y1 > y0) at = {(x0 + x1) / 2, (y0 + y1) / 2};
    }
    engine::Button* hit = engine::UiInput::ButtonFor(engine::UiInput::Instance().HitTest(at));
    // Checked apart, because a tap that hit nothing would also differ from the bonus's button.
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit, Bonus().btnReward);
    Bonus().dodgeSpeed = 1.5f;
    Run(1.f);
    EXPECT_FALSE(Bonus().yielding()) << "clear again once it may dodge";
}

TEST(FlyLanes, KeepsToItsLaneAndLeavesItOnlyWhenItCloses) {
    // Buttons across the screen at 300..400 and 600..650; the bonus is 100 tall (half 50).
    const std::vector<engine::Rect> blocked{{0, 300, 540, 100}, {100, 600, 200, 50}};
    struct Case {
        const char* what;
        float current, want;
        float expected;
    } const cases[] = {
        {"in a free lane it follows its flight", 200, 180, 180},
        {"up to the lane's edge and no further", 200, 500, 250},
        {"the band's top stays clear of the bar", 200, 0, 150},
        {"the middle lane: between the two", 500, 700, 550},
        {"the middle lane's top edge", 500, 200, 450},
        {"its lane closed: out by the nearer side", 320, 320, 250},
        {"nearer the bottom side", 390, 390, 450},
        {"the bottom lane", 760, 900, 850},
    };
    for (const Case& c : cases) {
        float y = -1;
        ASSERT_TRUE(fly_lanes::ClearY(c.current, c.want, 50, blocked, 100, 900, y)) << c.what;
        EXPECT_FLOAT_EQ(y, c.expected) << c.what;
    }
    float y = 0;
    // The block covers 150..850 and leaves strips of 50 at either end, too thin for a body 100
    // tall.
    EXPECT_FALSE(fly_lanes::ClearY(500, 500, 50, {{0, 150, 540, 700}}, 100, 900, y)) << "no room anywhere";
}

// The first point sits at 1.2 times the start height, so -1 becomes -1.2. The three middle points
// advance by fifths of the x distance: from 4 to 2 they lie at 3.6, 3.2 and 2.8. The last point is
// the exact target, so the final stretch covers the remaining two fifths.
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
            EXPECT_NEAR(path[i].x, c.from.x + static_cast<float>(i) * (c.to.x - c.from.x) / 5, 1e-4f);
            const float offset = path[i].y - 1.2f * c.from.y;
            // Odd points lie 0.05 to 0.15 above the raised start height and even ones as far
            // below, which makes the wavering; the 1e-5 only absorbs float rounding.
            if (i % 2 == 1) {
                EXPECT_TRUE(offset >= 0.05f - 1e-5f && offset <= 0.15f + 1e-5f) << i << " " << offset;
            } else {
                EXPECT_TRUE(offset >= -0.15f - 1e-5f && offset <= -0.05f + 1e-5f) << i << " " << offset;
            }
            EXPECT_FLOAT_EQ(path[i].z, FlyRewardProxy::ZPOS);
        }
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
