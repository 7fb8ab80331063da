/*
 * Spawns particle objects through the manager's three placement forms (a parent with a 3D offset,
 * a bare 3D position, and a 2D position with a parent rect) and checks where they land, that they
 * play and that they go back to the pool. The fixture initialises the pool after the base game
 * setup, and the tests then move time forward with Advance to reach the moment of return.
 */
#include "framework/particle_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "framework/object_pool.h"
#include "framework/recycle_particle.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

using engine::GameObject;

class ParticleMgr : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The test bodies read PoolTrans() and GODic directly, so the pool has to be ready before
        // they run.
        warden::ObjectPool::Instance().Init();
    }
    static warden::ParticleMgr& Mgr() { return warden::ParticleMgr::Instance(); }
    static warden::ObjectPool& Pool() { return warden::ObjectPool::Instance(); }
    // Seconds from play to return: the system's duration + start lifetime.
    static float LifeOf(GameObject* go) {
        // The object must carry a ParticleSystem, as the pointer is used without a check.
        const auto* ps = go->GetComponent<engine::ParticleSystem>();
        return ps->duration + ps->startLifetime;
    }
};

TEST_F(ParticleMgr, NoneCreatesNothing) {
    GameObject* parent = engine::Scene::Current().CreateObject("Parent");
    engine::LogCapture cap;
    EXPECT_EQ(Mgr().CreateParticle(ParticleType::None, &parent->transform(), engine::Vec3{}), nullptr);
    EXPECT_EQ(Mgr().CreateParticle(ParticleType::None, engine::Vec3{}), nullptr);
    EXPECT_EQ(Mgr().CreateParticle(ParticleType::None, engine::Vec2{}, nullptr), nullptr);
    // Both places a stray object could land are checked: under the given parent and under the
    // pool's own transform.
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(Pool().PoolTrans()->childCount(), 0);
    EXPECT_TRUE(Pool().GODic.empty());
    EXPECT_TRUE(cap.Entries().empty());
}

TEST_F(ParticleMgr, ABurstPlaysAndReturnsToThePoolAfterDurationPlusLifetimeEvenWhenMoved) {
    GameObject* parent = engine::Scene::Current().CreateObject("Parent");
    // The parent sits off the origin so that local and world placement differ: a burst put at
    // world x = 1 would have a local x of 1 - 10 = -9.
    parent->transform().setLocalPosition({10.f, 0.f, 0.f});
    GameObject* go = Mgr().CreateParticle(ParticleType::Upgrade, &parent->transform(), {1.f, 2.f, 3.f});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Upgrade(Clone)");
    EXPECT_EQ(go->transform().parent(), &parent->transform());
    EXPECT_EQ(go->transform().localPosition(), (engine::Vec3{1.f, 2.f, 3.f}));
    ASSERT_NE(go->GetComponent<RecycleParticle>(), nullptr);
    EXPECT_TRUE(go->GetComponent<engine::ParticleSystem>()->isPlaying());

    // Moved elsewhere meanwhile, and running at double game speed: the wait is game time.
    GameObject* elsewhere = engine::Scene::Current().CreateObject("Elsewhere");
    go->transform().SetParent(&elsewhere->transform(), true);
    engine::Time::setTimeScale(2.f);
    const float life = LifeOf(go);
    // With a life of 2 s at double speed, the two steps stop at 0.9 s and 1.05 s, which is 1.8 s
    // and 2.1 s of game time, just before and just after the return.
    Advance(life / 2.f - 0.1f);
    EXPECT_TRUE(go->activeSelf());
    Advance(0.15f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(Pool().IsFree(go));
    EXPECT_EQ(go->transform().parent(), Pool().PoolTrans());

    // Spawned again from the pool, it plays and returns again.
    engine::Time::setTimeScale(1.f);
    GameObject* again = Mgr().CreateParticle(ParticleType::Upgrade, engine::Vec3{4.f, 5.f, 6.f});
    // The same pointer shows that the freed object was reused and no second one was created.
    EXPECT_EQ(again, go);
    EXPECT_EQ(again->transform().parent(), Pool().PoolTrans());
    EXPECT_EQ(again->transform().position(), (engine::Vec3{4.f, 5.f, 6.f}));
    EXPECT_TRUE(again->GetComponent<engine::ParticleSystem>()->isPlaying());
    engine::LogCapture cap;
    Advance(life + 0.1f);
    EXPECT_TRUE(Pool().IsFree(go));
    EXPECT_EQ(cap.Count(engine::LogLevel::Warning), 0) << "returned once";
}

TEST_F(ParticleMgr, InterfaceBurstsOfEveryShippedTypeTakeTheAnchoredPosition) {
    GameObject* panel = engine::Scene::Current().CreateObject("Panel");
    auto* rect = panel->AddComponent<engine::RectTransform>();
    engine::LogCapture cap;
    for (ParticleType type : {ParticleType::Click, ParticleType::Upgrade, ParticleType::FX_getCoin2}) {
        GameObject* go = Mgr().CreateParticle(type, engine::Vec2{30.f, -40.f}, rect);
        ASSERT_NE(go, nullptr) << EnumName(type);
        EXPECT_EQ(go->name(), std::string(EnumName(type)) + "(Clone)");
        EXPECT_EQ(go->transform().parent(), &panel->transform());
        EXPECT_FLOAT_EQ(go->transform().localPosition().x, 30.f);
        EXPECT_FLOAT_EQ(go->transform().localPosition().y, -40.f);
        // With a total of zero the burst would have no time to be seen before its return.
        EXPECT_GT(LifeOf(go), 0.f);
    }
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace warden::testing
