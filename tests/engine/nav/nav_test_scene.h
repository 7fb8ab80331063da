/*
 * Runs navigation tests against real scene objects, with the test itself moving time on. SetUp
 * installs a new backend, made from the test's parameter, in the single shared NavWorld; the
 * helpers then create objects carrying one navigation component each, and the test advances them
 * with Step, Run or RunUntil. Tests may still change a returned component or move its object, as
 * the pointer leads to the live one. TearDown empties the scene and goes back to the default
 * backend, because both outlive the test.
 */
#pragma once
// A small navigation scene built in code, stepped directly at 30 frames a second, once on
// each navigation backend built into the program (TEST_P, instantiated with
// NAV_TEST_ON_EVERY_BACKEND).
#include "engine/nav/nav_backend.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/nav_world.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace nav_test {

using engine::Vec3;

// Height is left out, so a caller that cares about the floor an agent is on must compare y
// separately.
inline float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

inline std::string BackendName(const ::testing::TestParamInfo<engine::NavBackendEntry>& info) {
    return info.param.name;
}

class NavScene : public ::testing::TestWithParam<engine::NavBackendEntry> {
protected:
    static constexpr float kDt = 1.f / 30.f;

    void SetUp() override { engine::NavWorld::Instance().UseBackend(GetParam().make()); }
    void TearDown() override {
        engine::Scene::Current().Clear();
        engine::NavWorld::Instance().UseBackend(engine::MakeDefaultNavBackend());
    }

    engine::NavWorld& world() { return engine::NavWorld::Instance(); }

    engine::NavSurface* Floor(Vec3 center, float sizeX, float sizeZ, const std::string& name = "floor") {
        engine::GameObject* go = engine::Scene::Current().CreateObject(name);
        go->transform().setPosition(center);
        auto* s = go->AddComponent<engine::NavSurface>();
        s->size = {sizeX, 0.f, sizeZ};
        return s;
    }
    // The centre is the middle of the box in height too: a box 1 high standing on a floor at y 0
    // goes in at y 0.5.
    engine::NavBlocker* Blocker(Vec3 center, Vec3 size) {
        engine::GameObject* go = engine::Scene::Current().CreateObject("blocker");
        go->transform().setPosition(center);
        auto* b = go->AddComponent<engine::NavBlocker>();
        b->size = size;
        return b;
    }
    engine::NavAgent* Agent(Vec3 at, float speed = 1.6f, int priority = 50) {
        engine::GameObject* go = engine::Scene::Current().CreateObject("agent");
        go->transform().setPosition(at);
        auto* a = go->AddComponent<engine::NavAgent>();
        a->speed = speed;
        a->acceleration = 8.f;
        a->radius = 0.2f;
        a->setAvoidancePriority(priority);
        return a;
    }
    engine::NavObstacle* Obstacle(Vec3 at, float radius = 0.25f) {
        engine::GameObject* go = engine::Scene::Current().CreateObject("obstacle");
        go->transform().setPosition(at);
        auto* o = go->AddComponent<engine::NavObstacle>();
        o->radius = radius;
        return o;
    }

    // Steps until `done` holds or `seconds` pass; true when it held.
    bool RunUntil(float seconds, const std::function<bool()>& done, const std::function<void()>& each = {}) {
        // The condition is looked at only after a step, so one that already holds still costs a
        // step, and a time of zero or less returns false without stepping. Run(0.3f) makes about
        // nine steps.
        for (float t = 0.f; t < seconds; t += kDt) {
            world().Step(kDt);
            if (each) each();
            if (done()) return true;
        }
        return false;
    }
    void Run(float seconds, const std::function<void()>& each = {}) {
        RunUntil(seconds, [] { return false; }, each);
    }
    // A pending path has to be ruled out as well, since hasPath alone can't tell a finished walk
    // from one not yet planned. An agent halted with its path kept has not arrived.
    static bool Arrived(const engine::NavAgent* a) {
        return !a->pathPending() && !a->hasPath() && a->velocity() == Vec3{};
    }
    static Vec3 Pos(const engine::NavAgent* a) { return a->transform().position(); }
};

}  // namespace nav_test

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NavBackendEntry; otherwise parameters print as raw bytes.
inline void PrintTo(const NavBackendEntry& entry, std::ostream* os) { *os << entry.name; }
}  // namespace engine

#define NAV_TEST_ON_EVERY_BACKEND(suite) \
    INSTANTIATE_TEST_SUITE_P(Backends, suite, ::testing::ValuesIn(::engine::NavBackends()), ::nav_test::BackendName)
