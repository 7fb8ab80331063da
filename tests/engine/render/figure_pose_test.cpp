#include "engine/render/figure_pose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The extremes of a state's pose over its first `seconds`, sampled every 10 ms.
struct PoseRange {
    float minLift = 1e9f, maxLift = -1e9f;
    float minAngle = 1e9f, maxAngle = -1e9f;
    float minScale = 1e9f, maxScale = -1e9f;
};

PoseRange Sweep(std::string_view state, float from, float seconds) {
    PoseRange r;
    for (int i = 0; i <= static_cast<int>(seconds * 100.f); ++i) {
        const FigurePose p = PoseFor(state, from + static_cast<float>(i) * 0.01f);
        r.minLift = std::min(r.minLift, p.lift), r.maxLift = std::max(r.maxLift, p.lift);
        r.minAngle = std::min(r.minAngle, p.angle), r.maxAngle = std::max(r.maxAngle, p.angle);
        r.minScale = std::min(r.minScale, p.scaleY), r.maxScale = std::max(r.maxScale, p.scaleY);
    }
    return r;
}

// What a state must look like on screen over two seconds: bounds on how far it lifts,
// leans and squashes, and how far at least it moves (so it visibly does something).
struct MotionCase {
    const char* state;
    float liftLo, liftHi;    // every lift within [liftLo, liftHi]
    float angleLo, angleHi;  // every angle within
    float scaleLo, scaleHi;  // every scaleY within
    float minLiftSwing;      // maxLift - minLift at least
    float minAngleSwing;     // maxAngle - minAngle at least
};

class FigurePoseMotion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(FigurePoseMotion, StaysInItsRangeAndMoves) {
    const MotionCase& c = GetParam();
    const PoseRange r = Sweep(c.state, 0.f, 2.f);
    EXPECT_GE(r.minLift, c.liftLo) << c.state;
    EXPECT_LE(r.maxLift, c.liftHi) << c.state;
    EXPECT_GE(r.minAngle, c.angleLo) << c.state;
    EXPECT_LE(r.maxAngle, c.angleHi) << c.state;
    EXPECT_GE(r.minScale, c.scaleLo) << c.state;
    EXPECT_LE(r.maxScale, c.scaleHi) << c.state;
    EXPECT_GE(r.maxLift - r.minLift, c.minLiftSwing) << c.state;
    EXPECT_GE(r.maxAngle - r.minAngle, c.minAngleSwing) << c.state;
}

INSTANTIATE_TEST_SUITE_P(
    FigurePose, FigurePoseMotion,
    ::testing::Values(
        // state      lift          angle          scaleY       swings
        MotionCase{"Idle", 0.f, 0.03f, -1.f, 1.f, 0.99f, 1.05f, 0.008f, 0.f},     // nearly upright
        MotionCase{"Walk", 0.f, 0.07f, -6.f, 6.f, 1.f, 1.f, 0.04f, 6.f},
        MotionCase{"Run", 0.f, 0.1f, -9.f, 9.f, 1.f, 1.f, 0.07f, 12.f},
        MotionCase{"Hold", 0.f, 0.05f, -2.5f, 2.5f, 1.f, 1.f, 0.02f, 2.f},       // steadier than Walk
        MotionCase{"ATK", 0.f, 0.06f, 0.f, 20.f, 1.f, 1.f, 0.02f, 12.f},         // leans forward only
        MotionCase{"BossATK", 0.f, 0.08f, 0.f, 16.f, 0.9f, 1.f, 0.03f, 10.f},
        MotionCase{"Down", -0.05f, 0.f, -3.f, 3.f, 0.8f, 0.9f, 0.f, 3.f},        // squatting, trembling
        MotionCase{"Sit", -0.15f, -0.05f, 0.f, 0.f, 0.85f, 0.97f, 0.f, 0.f},     // lowered and still
        MotionCase{"Eat", -0.15f, -0.05f, 0.f, 8.f, 0.85f, 0.97f, 0.f, 3.f},     // a nod
        MotionCase{"Train", 0.f, 0.2f, 0.f, 0.f, 0.85f, 1.f, 0.1f, 0.f},         // jumps
        MotionCase{"Bath", 0.f, 0.f, -4.f, 4.f, 1.f, 1.f, 0.f, 4.f},
        MotionCase{"Work", 0.f, 0.04f, -4.f, 4.f, 1.f, 1.f, 0.015f, 4.f},
        MotionCase{"Put", 0.f, 0.f, 0.f, 20.f, 1.f, 1.f, 0.f, 12.f}),
    [](const ::testing::TestParamInfo<MotionCase>& param) { return std::string(param.param.state); });

