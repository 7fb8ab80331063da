/*
 * Checks the object pool that hands out instances of named templates and takes them back for
 * reuse. A Get is served from the free list first, then from the prebuilt stock, and only then by
 * building a new instance. Free lists go by the object's current name, such as "Crate(Clone)",
 * while loaded templates are cached under the bare name, such as "Crate". The pool and the stock
 * are shared instances, so the exact counts below need each test to start with both empty.
 */
#include "framework/object_pool.h"

#include <gtest/gtest.h>

#include <array>
#include <span>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab_stock.h"
#include "engine/scene/scene.h"
#include "game/game_test_fixture.h"

namespace warden::testing {

// A template named by an enumeration value.
enum class ProbeTemplate { PoolPlain = 0 };
inline constexpr std::array<EnumMember<ProbeTemplate>, 1> kProbeTemplateMembers{{{"PoolPlain", ProbeTemplate::PoolPlain}}};
// The parameter has no name because only its type matters: it selects the member table for this
// enumeration, through which a value such as PoolPlain becomes a template name.
constexpr std::span<const EnumMember<ProbeTemplate>> EnumMembers(ProbeTemplate) { return kProbeTemplateMembers; }

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// Inside this namespace the fixture's name hides the class under test, which is why Pool() spells
// out warden::ObjectPool.
class ObjectPool : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Pool().Init();
    }
    static warden::ObjectPool& Pool() { return warden::ObjectPool::Instance(); }
};

TEST_F(ObjectPool, GetBuildsNamedActiveObjectsAndRecycleParksThem) {
    GameObject* parent = engine::Scene::Current().CreateObject("Parent");
    GameObject* a = Pool().Get("Pooled", "Crate", &parent->transform(), false);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(a->transform().localPosition(), (engine::Vec3{1.f, 2.f, 3.f})) << "template position kept";

    // Recycle with true deactivates the object and moves it under the pool's own transform; it
    // returns the object it was given.
    EXPECT_EQ(Pool().Recycle(a, true), a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), Pool().PoolTrans());
    EXPECT_EQ(Pool().PoolTrans()->gameObject().name(), "Pool");
    EXPECT_TRUE(Pool().IsFree(a));

    // Taken again under another parent with its position reset.
    a->transform().setLocalEulerAngles({0.f, 90.f, 0.f});
    // The last argument asks for a reset: the position goes from (1, 2, 3) to zero and the 90
    // degree turn set above is undone. With false, as in the first Get, the template's position
    // stays.
    GameObject* again = Pool().Get("Pooled", "Crate", &parent->transform(), true);
    EXPECT_EQ(again, a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(a->transform().localPosition(), engine::Vec3::Zero());
    EXPECT_NEAR(a->transform().localEulerAngles().y, 0.f, 1e-4f);

    // Recycled without resetting the parent it stays where it is.
    Pool().Recycle(a, false);
    // With false only the parent is left alone; the object is still deactivated.
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_FALSE(a->activeSelf());

    // The forms without a parent use "Pool"; enumeration values name templates too.
    GameObject* plain = Pool().Get(ProbeTemplate::PoolPlain, false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "PoolPlain(Clone)");
    EXPECT_EQ(plain->transform().parent(), Pool().PoolTrans());
}

// The order of recycling decides the order of reuse: a went back before b, so a comes out first.
// The third Get finds the list empty and must build c.
TEST_F(ObjectPool, FreeListsAreFirstInFirstOut) {
    GameObject* a = Pool().Get("Pooled", "Crate", false);
    GameObject* b = Pool().Get("Pooled", "Crate", false);
    ASSERT_NE(a, b);
    Pool().Recycle(a, true);
    Pool().Recycle(b, true);
    EXPECT_EQ(Pool().Get("Pooled", "Crate", false), a);
    EXPECT_EQ(Pool().Get("Pooled", "Crate", false), b);
    GameObject* c = Pool().Get("Pooled", "Crate", false);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);

    // One recycle, two gets: the recycled object first, then a new instance.
    Pool().Recycle(c, true);
    EXPECT_EQ(Pool().Get("Pooled", "Crate", false), c);
    GameObject* d = Pool().Get("Pooled", "Crate", false);
    EXPECT_NE(d, c);
    EXPECT_NE(d, nullptr);
}

// Recycle files an object under the name it has at that moment. After the rename it lies in the
// "Renamed" list, where a Get for "Crate" does not look, so a new instance is built.
TEST_F(ObjectPool, ARenamedObjectGoesToTheListOfItsNewName) {
    GameObject* a = Pool().Get("Pooled", "Crate", false);
    a->setName("Renamed");
    Pool().Recycle(a, true);
    EXPECT_EQ(Pool().poolDic["Renamed"].size(), 1u);
    GameObject* b = Pool().Get("Pooled", "Crate", false);
    EXPECT_NE(b, a);
    EXPECT_FALSE(a->activeSelf()) << "never handed out for its template again";
}

