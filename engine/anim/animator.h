#pragma once
// A small animation-state machine driven by named triggers and booleans. The state name is
// what the renderer draws (a figure in "Run" bobs and leans, in "Death" lies down).
//
// Templates declare the states and transitions:
//   {"type": "Animator", "default": "Idle",
//    "states": {"Idle": {}, "Run": {"loop": true}, "Death": {"length": 1.0, "next": ""}},
//    "transitions": [{"from": "*", "to": "Run", "trigger": "Run"},
//                    {"from": "*", "to": "Idle", "bool": "Show", "value": false}]}
// A trigger with no declared transition jumps to the state of the same name when one exists.
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Back to the default state, parameters cleared.
    void Restart();
    void Play(std::string_view state);

    const std::string& currentState() const { return state_; }
    // Seconds spent in the current state.
    float stateTime() const { return stateTime_; }
    // Normalised progress in a state of fixed length (0..1, wraps for looping states).
    float normalizedTime() const;

    void Load(const nlohmann::json& fields) override;
    void Update() override;
    // Every enabling (a figure shown again, taken from the pool) starts from the default
    // state with the parameters cleared, as Restart does.
    void OnEnable() override;

private:
    struct StateDef {
        float length = 1.f;
        bool loop = true;
        std::string next;  // state entered when a non-looping state ends ("" stays)
    };
    struct Transition {
        std::string from;  // "*" any
        std::string to;
        std::string trigger;
        std::string boolName;
        bool boolValue = true;
    };
    void Enter(const std::string& state);
    // Fires the transitions whose conditions hold, following chains.
    void Evaluate();
    // Fires the first transition whose condition holds; false when none does.
    bool FireOne();

    std::string default_;
    std::string state_;
    float stateTime_ = 0.f;
    std::map<std::string, StateDef, std::less<>> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::string> triggers_;
};

}  // namespace engine
