/*
 * Checks the particle system's emission, motion, lifetime, looping and capacity by stepping the
 * game clock by hand and counting the living particles. Most tests take a silent, empty system
 * from NewSystem, set its fields, call Play and then advance time with Frame. Scene and clock are
 * shared by all tests, so the fixture resets them around each one. The last test loads a parent
 * and a child from a prefab template and checks how out-of-range values are replaced and reported.
 */
#include "engine/anim/anim_components.h"
#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

namespace {

using engine::Scene;
using engine::Time;
using engine::Vec3;

// As the fixture is itself called ParticleSystem, the component needs its engine:: prefix
// throughout.
class ParticleSystem : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        Scene::Current().Clear();
        Time::Reset();
    }
    // Frame steps are binary fractions so that ages add up exactly.
    static void Frame(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(dt);
            Scene::Current().Update();
        }
    }
    static engine::ParticleSystem* NewSystem(const char* name, engine::Transform* parent = nullptr) {
        engine::GameObject* go = Scene::Current().CreateObject(name, parent);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->Stop(false);  // added with the defaults, which play on enable
        // Stopping leaves living particles alone, so whatever the automatic start emitted must be
        // removed too, or it would spoil the counts.
        ps->Clear(false);
        return ps;
    }
};

TEST_F(ParticleSystem, BurstsOnPlayThenEmitsAtItsRate) {
    auto* ps = NewSystem("fx");
    ps->burst = 5;
    ps->emissionRate = 10.f;
    ps->startLifetime = 10.f;
    ps->startSize = 0.3f;
    ps->startColor = {1.f, 0.5f, 0.f, 1.f};
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    // The burst comes out within Play itself, before any frame has passed.
    ASSERT_EQ(ps->particleCount(), 5);
    EXPECT_EQ(ps->particles()[0].size, 0.3f);
    EXPECT_EQ(ps->particles()[0].color, (engine::Color{1.f, 0.5f, 0.f, 1.f}));
    Frame(0.25f);  // 2.5 owed: 2 now, the half carried over
    EXPECT_EQ(ps->particleCount(), 7);
    // Another 2.5 plus the half carried over makes 3, so 7 becomes 10; dropping the fraction would
    // give 9.
    Frame(0.25f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystem, ParticlesFlyWithSpeedAndGravityInGameTime) {
    auto* ps = NewSystem("fx");
    ps->burst = 1;
    ps->emissionRate = 0.f;
    ps->startSpeed = 2.f;
    ps->direction = {1.f, 0.f, 0.f};
    // No spread keeps the flight exactly along direction, so the vectors below can be compared for
    // equality.
    ps->spread = 0.f;
    ps->gravity = {0.f, -10.f, 0.f};
    ps->startLifetime = 5.f;
    ps->Play();
    Frame(0.5f);
    ASSERT_EQ(ps->particleCount(), 1);
    const engine::Particle& p = ps->particles()[0];
    // Gravity changes the velocity first and the new velocity then moves the particle: -10 * 0.5 =
    // -5, then -5 * 0.5 = -2.5. Moving with the old velocity would leave y at 0.
    EXPECT_EQ(p.velocity, (Vec3{2.f, -5.f, 0.f}));
    EXPECT_EQ(p.position, (Vec3{1.f, -2.5f, 0.f}));
    EXPECT_FLOAT_EQ(p.normalizedAge(), 0.1f);

    Time::setTimeScale(0.f);  // paused game: nothing moves or ages
    Frame(0.5f, 4);
    EXPECT_EQ(ps->particles()[0].position, (Vec3{1.f, -2.5f, 0.f}));
    EXPECT_FLOAT_EQ(ps->particles()[0].age, 0.5f);
}

TEST_F(ParticleSystem, AOneShotSystemEndsAfterDurationPlusLifetime) {
    auto* ps = NewSystem("fx");
    ps->duration = 1.f;
    ps->startLifetime = 0.5f;
    ps->emissionRate = 8.f;
    ps->burst = 3;
    ps->Play();
    // Eight steps of 0.125 s make up the 1 s duration; at 8 per second, each step owes one
    // particle. The burst of 3, with its 0.5 s lifetime, is gone by then.
    Frame(0.125f, 8);  // the cycle is over: emission stops, particles live on
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    const int atEnd = ps->particleCount();
    // At 1.375 s the older particles have expired and no new ones are born, so the count falls,
    // but those born last still live.
    Frame(0.125f, 3);
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LT(ps->particleCount(), atEnd);
    EXPECT_TRUE(ps->isPlaying());
    Frame(0.125f);  // 1.5 s: the last ones, born at 1 s, die now
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystem, ALoopingSystemBurstsEveryCycleWithinItsCapacity) {
    auto* ps = NewSystem("fx");
    ps->loop = true;
    ps->duration = 1.f;
    ps->burst = 3;
    ps->emissionRate = 0.f;
    // Far longer than the 12 s this test runs, so no particle dies and only the capacity limits
    // the count.
    ps->startLifetime = 100.f;
    ps->maxParticles = 7;
    ps->Play();
    // Play gives the first burst of 3, and the second comes as the cycle wraps at 1 s.
    Frame(0.5f, 2);
    EXPECT_EQ(ps->particleCount(), 6);
    Frame(0.5f, 2);
    EXPECT_EQ(ps->particleCount(), 7);  // the third burst only fits one
    // Ten more cycles with no room left: a full system keeps looping and counts as emitting.
    Frame(0.5f, 20);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());

    // Replaying restarts the cycle but keeps the living particles.
    ps->Clear();
    ps->Play();
    // Clear emptied the system, so these 3 are the new burst alone.
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_FLOAT_EQ(ps->time(), 0.f);
}