TEST(FigurePose, AttacksLungeEveryZeroPointSixSeconds) {
    for (const char* state : {"ATK", "BossATK"}) {
        EXPECT_NEAR(PoseFor(state, 0.f).angle, 0.f, 1e-4f) << state;
        EXPECT_GT(Sweep(state, 0.f, 0.2f).maxAngle, 10.f) << state << ": the lean comes quickly";
        EXPECT_NEAR(PoseFor(state, 0.59f).angle, 0.f, 1e-3f) << state << ": back upright before the next";
        for (float t : {0.1f, 0.25f, 0.4f}) EXPECT_NEAR(PoseFor(state, t).angle, PoseFor(state, t + 1.2f).angle, 1e-3f);
    }
}

TEST(FigurePose, DeathTipsOverWithinAThirdOfASecondAndStaysLying) {
    EXPECT_FLOAT_EQ(PoseFor("Death", 0.f).angle, 0.f);
    const float half = PoseFor("Death", 0.15f).angle;
    EXPECT_GT(half, 30.f);
    EXPECT_LT(half, 90.f);
    for (float t : {0.3f, 0.5f, 3.f, 600.f}) {
        EXPECT_FLOAT_EQ(PoseFor("Death", t).angle, 90.f) << t;
        EXPECT_FLOAT_EQ(PoseFor("Death", t).lift, PoseFor("Death", 0.3f).lift) << t;
    }
    // A figure shown already dead lies there from the first frame.
    EXPECT_FLOAT_EQ(PoseFor("Dead", 0.f).angle, 90.f);
    EXPECT_FLOAT_EQ(PoseFor("Dead", 0.f).lift, PoseFor("Death", 0.3f).lift);
}

TEST(FigurePose, PutBowsOnceThenStandsUpright) {
    EXPECT_GT(PoseFor("Put", 0.3f).angle, 12.f);
    for (float t : {0.6f, 1.f, 5.f}) EXPECT_NEAR(PoseFor("Put", t).angle, 0.f, 1e-3f) << t;
}

TEST(FigurePose, RunMovesMoreThanWalkAndWalkMoreThanHold) {
    const PoseRange run = Sweep("Run", 0.f, 2.f), walk = Sweep("Walk", 0.f, 2.f), hold = Sweep("Hold", 0.f, 2.f);
    EXPECT_GT(run.maxLift, walk.maxLift);
    EXPECT_GT(run.maxAngle, walk.maxAngle);
    EXPECT_GT(walk.maxAngle, hold.maxAngle);
    EXPECT_GT(walk.maxLift, hold.maxLift);
}

TEST(FigurePose, StatesWithoutAMotionGiveTheNeutralPose) {
    for (const char* state : {"Show", "default", "", "Fly", "idle"}) {
        for (float t : {0.f, 0.37f, 12.f}) {
            const FigurePose p = PoseFor(state, t);
            EXPECT_EQ(p.lift, 0.f) << state;
            EXPECT_EQ(p.angle, 0.f) << state;
            EXPECT_EQ(p.scaleY, 1.f) << state;
        }
    }
}

}  // namespace
}  // namespace engine
