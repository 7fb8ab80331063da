// Navigation with a full world: ten room floors (2.85 x 6.8, laid out as the rooms are) with
// fifteen pieces of furniture each, plus the gate floor. One crowd step with sixty agents
// walking about the rooms; a full rebuild of the mesh (every floor voxelised again) and the
// rebuild when one room changes (the other floors come from the cache), both with those
// sixty agents put back on the new mesh.
#include "engine/core/random.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_world.h"
#include "engine/scene/scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using engine::Vec3;

constexpr int kRooms = 10;
constexpr float kFloorLocalX = 6.175f;  // middle of the walkable band, local X 4.75..7.6

float RoomX(int n) { return -4.f - 5.6f * static_cast<float>(n - 1); }

struct NavBenchWorld {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> rooms;
    std::vector<engine::NavAgent*> agents;

    explicit NavBenchWorld(int agentsPerRoom) {
        engine::NavWorld::Instance().Reset();
        engine::Scene& scene = engine::Scene::Current();
        root = scene.CreateObject("World");
        for (int n = 1; n <= kRooms; ++n) {
            engine::GameObject* room = scene.CreateObject("Room", &root->transform());
            room->transform().setLocalPosition({RoomX(n), 0.f, 0.f});
            rooms.push_back(room);
            engine::GameObject* floor = scene.CreateObject("Floor", &room->transform());
            floor->transform().setLocalPosition({kFloorLocalX, 0.f, 0.f});
            floor->AddComponent<engine::NavSurface>()->size = {2.85f, 0.f, 6.8f};
            for (int i = 0; i < 15; ++i) {  // five columns of three, gaps between them
                engine::GameObject* box = scene.CreateObject("Furniture", &room->transform());
                box->transform().setLocalPosition(
                    {5.3f + 0.8f * static_cast<float>(i % 3), 0.4f, -2.6f + 1.3f * static_cast<float>(i / 3)});
                box->AddComponent<engine::NavBlocker>()->size = {0.3f, 0.8f, 0.45f};
            }
            for (int k = 0; k < agentsPerRoom; ++k) {
                engine::GameObject* figure = scene.CreateObject("Figure", &room->transform());
                figure->transform().setLocalPosition({4.9f, 0.f, -3.f + 0.9f * static_cast<float>(k)});
                auto* agent = figure->AddComponent<engine::NavAgent>();
                agent->speed = 1.6f;
                agent->radius = 0.2f;
                agent->setAvoidancePriority(99 - k);
                agents.push_back(agent);
            }
        }
        engine::GameObject* gate = scene.CreateObject("gate", &root->transform());
        gate->transform().setLocalPosition({4.f, 0.f, 0.f});
        gate->AddComponent<engine::NavSurface>()->size = {1.5f, 0.f, 8.f};
        engine::NavWorld::Instance().Step(1.f / 60.f);
    }
    ~NavBenchWorld() {
        engine::Scene::Current().Clear();
        engine::NavWorld::Instance().Reset();
    }
    // A random spot on the agent's own room floor.
    static void Retarget(engine::NavAgent* agent) {
        const Vec3 room = agent->transform().parent()->position();
        agent->SetDestination({room.x + engine::Random::Range(4.8f, 7.55f), 0.f, engine::Random::Range(-3.3f, 3.3f)});
    }
};

void BM_NavStepSixtyAgents(benchmark::State& state) {
    NavBenchWorld world(6);
    for (engine::NavAgent* a : world.agents) NavBenchWorld::Retarget(a);
    engine::NavWorld& nav = engine::NavWorld::Instance();
    for (auto _ : state) {
        nav.Step(1.f / 60.f);
        for (engine::NavAgent* a : world.agents)
            if (!a->hasPath()) NavBenchWorld::Retarget(a);
    }
    state.counters["agents"] = static_cast<double>(nav.AgentCount());
}
BENCHMARK(BM_NavStepSixtyAgents);

void BM_NavRebuildTenRooms(benchmark::State& state) {
    NavBenchWorld world(6);  // a step without agents or obstacles leaves the mesh as it is
    for (engine::NavAgent* a : world.agents) NavBenchWorld::Retarget(a);
    engine::NavWorld& nav = engine::NavWorld::Instance();
    const int before = nav.RebuildCount();
    float offset = 0.f;
    for (auto _ : state) {
        offset = offset == 0.f ? 0.01f : 0.f;  // moves every floor: nothing is reused
        world.root->transform().setPosition({offset, 0.f, 0.f});
        nav.Step(1.f / 60.f);
    }
    const int rebuilds = nav.RebuildCount() - before;
    if (rebuilds != static_cast<int>(state.iterations())) state.SkipWithError("a step did not rebuild the mesh");
    state.counters["ms_per_build"] = nav.LastRebuildMilliseconds();
    state.counters["agents"] = static_cast<double>(nav.AgentCount());
}
BENCHMARK(BM_NavRebuildTenRooms)->Unit(benchmark::kMillisecond);

void BM_NavRebuildOneRoomChanged(benchmark::State& state) {
    NavBenchWorld world(6);  // with sixty agents put back on the mesh and sent on again
    for (engine::NavAgent* a : world.agents) NavBenchWorld::Retarget(a);
    engine::NavWorld& nav = engine::NavWorld::Instance();
    engine::Transform& last = world.rooms.back()->transform();
    const Vec3 home = last.position();
    float offset = 0.f;
    for (auto _ : state) {
        offset = offset == 0.f ? 0.01f : 0.f;
        last.setPosition(home + Vec3{offset, 0.f, 0.f});
        nav.Step(1.f / 60.f);
    }
    state.counters["ms_per_build"] = nav.LastRebuildMilliseconds();
}
BENCHMARK(BM_NavRebuildOneRoomChanged)->Unit(benchmark::kMillisecond);

}  // namespace
