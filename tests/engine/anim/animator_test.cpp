/*
 * Drives the animator's state machine through a small JSON figure and checks which state it is in
 * after triggers, bools and elapsed time. Each test gets a new figure in the current scene and a
 * reset clock. Triggers and bools are expected to act at once, without a frame in between, while
 * state lengths advance only through Frame. The last test builds its animator from a prefab
 * template instead, to check loading and the logged error.
 */
#include "engine/anim/anim_components.h"
#include "engine/anim/animator.h"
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

// A figure: trigger-driven moves, a fall that ends lying still, a bool that overrides.
constexpr const char* kFigure = R"({
  "type": "Animator", "default": "Idle",
  "states": {"Idle": {}, "Run": {"loop": true}, "ATK": {"length": 0.5, "next": "Idle"},
             "Death": {"length": 1.0, "next": ""}, "Lying": {}, "Hidden": {}},
  "transitions": [
    {"from": "*", "to": "Run", "trigger": "Run"},
    {"from": "Run", "to": "ATK", "trigger": "ATK"},
    {"from": "*", "to": "Lying", "bool": "DeathComplete"},
    {"from": "*", "to": "Hidden", "bool": "Show", "value": false},
    {"from": "Hidden", "to": "Idle", "bool": "Show", "value": true}
  ]})";

// The fixture shares its name with the component, which is why the component is always written
// engine::Animator here.
class Animator : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        go = Scene::Current().CreateObject("figure");
        anim = go->AddComponent<engine::Animator>();
        anim->Load(nlohmann::json::parse(kFigure));
        // Show reads false until set, and the figure's any-state transition on Show false leads to
        // Hidden. Without this line the tests would not begin in Idle.
        anim->SetBool("Show", true);
    }
    void TearDown() override {
        Scene::Current().Clear();
        Time::Reset();
    }
    // The clock takes the step first, so that the scene update that follows sees this frame's dt.
    static void Frame(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Time::BeginFrame(dt);
            Scene::Current().Update();
        }
    }
    engine::GameObject* go = nullptr;
    engine::Animator* anim = nullptr;
};

TEST_F(Animator, TriggersFireTheirTransitionsAndAreUsedUp) {
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("Run");
    EXPECT_EQ(anim->currentState(), "Run");
    anim->SetTrigger("ATK");
    EXPECT_EQ(anim->currentState(), "ATK");
    // Used up: going back to Run does not fire ATK again by itself.
    anim->SetTrigger("Run");
    EXPECT_EQ(anim->currentState(), "Run");
    // A frame gives a leftover ATK trigger its chance to fire from Run; the step is too short to
    // matter otherwise.
    Frame(0.1f);
    EXPECT_EQ(anim->currentState(), "Run");
}

TEST_F(Animator, ATriggerWaitsForItsSourceStateUnlessReset) {
    anim->SetTrigger("ATK");  // only from Run
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetTrigger("Run");  // now in Run, the pending ATK fires
    EXPECT_EQ(anim->currentState(), "ATK");

    anim->Restart();
    // Restart clears the bools as well, so Show has to be set again to bring the figure from
    // Hidden to Idle.
    anim->SetBool("Show", true);
    anim->SetTrigger("ATK");
    // Withdraws the waiting trigger; otherwise entering Run would lead straight on to ATK, as in
    // the first half.
    anim->ResetTrigger("ATK");
    anim->SetTrigger("Run");
    EXPECT_EQ(anim->currentState(), "Run");
}

TEST_F(Animator, UndeclaredTriggersJumpToTheStateOfTheirName) {
    // Death appears among the figure's states but in none of its transitions.
    anim->SetTrigger("Death");
    EXPECT_EQ(anim->currentState(), "Death");
    anim->SetTrigger("NoSuchState");  // neither a transition nor a state: ignored
    EXPECT_EQ(anim->currentState(), "Death");
}