// The template cache ignores the path. Once Pooled/Crate is loaded, asking for Other/Crate gives
// another instance of the first one, which the child "Lid" proves, and the cache still holds one
// entry.
TEST_F(ObjectPool, TemplatesWithTheSameNameShareTheFirstLoaded) {
    GameObject* first = Pool().Get("Pooled", "Crate", false);
    GameObject* second = Pool().Get("Other", "Crate", false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->transform().Find("Lid"), nullptr);
    EXPECT_NE(second->transform().Find("Lid"), nullptr) << "built from the cached Pooled/Crate";
    EXPECT_EQ(second->transform().Find("OtherLid"), nullptr);
    EXPECT_EQ(Pool().GODic.size(), 1u);
}

// A failed load leaves no entry in the cache, so the second attempt loads again and logs its own
// error. An empty path adds no folder: the name becomes "Prefab/Ghost", without a doubled slash.
TEST_F(ObjectPool, AMissingTemplateGivesNothingAndIsTriedAgain) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"", "Failed Load_UIPrefab from Prefab/Ghost"},
        {"Haunted", "Failed Load_UIPrefab from Prefab/Haunted/Ghost"},
    };
    for (const Case& c : cases) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            LogCapture cap;
            EXPECT_EQ(Pool().Get(c.path, "Ghost", false), nullptr) << c.path;
            EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.path << " attempt " << attempt;
            EXPECT_EQ(Pool().GODic.count("Ghost"), 0u);
        }
    }
}

// A second Recycle must not add a second entry, or two later Gets would give the same object to
// two owners. The list therefore stays at one entry: the first Get takes a, the next builds b.
TEST_F(ObjectPool, RecyclingAFreeObjectAgainIsANoOpWithAWarning) {
    GameObject* a = Pool().Get("Pooled", "Crate", false);
    Pool().Recycle(a, true);
    LogCapture cap;
    EXPECT_EQ(Pool().Recycle(a, true), a);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "ObjectPool.Recycle: Crate(Clone) is already in the pool"));
    EXPECT_EQ(Pool().poolDic["Crate(Clone)"].size(), 1u);
    EXPECT_EQ(Pool().Get("Pooled", "Crate", false), a);
    GameObject* b = Pool().Get("Pooled", "Crate", false);
    EXPECT_NE(b, a) << "the same object is never handed out twice";
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(Pool().Recycle(nullptr, true), nullptr);
}

TEST_F(ObjectPool, PrebuiltObjectsAreTakenBeforeBuildingAndMatchFreshOnes) {
    // The stock holds instances built ahead of need. They are counted apart from the free list,
    // and ReadyCount adds the two together.
    engine::PrefabStock& stock = engine::PrefabStock::Instance();
    ASSERT_TRUE(Pool().Prebuild("Pooled", "Crate", 2));
    EXPECT_EQ(Pool().ReadyCount("Crate"), 2u);
    EXPECT_EQ(stock.Total(), 2u);
    EXPECT_FALSE(Pool().Prebuild("Haunted", "Ghost", 1)) << "a missing template builds nothing";
    EXPECT_EQ(stock.Total(), 2u);

    GameObject* parent = engine::Scene::Current().CreateObject("Parent");
    GameObject* a = Pool().Get("Pooled", "Crate", &parent->transform(), false);
    GameObject* b = Pool().Get("Pooled", "Crate", &parent->transform(), false);
    EXPECT_EQ(stock.Total(), 0u) << "both came from the stock";
    GameObject* fresh = Pool().Get("Pooled", "Crate", &parent->transform(), false);
    // Objects from the stock must not differ from one built on demand, so name, parent and
    // position are compared with `fresh`, which was built after the stock ran out.
    for (GameObject* go : {a, b}) {
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), fresh->name());
        EXPECT_TRUE(go->activeInHierarchy());
        EXPECT_EQ(go->transform().parent(), &parent->transform());
        EXPECT_EQ(go->transform().localPosition(), fresh->transform().localPosition());
        EXPECT_NE(go->transform().Find("Lid"), nullptr);
    }

    // Free objects count as ready: a fill does not build what the free list already holds.
    Pool().Recycle(a, true);
    Pool().Recycle(b, true);
    // The count is a target, not an addition: two free objects are ready, so a request for 3
    // builds just one.
    ASSERT_TRUE(Pool().Prebuild("Pooled", "Crate", 3));
    EXPECT_EQ(stock.Total(), 1u);
    EXPECT_EQ(Pool().ReadyCount("Crate"), 3u);
    EXPECT_EQ(Pool().Get("Pooled", "Crate", false), a) << "free objects still go first";
    // The Get above was served by the free list, so the one stocked object is still there.
    EXPECT_EQ(stock.Total(), 1u);
}

TEST_F(ObjectPool, AWorldResetEmptiesTheStock) {
    ASSERT_TRUE(Pool().Prebuild("Pooled", "Crate", 3));
    ASSERT_EQ(engine::PrefabStock::Instance().Total(), 3u);
    // The assertion before this makes sure there were three objects to drop, so a total of 0
    // afterwards comes from the reset.
    ResetGameWorld();
    EXPECT_EQ(engine::PrefabStock::Instance().Total(), 0u);
}

}  // namespace
}  // namespace warden::testing
