// The frame walks pass by subtrees with nothing to update; what they call, and in which order,
// stays the depth-first order of the tree, with every change made during a walk seen where the
// walk reaches it.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Scene;

std::vector<std::string>* g_log = nullptr;

void Note(const std::string& what) {
    if (g_log) g_log->push_back(what);
}

// Updates, logging "<object>.Start" / "<object>" / "<object>.Late", then runs its script.
class Actor : public engine::Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;
    void Start() override { Note(gameObject().name() + ".Start"); }
    void Update() override {
        Note(gameObject().name());
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        Note(gameObject().name() + ".Late");
        if (onLateUpdate) onLateUpdate();
    }
};

// Overrides neither Update nor LateUpdate.
class Quiet : public engine::Component {
public:
    void Start() override { Note(gameObject().name() + ".QuietStart"); }
};

class UpdateWalkTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    void TearDown() override {
        Scene::Current().Clear();
        g_log = nullptr;
    }
    GameObject* Make(const char* name, GameObject* parent = nullptr) {
        return Scene::Current().CreateObject(name, parent ? &parent->transform() : nullptr);
    }
    std::vector<std::string> Frame() {
        log.clear();
        Scene::Current().Update();
        Scene::Current().LateUpdate();
        Scene::Current().FlushDestroyed();
        return log;
    }
    std::vector<std::string> log;
};

using Calls = std::vector<std::string>;

TEST_F(UpdateWalkTest, RunsInTreeOrderPastQuietSubtrees) {
    GameObject* a = Make("a");
    a->AddComponent<Quiet>();
    a->AddComponent<Actor>();
    GameObject* b = Make("b", a);
    b->AddComponent<Quiet>();
    Make("c", b)->AddComponent<Actor>();
    Make("quiet", a)->AddComponent<Quiet>();
    Make("d", a)->AddComponent<Actor>();
    Make("e")->AddComponent<Actor>();
    EXPECT_EQ(Frame(), (Calls{"a.QuietStart", "a.Start", "a", "b.QuietStart", "c.Start", "c", "quiet.QuietStart",
                              "d.Start", "d", "e.Start", "e", "a.Late", "c.Late", "d.Late", "e.Late"}));
    EXPECT_EQ(Frame(), (Calls{"a", "c", "d", "e", "a.Late", "c.Late", "d.Late", "e.Late"}));
    // A sibling moved first is walked first.
    Scene::Current().Find("a/d")->transform().SetAsFirstSibling();
    EXPECT_EQ(Frame(), (Calls{"a", "d", "c", "e", "a.Late", "d.Late", "c.Late", "e.Late"}));
}

TEST_F(UpdateWalkTest, DisabledAndUnstartedComponentsStartWhenEnabled) {
    GameObject* a = Make("a");
    Quiet* quiet = a->AddComponent<Quiet>();
    quiet->setEnabled(false);
    Actor* actor = Make("b", a)->AddComponent<Actor>();
    actor->setEnabled(false);
    EXPECT_EQ(Frame(), Calls{});
    EXPECT_EQ(Frame(), Calls{});
    quiet->setEnabled(true);
    actor->setEnabled(true);
    EXPECT_EQ(Frame(), (Calls{"a.QuietStart", "b.Start", "b", "b.Late"}));
    a->SetActive(false);
    EXPECT_EQ(Frame(), Calls{});
    a->SetActive(true);
    EXPECT_EQ(Frame(), (Calls{"b", "b.Late"}));
}