TEST_F(Animator, NonLoopingStatesMoveOnOrStayAtTheirEnd) {
    anim->SetTrigger("Run");
    anim->SetTrigger("ATK");
    // ATK lasts 0.5 s, so 0.25 s is half of it; the next 0.25 s reaches the end and its "next"
    // leads to Idle.
    Frame(0.25f);
    EXPECT_EQ(anim->currentState(), "ATK");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(anim->currentState(), "Idle");

    anim->SetTrigger("Death");
    // Four steps make 2 s in a 1 s state: normalizedTime stops at 1 while stateTime keeps
    // counting.
    Frame(0.5f, 4);
    EXPECT_EQ(anim->currentState(), "Death");  // no successor: it stays down
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.f);
    EXPECT_FLOAT_EQ(anim->stateTime(), 2.f);

    anim->Play("Run");  // a looping state wraps
    // Run declares no length. The 1.5 s played here match a 1 s cycle: once round and half of the
    // next.
    Frame(0.25f, 6);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5f);
}

TEST_F(Animator, BoolsHoldTheirStateWithoutRestartingIt) {
    anim->SetBool("DeathComplete", true);
    EXPECT_EQ(anim->currentState(), "Lying");
    EXPECT_TRUE(anim->GetBool("DeathComplete"));
    Frame(0.3f, 2);
    // Still the same visit of Lying: the condition does not re-enter it each frame.
    EXPECT_FLOAT_EQ(anim->stateTime(), 0.6f);
    // Clearing the bool only ends the condition; no transition leads out of Lying on false, so the
    // figure stays there.
    anim->SetBool("DeathComplete", false);
    EXPECT_EQ(anim->currentState(), "Lying");

    anim->SetBool("Show", false);
    EXPECT_EQ(anim->currentState(), "Hidden");
    anim->SetBool("Show", true);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(Animator, RestartAndReEnablingReturnToTheDefaultWithParametersCleared) {
    anim->SetBool("DeathComplete", true);
    // The figure is in Lying and ATK leaves only from Run, so the trigger is still waiting when
    // Restart comes.
    anim->SetTrigger("ATK");  // pending
    anim->Restart();
    EXPECT_FALSE(anim->GetBool("DeathComplete"));
    // Show was cleared too, so its false-condition sends the figure to Hidden at once.
    EXPECT_EQ(anim->currentState(), "Hidden");
    anim->SetBool("Show", true);
    anim->SetTrigger("Run");
    EXPECT_EQ(anim->currentState(), "Run");  // the old ATK trigger is gone

    // Switching the object off and on acts like Restart: the figure was in Run, yet it ends in
    // Idle once Show is set.
    go->SetActive(false);
    go->SetActive(true);
    anim->SetBool("Show", true);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(Animator, LoadsFromATemplateAndReportsBrokenTransitions) {
    engine::RegisterAnimComponents();
    // The capture has to exist before Instantiate, because the broken transition is reported while
    // the template loads.
    engine::LogCapture cap;
    auto tpl = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
      "name": "Emoji",
      "components": [{"type": "Animator", "default": "Hide",
                      "states": {"Hide": {}, "Show": {"length": 2, "next": "Hide"}},
                      "transitions": [{"from": "*", "trigger": "Show"}]}]})"));
    engine::GameObject* emoji = engine::Prefab::Instantiate(tpl, "Emoji", nullptr);
    ASSERT_NE(emoji, nullptr);
    auto* a = emoji->GetComponent<engine::Animator>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error,
                             "Animator on Emoji: transition without a target state or a condition ignored"));
    EXPECT_EQ(a->currentState(), "Hide");
    a->SetTrigger("Show");  // its only transition was dropped, so it jumps by name
    EXPECT_EQ(a->currentState(), "Show");
    // Show lasts 2 s, so two steps of 1 s reach its end and its "next" brings Hide back.
    Frame(1.f, 2);
    EXPECT_EQ(a->currentState(), "Hide");
}

}  // namespace
