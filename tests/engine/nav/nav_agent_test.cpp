/*
 * Checks how agents walk over a navigation mesh by stepping a simulated world and watching their
 * positions. Every test starts on a fresh floor, adds blockers, obstacles or further floors as it
 * needs, places agents and gives them destinations. It then steps until they arrive or the
 * simulated time runs out. A new destination is only pending until the next step, so tests that
 * look at the path step the world first. The tests are parameterized, and the macro at the end is
 * what makes them run.
 */
#include "engine/nav/nav_components.h"

#include "nav_test_scene.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;
using nav_test::Flat;

class NavAgentTest : public nav_test::NavScene {
protected:
    // A room-sized floor: X -1.5..1.5, Z -3.5..3.5.
    void SetUp() override {
        NavScene::SetUp();
        Floor({0.f, 0.f, 0.f}, 3.f, 7.f);
    }
    // Sends the agent off and waits for its arrival, returning false when the time runs out. A
    // refused destination is recorded as a failure but does not end the test by itself.
    bool WalkTo(engine::NavAgent* a, Vec3 target, float seconds = 10.f) {
        EXPECT_TRUE(a->SetDestination(target));
        return RunUntil(seconds, [a] { return Arrived(a); });
    }
};

TEST_P(NavAgentTest, WalksAroundABlockerToATargetBehindIt) {
    Blocker({-0.4f, 0.5f, 0.f}, {2.2f, 1.f, 0.4f});  // a wall across X -1.5..0.7 at Z 0, gap above X 0.9
    engine::NavAgent* a = Agent({-0.5f, 0.f, -2.5f});
    ASSERT_TRUE(a->SetDestination({-0.5f, 0.f, 2.5f}));
    EXPECT_TRUE(a->pathPending());
    EXPECT_NEAR(a->remainingDistance(), 5.f, 0.01f);  // straight distance while pending
    world().Step(kDt);
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    // The straight line is 5 long. Going by way of X 0.9 takes two legs of about 2.87 each, so
    // about 5.7.
    EXPECT_GT(a->remainingDistance(), 5.5f);  // the way round is longer
    // Starts below any X on the floor, so the first sample replaces it.
    float maxX = -9.f;
    bool enteredWall = false;
    const bool arrived = RunUntil(12.f, [a] { return Arrived(a); }, [&] {
        const Vec3 p = Pos(a);
        maxX = std::max(maxX, p.x);
        // The wall is 0.4 deep around Z 0, hence 0.2 to either side. Checking while the agent
        // walks catches a shortcut that the final position would not show.
        enteredWall |= p.x < 0.7f && std::fabs(p.z) < 0.2f;
    });
    ASSERT_TRUE(arrived);
    EXPECT_LT(Flat(Pos(a), {-0.5f, 0.f, 2.5f}), 0.05f);
    EXPECT_NEAR(Pos(a).y, 0.f, 1e-4f);
    EXPECT_FALSE(enteredWall);
    // Together with the wall check this shows that the agent really passed through the gap.
    EXPECT_GT(maxX, 0.7f);
    EXPECT_NEAR(a->remainingDistance(), 0.f, 1e-4f);
    EXPECT_EQ(a->velocity(), Vec3{});
}

TEST_P(NavAgentTest, UnreachableTargetsSnapToTheNearestWalkablePoint) {
    Blocker({0.f, 0.5f, 1.f}, {1.f, 1.f, 1.f});  // X -0.5..0.5, Z 0.5..1.5; grown: Z 0.3..1.7
    struct Case {
        const char* what;
        Vec3 target, expected;
    };
    // The first target is inside the blocker, nearest to its front face, so the agent stops at the
    // grown edge, Z 0.3. The other two are clamped to the floor's border, the corner case on both
    // axes.
    const Case cases[] = {
        {"inside the blocker", {0.f, 0.f, 0.6f}, {0.f, 0.f, 0.3f}},
        {"off the floor", {0.5f, 0.f, -5.f}, {0.5f, 0.f, -3.5f}},
        {"off a corner", {2.5f, 0.f, -4.5f}, {1.5f, 0.f, -3.5f}},
    };
    for (const Case& c : cases) {
        engine::NavAgent* a = Agent({0.f, 0.f, -1.f});
        ASSERT_TRUE(WalkTo(a, c.target)) << c.what;
        EXPECT_LT(Flat(Pos(a), c.expected), 0.08f) << c.what << ": " << Pos(a).x << "," << Pos(a).z;
        // The next agent starts at the same point, so this one has to go first or it would be in
        // the way.
        engine::Scene::Destroy(&a->gameObject());
    }
}