TEST_F(UpdateWalkTest, EnableAndDisableDuringTheWalkActWhereTheWalkIs) {
    GameObject* a = Make("a");
    Actor* first = a->AddComponent<Actor>();
    Actor* later = Make("later")->AddComponent<Actor>();
    Actor* earlier = Make("earlier", a)->AddComponent<Actor>();
    earlier->transform().SetAsFirstSibling();
    Frame();
    later->setEnabled(false);
    earlier->setEnabled(false);
    // `first` switches on a component the walk has yet to reach (updated this frame) and one
    // it has passed (updated from the next frame).
    first->onUpdate = [&] {
        later->setEnabled(true);
        first->onUpdate = nullptr;
    };
    earlier->gameObject().transform().SetParent(nullptr, true);
    earlier->transform().SetAsFirstSibling();
    later->onUpdate = [&] { earlier->setEnabled(true); };
    EXPECT_EQ(Frame(), (Calls{"a", "later", "earlier.Late", "a.Late", "later.Late"}));
    later->onUpdate = nullptr;
    EXPECT_EQ(Frame(), (Calls{"earlier", "a", "later", "earlier.Late", "a.Late", "later.Late"}));
    // Switched off by the walk before it gets there: not updated.
    first->onUpdate = [&] { later->setEnabled(false); };
    EXPECT_EQ(Frame(), (Calls{"earlier", "a", "earlier.Late", "a.Late"}));
}

TEST_F(UpdateWalkTest, DestroyedDuringTheWalkIsNotUpdatedAgain) {
    GameObject* a = Make("a");
    Actor* first = a->AddComponent<Actor>();
    GameObject* victim = Make("victim", a);
    victim->AddComponent<Actor>();
    Actor* lonely = Make("lonely")->AddComponent<Actor>();
    Actor* last = Make("last")->AddComponent<Actor>();
    Frame();
    first->onUpdate = [&] {
        Scene::Destroy(victim);
        lonely->gameObject().DestroyComponent(lonely);
        first->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Calls{"a", "last", "a.Late", "last.Late"}));
    EXPECT_EQ(Frame(), (Calls{"a", "last", "a.Late", "last.Late"}));
    last->gameObject().DestroyComponent(last);
    EXPECT_EQ(Frame(), (Calls{"a", "a.Late"}));
}

TEST_F(UpdateWalkTest, AddedOrMovedDuringTheWalkIsUpdatedWhereItLands) {
    GameObject* a = Make("a");
    Actor* first = a->AddComponent<Actor>();
    GameObject* quietBranch = Make("branch");
    quietBranch->AddComponent<Quiet>();
    GameObject* leaf = Make("leaf", quietBranch);
    GameObject* mover = Make("mover");
    mover->AddComponent<Actor>();
    Frame();
    // An updater added under a quiet branch the walk has yet to reach, and an object moved
    // there from later in the walk: both run this frame, in their new places.
    first->onUpdate = [&] {
        leaf->AddComponent<Actor>();
        mover->transform().SetParent(&quietBranch->transform(), true);
        first->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Calls{"a", "leaf.Start", "leaf", "mover", "a.Late", "leaf.Late", "mover.Late"}));
    EXPECT_EQ(Frame(), (Calls{"a", "leaf", "mover", "a.Late", "leaf.Late", "mover.Late"}));
    // Moved out again: the branch is quiet, the mover a root at the end.
    mover->transform().SetParent(nullptr, true);
    leaf->DestroyComponent(leaf->GetComponent<Actor>());
    EXPECT_EQ(Frame(), (Calls{"a", "mover", "a.Late", "mover.Late"}));
}

TEST_F(UpdateWalkTest, ATemplateBuiltOutsideTheSceneBringsItsUpdatersAlong) {
    auto built = std::make_unique<GameObject>("built");
    GameObject* raw = built.get();
    Scene::Current().Attach(std::make_unique<GameObject>("inner"), &raw->transform())->AddComponent<Actor>();
    GameObject* holder = Make("holder");
    EXPECT_EQ(Frame(), Calls{});
    Scene::Current().Attach(std::move(built), &holder->transform());
    EXPECT_EQ(Frame(), (Calls{"inner.Start", "inner", "inner.Late"}));
    raw->transform().SetParent(nullptr, true);
    EXPECT_EQ(Frame(), (Calls{"inner", "inner.Late"}));
}

}  // namespace
