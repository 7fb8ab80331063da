#include "engine/nav/nav_world.h"

#include "nav_test_scene.h"

#include <optional>

namespace {

using engine::Vec3;
using nav_test::Flat;

class NavWorldTest : public nav_test::NavScene {};

TEST_P(NavWorldTest, SamplePositionFindsTheNearestFloorPointWithinTheDistance) {
    Floor({0.f, 0.f, 0.f}, 3.f, 7.f);  // X -1.5..1.5, Z -3.5..3.5
    struct Case {
        Vec3 source;
        float maxDistance;
        std::optional<Vec3> hit;
    };
    const Case cases[] = {
        {{0.5f, 0.f, 1.f}, 0.1f, Vec3{0.5f, 0.f, 1.f}},   // on the floor
        {{0.5f, 0.8f, 1.f}, 1.f, Vec3{0.5f, 0.f, 1.f}},   // above it
        {{2.5f, 0.f, 0.f}, 1.2f, Vec3{1.5f, 0.f, 0.f}},   // beyond the edge, within reach
        {{2.5f, 0.f, 0.f}, 0.9f, std::nullopt},           // beyond the edge, out of reach
        {{0.f, 0.f, 6.f}, 2.f, std::nullopt},
    };
    for (const Case& c : cases) {
        Vec3 hit{-9.f, -9.f, -9.f};
        const bool found = world().SamplePosition(c.source, c.maxDistance, &hit);
        ASSERT_EQ(found, c.hit.has_value()) << c.source.x << "," << c.source.z << " within " << c.maxDistance;
        if (!found) continue;
        EXPECT_NEAR(hit.x, c.hit->x, 0.06f);
        EXPECT_NEAR(hit.y, 0.f, 0.01f);
        EXPECT_NEAR(hit.z, c.hit->z, 0.06f);
    }
}

TEST_P(NavWorldTest, BlockersCutHolesGrownByTheAgentRadius) {
    Floor({0.f, 0.f, 0.f}, 3.f, 7.f);
    Blocker({0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});  // X, Z -0.5..0.5
    Vec3 hit;
    ASSERT_TRUE(world().SamplePosition({0.f, 0.f, 0.1f}, 2.f, &hit));
    EXPECT_NEAR(hit.z, 0.7f, 0.06f);  // out of the box and a radius more
    EXPECT_NEAR(hit.x, 0.f, 0.06f);
    // Gaps between boxes: 0.6 wide keeps a walkable strip, 0.3 wide is closed by the radius.
    Blocker({0.f, 0.5f, 1.f}, {3.f, 1.f, 1.f});      // Z 0.5..1.5
    Blocker({0.f, 0.5f, 2.6f}, {3.f, 1.f, 1.f});     // Z 2.1..3.1
    Blocker({0.f, 0.5f, -1.f}, {3.f, 1.f, 1.f});     // Z -1.5..-0.5 (meets the first box's hole)
    Blocker({0.f, 0.5f, -2.05f}, {3.f, 1.f, 0.5f});  // Z -2.3..-1.8
    EXPECT_TRUE(world().SamplePosition({0.f, 0.f, 1.8f}, 0.06f, &hit));
    EXPECT_FALSE(world().SamplePosition({0.f, 0.f, -1.65f}, 0.1f, &hit));
}

TEST_P(NavWorldTest, RebuildsWhenSurfacesAreAddedMovedOrDisabledAndOnlyThen) {
    Floor({0.f, 0.f, 0.f}, 3.f, 7.f);
    EXPECT_TRUE(world().HasMesh());
    EXPECT_EQ(world().RebuildCount(), 1);
    world().Step(kDt);
    world().Step(kDt);
    EXPECT_TRUE(world().HasMesh());
    EXPECT_EQ(world().RebuildCount(), 1);

    Vec3 hit;
    EXPECT_FALSE(world().SamplePosition({-5.6f, 0.f, 0.f}, 0.5f, &hit));
    engine::NavSurface* second = Floor({-5.6f, 0.f, 0.f}, 3.f, 7.f, "second");
    EXPECT_TRUE(world().SamplePosition({-5.6f, 0.f, 0.f}, 0.5f, &hit));  // a query sees the new floor at once
    EXPECT_EQ(world().RebuildCount(), 2);

    // With nobody to steer a step leaves the mesh alone; the next query sees the move.
    second->transform().setPosition({-11.2f, 0.f, 0.f});
    world().Step(kDt);
    EXPECT_EQ(world().RebuildCount(), 2);
    EXPECT_FALSE(world().SamplePosition({-5.6f, 0.f, 0.f}, 0.5f, &hit));
    EXPECT_EQ(world().RebuildCount(), 3);
    EXPECT_TRUE(world().SamplePosition({-11.2f, 0.f, 0.f}, 0.5f, &hit));

    // With an agent on the mesh every step keeps it current.
    Agent({0.f, 0.f, 0.f});
    world().Step(kDt);
    second->gameObject().SetActive(false);
    world().Step(kDt);
    const int rebuilt = world().RebuildCount();
    EXPECT_GT(rebuilt, 3);
    EXPECT_FALSE(world().SamplePosition({-11.2f, 0.f, 0.f}, 0.5f, &hit));
    EXPECT_EQ(world().RebuildCount(), rebuilt);
}

TEST_P(NavWorldTest, NoSurfaceMeansNoMeshAndAgentsStayPut) {
    EXPECT_FALSE(world().HasMesh());
    EXPECT_FALSE(world().SamplePosition({0.f, 0.f, 0.f}, 100.f, nullptr));
    engine::NavAgent* a = Agent({0.f, 0.f, 0.f});
    EXPECT_FALSE(a->SetDestination({0.f, 0.f, 2.f}));
    world().Step(kDt);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(Pos(a), (Vec3{0.f, 0.f, 0.f}));
}

TEST_P(NavWorldTest, DestroyedObjectsAreDroppedWithoutDanglingPointers) {
    engine::NavSurface* floor = Floor({0.f, 0.f, 0.f}, 3.f, 7.f);
    engine::NavBlocker* blocker = Blocker({0.f, 0.5f, 0.f}, {1.f, 1.f, 1.f});
    engine::NavAgent* a = Agent({0.f, 0.f, -2.f});
    engine::NavObstacle* o = Obstacle({1.f, 0.f, 2.f});
    a->SetDestination({0.f, 0.f, 2.f});
    Run(0.3f);
    EXPECT_EQ(world().AgentCount(), 1);
    engine::Scene::Destroy(&a->gameObject());
    engine::Scene::Destroy(&o->gameObject());
    engine::Scene::Destroy(&blocker->gameObject());
    engine::Scene::Current().FlushDestroyed();
    EXPECT_EQ(world().AgentCount(), 0);
    Run(0.3f);  // the sanitizer build catches any use of the freed components
    EXPECT_TRUE(world().HasMesh());
    engine::Scene::Destroy(&floor->gameObject());
    engine::Scene::Current().FlushDestroyed();
    world().Step(kDt);
    EXPECT_FALSE(world().HasMesh());
}

TEST_P(NavWorldTest, ResetDropsEverything) {
    Floor({0.f, 0.f, 0.f}, 3.f, 7.f);
    engine::NavAgent* a = Agent({0.f, 0.f, 0.f});
    world().Step(kDt);
    ASSERT_TRUE(a->isOnNavMesh());
    world().Reset();
    EXPECT_EQ(world().AgentCount(), 0);
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_EQ(world().RebuildCount(), 0);
    EXPECT_FALSE(world().HasMesh());
}

NAV_TEST_ON_EVERY_BACKEND(NavWorldTest);

}  // namespace