TEST_P(NavAgentTest, ATargetOnAnotherFloorIsNotReached) {
    Floor({-5.6f, 0.f, 0.f}, 3.f, 7.f, "next room");  // 2.6 units of nothing between the floors
    engine::NavAgent* a = Agent({0.f, 0.f, 0.f});
    // Arrival means the end of the path the agent was given, so this succeeds although the target
    // itself is never reached.
    ASSERT_TRUE(WalkTo(a, {-5.6f, 0.f, 0.f}));
    EXPECT_LT(Flat(Pos(a), {-1.5f, 0.f, 0.f}), 0.08f);  // the nearest point of its own floor
    // Another second of stepping shows that the agent stays at the edge instead of creeping into
    // the gap.
    Run(1.f);
    EXPECT_GE(Pos(a).x, -1.51f);
}

TEST_P(NavAgentTest, AgentsMeetingHeadOnInACorridorBothArriveAndTheLessImportantGivesWay) {
    // A corridor 1.2 wide beside the room floor; the important agent comes from either end.
    Floor({-4.f, 0.f, 0.f}, 1.2f, 8.f, "corridor");  // X -4.6..-3.4
    struct Case {
        int first, second;  // priorities of the agent coming from `from` and of the other
        float from;
    };
    // The lower number is the more important agent. The first two cases swap the ends, so the
    // result cannot depend on who comes from which side. In the third the priorities are nearly
    // equal, and only a clean passing is asked for.
    for (const Case& c : {Case{10, 90, -3.5f}, Case{10, 90, 3.5f}, Case{50, 51, -3.5f}}) {
        SCOPED_TRACE(testing::Message() << c.first << " vs " << c.second << " from " << c.from);
        const float from = c.from;
        engine::NavAgent* important = Agent({-4.f, 0.f, from}, 1.6f, c.first);
        engine::NavAgent* minor = Agent({-4.f, 0.f, -from}, 1.6f, c.second);
        ASSERT_TRUE(important->SetDestination({-4.f, 0.f, -from}));
        ASSERT_TRUE(minor->SetDestination({-4.f, 0.f, from}));
        // The agents start 7 apart, so 9 is larger than any distance they can have on the way.
        float swerveImportant = 0.f, swerveMinor = 0.f, closest = 9.f;
        const bool both = RunUntil(15.f, [&] { return Arrived(important) && Arrived(minor); }, [&] {
            // The corridor's centre line is X -4, so adding 4 gives the sideways distance from it.
            swerveImportant = std::max(swerveImportant, std::fabs(Pos(important).x + 4.f));
            swerveMinor = std::max(swerveMinor, std::fabs(Pos(minor).x + 4.f));
            closest = std::min(closest, Flat(Pos(important), Pos(minor)));
        });
        ASSERT_TRUE(both);
        EXPECT_LT(Flat(Pos(important), {-4.f, 0.f, -from}), 0.05f);
        EXPECT_LT(Flat(Pos(minor), {-4.f, 0.f, from}), 0.05f);
        EXPECT_GT(closest, 0.3f);  // they passed, not through each other
        // Holds for 10 against 90, a difference of 80, and not for 50 against 51, where neither
        // agent is required to give way more.
        if (c.second - c.first > 20) {
            EXPECT_GT(swerveMinor, 2.f * swerveImportant);
        }
        engine::Scene::Destroy(&important->gameObject());
        engine::Scene::Destroy(&minor->gameObject());
    }
}

