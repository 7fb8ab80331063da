#pragma once
// Shared fixture of the tween suites: a clean runner, scene and clock for every test.
#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

namespace tween_test {

class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        engine::TweenRunner::Instance().KillAll();
        engine::Scene::Current().Clear();
        engine::Time::Reset();
    }
    // Frames of game time (real time advances alike).
    static void Tick(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::TweenRunner::Instance().Tick(dt, dt);
    }
    engine::GameObject* NewObject(const char* name = "obj") { return engine::Scene::Current().CreateObject(name); }
};

inline void ExpectVec(engine::Vec3 actual, engine::Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace tween_test
