// Every backend walks the same scene the same way: the desktop libraries' results, recorded
// here, are what each backend must reproduce (the walk to within a fifth of a frame's step,
// the mesh's edges to well under a cell). A backend that voxelised a cell off, lost a
// corridor or read an avoidance band wrong ends up far outside these.
#include "nav_test_scene.h"

#include <cmath>

namespace {

using engine::Vec3;
using nav_test::Flat;

class NavBackendAgreementTest : public nav_test::NavScene {
protected:
    // Two rooms joined by a corridor, a wall in the first room and a pillar in the second,
    // one floor apart from the rest, two obstacles.
    void SetUp() override {
        NavScene::SetUp();
        Floor({0.f, 0.f, 0.f}, 6.f, 6.f);
        Floor({5.f, 0.f, 0.f}, 4.f, 1.2f);
        Floor({9.f, 0.f, 0.f}, 4.f, 4.f);
        Floor({0.f, 2.f, 12.f}, 3.f, 3.f);
        Blocker({0.f, 0.5f, 0.f}, {2.f, 1.f, 0.5f});
        Blocker({9.f, 0.5f, 1.f}, {0.5f, 1.f, 2.f});
    }

    static constexpr int kAgents = 6;
    engine::NavAgent* agents_[kAgents] = {};

    // Six agents of different speeds and priorities crossing the rooms (the last one bound
    // for the separate floor, so it walks to the nearest point of its own), one halted for
    // a while on the way.
    void StartWalks() {
        const Vec3 from[kAgents] = {{-2, 0, -2}, {2, 0, 2}, {10, 0, -1}, {-2, 0, 2}, {8, 0, 1.5f}, {0, 0, -2.5f}};
        const Vec3 to[kAgents] = {{10, 0, 1}, {-2, 0, -2}, {-2, 0, 2}, {9, 0, -1.5f}, {-1, 0, 0.8f}, {0.3f, 2, 12}};
        for (int i = 0; i < kAgents; ++i) agents_[i] = Agent(from[i], 1.2f + 0.1f * static_cast<float>(i), i * 20);
        Obstacle({3.5f, 0.f, 0.1f});
        Obstacle({-1.f, 0.f, -1.f}, 0.3f);
        world().Step(kDt);
        for (int i = 0; i < kAgents; ++i) ASSERT_TRUE(agents_[i]->SetDestination(to[i]));
    }
};

TEST_P(NavBackendAgreementTest, TheMeshEdgesAreWhereTheDesktopLibrariesPutThem) {
    struct Case {
        const char* what;
        Vec3 source;
        bool found;
        Vec3 expected;
    };
    const Case cases[] = {
        {"below the wall's grown edge", {-1.04f, 0.5f, -0.31f}, true, {-1.04f, 0.f, -0.45f}},
        {"beside the wall's grown end", {-1.04f, 0.5f, 0.1f}, true, {-1.2f, 0.f, 0.1f}},
        {"above the wall's grown edge", {0.07f, 0.5f, 0.1f}, true, {0.07f, 0.f, 0.45f}},
        {"past the wall's other end", {1.18f, 0.5f, -0.31f}, true, {1.2f, 0.f, -0.31f}},
        {"beside the pillar", {8.58f, 0.5f, 0.1f}, true, {8.55f, 0.f, 0.1f}},
        {"beside the corridor", {4.f, 0.5f, 1.2f}, true, {4.f, 0.f, 0.6f}},
        {"on the upper floor", {0.5f, 2.3f, 12.5f}, true, {0.5f, 2.f, 12.5f}},
        {"too far from any floor", {-4.f, 0.5f, -4.f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3 hit;
        ASSERT_EQ(world().SamplePosition(c.source, 1.f, &hit), c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(hit.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(hit.z, c.expected.z, 1e-3f);
    }
}

TEST_P(NavBackendAgreementTest, AgentsCrossingTheRoomsWalkAsOnTheDesktopLibraries) {
    StartWalks();
    struct Checkpoint {
        int frame;
        int agent;
        Vec3 position;
        float remaining;
        bool walking;
    };
    const Checkpoint checkpoints[] = {
        {90, 0, {1.377604f, 0.f, -0.857864f}, 9.425190f, true},
        {90, 1, {-1.233858f, 0.f, 0.347188f}, 2.469061f, true},
        {90, 2, {5.946028f, 0.f, -0.128402f}, 8.227043f, true},
        {90, 3, {2.085686f, 0.f, 0.709396f}, 7.278934f, true},
        {90, 4, {3.704996f, 0.f, 0.574913f}, 4.710439f, true},
        {90, 5, {-1.109410f, 0.f, -1.492695f}, 4.905086f, true},
        {240, 0, {7.204012f, 0.f, -0.613295f}, 3.603735f, true},
        {240, 1, {-2.f, 0.f, -2.f}, 0.f, false},
        {240, 2, {0.508157f, 0.f, 1.293621f}, 2.605729f, true},
        {240, 3, {4.377381f, 0.f, -0.314455f}, 4.831289f, true},
        {240, 4, {-1.f, 0.f, 0.8f}, 0.f, false},
        {240, 5, {0.3f, 0.f, 3.f}, 0.f, false},
        {420, 0, {10.f, 0.f, 1.f}, 0.f, false},
        {420, 2, {-2.f, 0.f, 2.f}, 0.f, false},
        {420, 3, {9.f, 0.f, -1.5f}, 0.f, false},
    };
    // A fifth of a frame's step (agents walk 0.04..0.06 a frame): room for two builds of the
    // libraries rounding differently, none for a changed route or timing.
    constexpr float kTolerance = 0.01f;
    int frame = 0;
    for (const Checkpoint& c : checkpoints) {
        for (; frame <= c.frame; ++frame) {
            world().Step(kDt);
            if (frame == 200) agents_[1]->setStopped(true);
            if (frame == 260) agents_[1]->setStopped(false);
        }
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << ", agent " << c.agent);
        const engine::NavAgent* a = agents_[c.agent];
        EXPECT_LT(Flat(Pos(a), c.position), kTolerance) << Pos(a).x << ", " << Pos(a).z;
        EXPECT_NEAR(Pos(a).y, c.position.y, 1e-3f);
        EXPECT_NEAR(a->remainingDistance(), c.remaining, 2.f * kTolerance);
        EXPECT_EQ(a->hasPath(), c.walking);
    }
}

NAV_TEST_ON_EVERY_BACKEND(NavBackendAgreementTest);

}  // namespace
