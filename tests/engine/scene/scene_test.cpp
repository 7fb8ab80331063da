/*
 * Builds small object trees in the current scene and checks callback order, activation, path
 * lookup, sibling order, positions, destruction and building from JSON templates. A Probe
 * component writes its lifecycle callbacks into the list behind g_calls, and tests compare that
 * list step by step, clearing it to look at one phase alone. The fixture points g_calls at its own
 * list and registers Probe by name so that templates can create it. On teardown the scene is
 * cleared before g_calls is reset, so callbacks that run during clearing still find a live list.
 */
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Scene;

// A global because templates create probes by type name, which leaves no place to hand over a
// list. While it is null, Log drops the entry.
std::vector<std::string>* g_calls = nullptr;

// Records its callbacks as "<object>.<callback>".
class Probe : public engine::Component {
public:
    std::string tag = "probe";
    void Load(const nlohmann::json& j) override { tag = engine::json_fields::String(j, "tag", tag); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    // The object's name is read at the time of the call. Two probes on one object therefore write
    // identical lines, and only their number tells them apart.
    void Log(const char* what) {
        if (g_calls) g_calls->push_back(gameObject().name() + "." + what);
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls = &calls;
        // This runs before each test, so registering the same name again must be harmless.
        engine::ComponentRegistry::Instance().Register<Probe>("Probe");
    }
    void TearDown() override {
        Scene::Current().Clear();
        g_calls = nullptr;
    }
    std::vector<std::string> calls;
};

// Awake and OnEnable run inside AddComponent on an active object, while Start waits for the first
// Update and then runs just once.
TEST_F(SceneTest, CallbacksRunInOrderAndOnlyWhileActive) {
    GameObject* a = Scene::Current().CreateObject("a");
    a->AddComponent<Probe>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    Scene::Current().Update();
    Scene::Current().Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.Update"}));
    calls.clear();
    // The Update in between must leave no entry, and switching back on brings OnEnable alone,
    // without a second Awake or Start.
    a->SetActive(false);
    Scene::Current().Update();
    a->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
}

// The child's own flag stays true although it is not active in the hierarchy. Its missed Awake is
// made up for when the parent is switched on.
TEST_F(SceneTest, InactiveParentDefersAwakeUntilActivated) {
    GameObject* parent = Scene::Current().CreateObject("parent");
    parent->SetActive(false);
    GameObject* child = Scene::Current().CreateObject("child", &parent->transform());
    child->AddComponent<Probe>();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(SceneTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    GameObject* a = Scene::Current().CreateObject("a");
    // The object is switched off first so that the component can be disabled before its callbacks
    // run. On an active object AddComponent would already have called OnEnable.
    a->SetActive(false);
    auto* p = a->AddComponent<Probe>();
    p->setEnabled(false);
    a->SetActive(true);
    Scene::Current().Update();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
    p->setEnabled(true);
    // Enabling the component takes effect at once, without waiting for the next Update.
    EXPECT_EQ(calls.back(), "a.OnEnable");
}

TEST_F(SceneTest, FindBySlashPathIncludesInactiveChildren) {
    GameObject* root = Scene::Current().CreateObject("Win");
    GameObject* r = Scene::Current().CreateObject("Root", &root->transform());
    GameObject* btn = Scene::Current().CreateObject("btnFight", &r->transform());
    Scene::Current().CreateObject("txtDes", &btn->transform());
    // Every lookup below the window now passes through an inactive object.
    r->SetActive(false);
    // This must stop the test on failure, because the next line dereferences a result found along
    // the same path.
    ASSERT_NE(root->transform().Find("Root/btnFight/txtDes"), nullptr);
    EXPECT_EQ(&root->transform().Find("Root/btnFight")->gameObject(), btn);
    EXPECT_EQ(root->transform().Find("Root/missing"), nullptr);
    EXPECT_EQ(root->transform().Find("btnFight"), nullptr);  // paths start at direct children
    // The scene's lookup begins with the name of a root object, whereas a transform's path leaves
    // out its own name.
    EXPECT_EQ(Scene::Current().Find("Win/Root/btnFight"), btn);
}

// The order goes from a, b, c to c, a, b, then to c, b, a. The index 99 is beyond the end and is
// limited to the last place, which gives c, a, b.
TEST_F(SceneTest, SiblingIndexOrdersChildren) {
    GameObject* p = Scene::Current().CreateObject("p");
    GameObject* a = Scene::Current().CreateObject("a", &p->transform());
    GameObject* b = Scene::Current().CreateObject("b", &p->transform());
    GameObject* c = Scene::Current().CreateObject("c", &p->transform());
    c->transform().SetAsFirstSibling();
    EXPECT_EQ(p->child(0), c);
    a->transform().SetAsLastSibling();
    EXPECT_EQ(p->child(2), a);
    b->transform().SetSiblingIndex(99);
    EXPECT_EQ(b->transform().GetSiblingIndex(), 2);
}

TEST_F(SceneTest, WorldPositionFollowsParentsAndSurvivesReparenting) {
    GameObject* p = Scene::Current().CreateObject("p");
    p->transform().setLocalPosition({10, 0, 0});
    p->transform().setLocalScale({2, 2, 2});
    GameObject* c = Scene::Current().CreateObject("c", &p->transform());
    c->transform().setLocalPosition({1, 2, 3});
    // The parent's scale applies before its offset: 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_TRUE(engine::NearlyEqual(c->transform().position(), {12, 4, 6}));
    GameObject* q = Scene::Current().CreateObject("q");
    q->transform().setLocalEulerAngles({0, 0, 90});
    // Passing true keeps the world position, so the local one is worked out anew under the rotated
    // parent. The check allows a larger error for the rounding this brings.
    c->transform().SetParent(&q->transform(), true);
    EXPECT_TRUE(engine::NearlyEqual(c->transform().position(), {12, 4, 6}, 1e-3f));
    // The object is 14 units from the origin, as 144 + 16 + 36 = 196, and q only rotates around
    // it. The local position is thus also 14 long and cannot be the earlier {1, 2, 3}, so the next
    // check would notice if the old values returned.
    const engine::Vec3 localUnderQ = c->transform().localPosition();
    c->transform().SetParent(&p->transform(), false);  // keeps the local values
    EXPECT_TRUE(engine::NearlyEqual(c->transform().localPosition(), localUnderQ));
    EXPECT_EQ(c->transform().parent(), &p->transform());
}

TEST_F(SceneTest, DestroyRunsCallbacksAtOnceAndFreesAtFlush) {
    GameObject* p = Scene::Current().CreateObject("p");
    GameObject* c = Scene::Current().CreateObject("c", &p->transform());
    c->AddComponent<Probe>();
    calls.clear();
    // Destroying the parent reaches the component on its child immediately.
    Scene::Destroy(p);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
    // The child may still be read here because memory is released only by FlushDestroyed. After
    // that call neither p nor c may be used.
    EXPECT_TRUE(c->destroyed());
    EXPECT_EQ(Scene::Current().Find("p"), nullptr);
    Scene::Current().FlushDestroyed();
    EXPECT_EQ(Scene::Current().rootCount(), 0);
}

TEST_F(SceneTest, PersistentObjectsSurviveANewScene) {
    GameObject* keep = Scene::Current().CreateObject("keep");
    keep->setPersistent(true);
    Scene::Current().CreateObject("drop");
    Scene::Current().LoadNew();
    ASSERT_EQ(Scene::Current().rootCount(), 1);
    // The survivor is the same object at the same address, not a rebuilt copy.
    EXPECT_EQ(Scene::Current().root(0), keep);
}

TEST_F(SceneTest, PrefabBuildsTreeNamesCloneAndAwakesOnlyActiveParts) {
    auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Win_Test", "components": [{"type": "Probe", "tag": "root"}],
        "children": [
            {"name": "Root", "position": [1, 2, 3], "children": [{"name": "btn"}]},
            {"name": "Hidden", "active": false, "components": [{"type": "Probe"}]}
        ]})"));
    // Only the top object gets the "(Clone)" suffix; the objects below it keep their template
    // names, as the lookups and the last check show.
    GameObject* go = engine::Prefab::Instantiate(tpl, "ui/Win_Test", nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Win_Test(Clone)");
    EXPECT_EQ(go->GetComponent<Probe>()->tag, "root");
    EXPECT_EQ(go->transform().Find("Root")->localPosition(), engine::Vec3(1, 2, 3));
    EXPECT_NE(go->transform().Find("Root/btn"), nullptr);
    // The probe on the hidden child is missing from this list because it sits on an inactive
    // object. It wakes up only when that object is switched on below.
    EXPECT_EQ(calls, (std::vector<std::string>{"Win_Test(Clone).Awake", "Win_Test(Clone).OnEnable"}));
    GameObject* hidden = &go->transform().Find("Hidden")->gameObject();
    calls.clear();
    hidden->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hidden.Awake", "Hidden.OnEnable"}));
}

// The disabled flag has to be in place before the object becomes active, or the first probe would
// briefly be told that it is on.
TEST_F(SceneTest, PrefabBuildsAComponentSwitchedOffWhenItSaysSo) {
    auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "Figure", "components": [{"type": "Probe", "tag": "agent", "enabled": false}, {"type": "Probe"}]})"));
    GameObject* go = engine::Prefab::Instantiate(tpl, "Figure", nullptr);
    ASSERT_NE(go, nullptr);
    std::vector<Probe*> probes;
    go->GetComponents(probes);
    // Guards the two index accesses that follow.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_FALSE(probes[0]->enabled());
    EXPECT_TRUE(probes[1]->enabled());
    // Only the enabled one was told it is on.
    EXPECT_EQ(calls, (std::vector<std::string>{"Figure(Clone).Awake", "Figure(Clone).Awake", "Figure(Clone).OnEnable"}));
}