TEST_F(ParticleSystem, StopAndClearReachChildSystemsUnlessAskedNotTo) {
    auto* root = NewSystem("Click");
    auto* child = NewSystem("Sparks", &root->transform());
    for (auto* ps : {root, child}) {
        ps->burst = 2;
        ps->emissionRate = 4.f;
        ps->startLifetime = 1.f;
        ps->loop = true;
    }
    // Play reaches the child as well, which is why its burst is there without a call of its own.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 2);

    root->Stop(false);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // The root has already stopped, but the call must still be passed on to the child.
    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    // Stopped systems emit no more, but what is alive lives out its time.
    Frame(0.5f);
    EXPECT_EQ(root->particleCount(), 2);
    EXPECT_EQ(child->particleCount(), 2);
    root->Clear(false);
    EXPECT_EQ(root->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 2);
    root->Clear();
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystem, LoadsFromATemplateAndRepairsBadValues) {
    engine::RegisterAnimComponents();
    // Set up before Instantiate, since the warnings are logged while the components load.
    engine::LogCapture cap;
    auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Upgrade",
      "components": [{"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.75, "loop": false,
                      "emissionRate": 0, "burst": 12, "startSpeed": 3, "startSize": 0.25,
                      "startColor": "#FF000080", "gravity": [0, -1, 0], "maxParticles": 20}],
      "children": [{"name": "Glow",
                    "components": [{"type": "ParticleSystem", "maxParticles": -5, "duration": 0,
                                    "playOnAwake": false}]}]})"));
    engine::GameObject* fx = engine::Prefab::Instantiate(tpl, "Upgrade", nullptr);
    ASSERT_NE(fx, nullptr);
    auto* ps = fx->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->duration, 0.5f);
    EXPECT_EQ(ps->startLifetime, 0.75f);
    EXPECT_EQ(ps->startColor.r, 1.f);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(ps->startColor.a, 128.f / 255.f, 1e-5f);
    EXPECT_EQ(ps->gravity, (Vec3{0.f, -1.f, 0.f}));
    EXPECT_TRUE(ps->isPlaying());  // plays when it first appears
    // No frame has run yet, so this is the burst of 12 alone, within the capacity of 20.
    EXPECT_EQ(ps->particleCount(), 12);

    auto* glow = fx->transform().Find("Glow")->gameObject().GetComponent<engine::ParticleSystem>();
    ASSERT_NE(glow, nullptr);
    // The parent's start on appearing does not carry over to a child with playOnAwake false,
    // unlike an explicit Play.
    EXPECT_FALSE(glow->isPlaying());
    // Each bad value is replaced on its own, -5 by 0 and a duration of 0 by 1, and each gets a
    // warning naming the object.
    EXPECT_EQ(glow->maxParticles, 0);
    EXPECT_EQ(glow->duration, 1.f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning,
                             "ParticleSystem on Glow: maxParticles -5 out of range, using 0"));
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "ParticleSystem on Glow: duration must be above 0, using 1"));
    glow->Play();  // no room at all: plays, emits nothing, does not fail
    EXPECT_EQ(glow->particleCount(), 0);
}

}  // namespace