TEST_P(NavAgentTest, WalksAroundAnObstacleThatStaysPut) {
    engine::NavObstacle* o = Obstacle({0.f, 0.f, 0.f}, 0.3f);
    engine::NavAgent* a = Agent({0.f, 0.f, -2.5f});
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, 2.5f}));
    float closest = 9.f;
    // The obstacle stands at the origin, on the straight line between start and target, so an
    // agent that ignored it would bring this distance down to about 0.
    ASSERT_TRUE(RunUntil(10.f, [a] { return Arrived(a); }, [&] { closest = std::min(closest, Flat(Pos(a), {})); }));
    EXPECT_LT(Flat(Pos(a), {0.f, 0.f, 2.5f}), 0.05f);
    EXPECT_GT(closest, 0.4f);
    EXPECT_EQ(o->transform().position(), (Vec3{0.f, 0.f, 0.f}));
}

TEST_P(NavAgentTest, ObstaclesAcrossACorridorLetAHeldUpAgentThroughAndThenStandAgain) {
    // A corridor 0.9 wide, closed by two obstacles side by side: nobody can walk round them.
    Floor({-4.f, 0.f, 0.f}, 0.9f, 8.f, "corridor");  // X -4.45..-3.55
    // The two stand 0.2 to either side of the corridor's centre line.
    engine::NavObstacle* left = Obstacle({-4.2f, 0.f, 0.f});
    engine::NavObstacle* right = Obstacle({-3.8f, 0.f, 0.f});
    engine::NavAgent* a = Agent({-4.f, 0.f, -3.f});
    ASSERT_TRUE(a->SetDestination({-4.f, 0.f, 3.f}));
    EXPECT_TRUE(RunUntil(8.f, [a] { return Arrived(a); }));
    EXPECT_LT(Flat(Pos(a), {-4.f, 0.f, 3.f}), 0.05f);
    // Once the agent is past, the obstacles stand in its way again: a walk back steers round
    // them as far as it can and is let through again rather than kept out.
    Run(3.f);
    // Compared exactly: letting the agent through must not push the obstacles even slightly.
    EXPECT_EQ(left->transform().position(), (Vec3{-4.2f, 0.f, 0.f}));
    EXPECT_EQ(right->transform().position(), (Vec3{-3.8f, 0.f, 0.f}));
    ASSERT_TRUE(a->SetDestination({-4.f, 0.f, -3.f}));
    EXPECT_TRUE(RunUntil(8.f, [a] { return Arrived(a); }));
}

TEST_P(NavAgentTest, HaltingKeepsTheAgentInPlaceAndReleasingContinues) {
    engine::NavAgent* a = Agent({0.f, 0.f, -3.f});
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, 3.f}));
    Run(1.f);
    a->setStopped(true);
    // One step lets the halt take effect before the position and the remaining distance are noted.
    world().Step(kDt);
    const Vec3 held = Pos(a);
    const float left = a->remainingDistance();
    Run(1.f);
    EXPECT_LT(Flat(Pos(a), held), 1e-3f);
    EXPECT_EQ(a->velocity(), Vec3{});
    // Halting keeps the path, so releasing the agent needs no new destination.
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(a->remainingDistance(), left, 0.01f);
    a->setStopped(false);
    ASSERT_TRUE(RunUntil(10.f, [a] { return Arrived(a); }));
    EXPECT_LT(Flat(Pos(a), {0.f, 0.f, 3.f}), 0.05f);
}

TEST_P(NavAgentTest, ResetPathStopsTheWalk) {
    engine::NavAgent* a = Agent({0.f, 0.f, -3.f});
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, 3.f}));
    Run(0.5f);
    a->ResetPath();
    world().Step(kDt);
    const Vec3 held = Pos(a);
    Run(0.5f);
    EXPECT_LT(Flat(Pos(a), held), 1e-3f);
    // Unlike a halt, a reset drops the path, and the remaining distance falls to zero with it.
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.f);
}