// A bad type costs only that component: the object and its children are still built, and the error
// names both the template and the object.
TEST_F(SceneTest, PrefabReportsUnknownComponentTypesAndKeepsBuilding) {
    engine::LogCapture cap;
    auto tpl = std::make_shared<const nlohmann::json>(
        nlohmann::json::parse(R"({"name": "T", "components": [{"type": "NoSuchThing"}], "children": [{"name": "c"}]})"));
    GameObject* go = engine::Prefab::Instantiate(tpl, "T", nullptr);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->transform().Find("c"), nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "template T: unknown component type NoSuchThing on T"));
}

TEST_F(SceneTest, CloneRebuildsFromTheTemplateNodeWithTheOriginalsName) {
    auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(
        R"({"name": "List", "children": [{"name": "Item", "active": false, "components": [{"type": "Probe", "tag": "card"}],
            "children": [{"name": "txtName"}]}]})"));
    GameObject* list = engine::Prefab::Instantiate(tpl, "List", nullptr);
    GameObject* item = &list->transform().Find("Item")->gameObject();
    // Unlike Instantiate, Clone adds no suffix to the name. The copy also starts inactive like its
    // source, and keeps the component's tag and the child.
    GameObject* copy = engine::Prefab::Clone(*item, &list->transform());
    EXPECT_EQ(copy->name(), "Item");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->GetComponent<Probe>()->tag, "card");
    EXPECT_NE(copy->transform().Find("txtName"), nullptr);
    // The original and its copy now sit side by side under the list.
    EXPECT_EQ(list->childCount(), 2);
}

}  // namespace