TEST_P(NavAgentTest, DisablingMidWalkStopsItAndEnablingPutsItBackOnTheMesh) {
    engine::NavAgent* a = Agent({0.f, 0.f, -3.f});
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, 3.f}));
    Run(0.5f);
    a->setEnabled(false);
    // Disabling takes effect at once, with no step in between.
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    const Vec3 held = Pos(a);
    Run(0.5f);
    EXPECT_EQ(Pos(a), held);
    // A disabled agent refuses a destination, so callers have to enable it first.
    EXPECT_FALSE(a->SetDestination({0.f, 0.f, 3.f}));

    a->transform().setPosition({2.f, 0.f, 1.f});  // half a unit off the floor
    a->setEnabled(true);
    EXPECT_TRUE(a->isOnNavMesh());
    // Enabling moves the agent to the nearest point of the floor, from X 2 to its edge at X 1.5,
    // again without a step.
    EXPECT_LT(Flat(Pos(a), {1.5f, 0.f, 1.f}), 0.06f);
    ASSERT_TRUE(WalkTo(a, {0.f, 0.f, 2.f}));
    EXPECT_LT(Flat(Pos(a), {0.f, 0.f, 2.f}), 0.05f);
}

TEST_P(NavAgentTest, FacesWhereItWalksAtItsTurningSpeed) {
    engine::NavAgent* a = Agent({0.f, 0.f, 2.f});
    a->angularSpeed = 360.f;
    a->transform().setRotation(engine::Quat::Euler({0.f, 0.f, 0.f}));  // facing +Z
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, -2.f}));
    world().Step(kDt);
    world().Step(kDt);
    const float early = a->transform().rotation().EulerAngles().y;
    // The remainder brings the angle into -180 to 180, so a turn the other way, read as 350,
    // counts as 10 degrees. Two steps allow 24 degrees, plus half a degree of tolerance.
    EXPECT_LE(std::fabs(std::remainder(early, 360.f)), 2.f * 12.f + 0.5f);  // at most 12 degrees a frame
    Run(1.f);
    // The half turn may end at 180 or -180 depending on the direction, so only its size is
    // compared.
    EXPECT_NEAR(std::fabs(std::remainder(a->transform().rotation().EulerAngles().y, 360.f)), 180.f, 2.f);
}

TEST_P(NavAgentTest, KeepsItsDestinationWhenTheMeshIsRebuiltOrItIsMovedByHand) {
    engine::NavAgent* a = Agent({0.f, 0.f, -3.f});
    ASSERT_TRUE(a->SetDestination({0.f, 0.f, 3.f}));
    Run(0.5f);
    // The new floor and blocker change the mesh while the agent is walking. After one step it must
    // be on the rebuilt mesh and still have a path, without being given its destination again.
    Floor({-5.6f, 0.f, 0.f}, 3.f, 7.f, "new room");
    Blocker({1.f, 0.5f, 2.f}, {0.5f, 1.f, 0.5f});
    world().Step(kDt);
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(a->hasPath());
    Run(0.3f);
    a->transform().setPosition({1.f, 0.f, -3.f});  // a teleport mid-walk
    ASSERT_TRUE(RunUntil(10.f, [a] { return Arrived(a); }));
    EXPECT_LT(Flat(Pos(a), {0.f, 0.f, 3.f}), 0.05f);
}

TEST_P(NavAgentTest, AnAgentAndAnObstacleOnOneObjectDoNotTrapIt) {
    engine::NavAgent* a = Agent({0.f, 0.f, -2.f});
    // The obstacle moves with the agent and is always at distance zero from it. If the agent
    // avoided it like any other, it could never get away.
    a->gameObject().AddComponent<engine::NavObstacle>();
    ASSERT_TRUE(WalkTo(a, {0.f, 0.f, 2.f}));
    EXPECT_LT(Flat(Pos(a), {0.f, 0.f, 2.f}), 0.05f);
}

// Tests written with TEST_P do not run until their suite is instantiated, so without this line
// none of the tests above would be carried out.
NAV_TEST_ON_EVERY_BACKEND(NavAgentTest);

}  // namespace
