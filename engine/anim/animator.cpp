#include "engine/anim/animator.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Enough for any sensible chain of transitions (a trigger leading to a state whose bool
// transition fires at once), and a stop for templates whose transitions go round in a circle.
constexpr int kMaxChainedTransitions = 8;
}  // namespace

void Animator::SetTrigger(std::string_view name) {
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.emplace_back(name);
    Evaluate();
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase_if(triggers_, [name](const std::string& t) { return t == name; });
}

void Animator::SetBool(std::string_view name, bool value) {
    auto it = bools_.find(name);
    if (it == bools_.end())
        bools_.emplace(std::string(name), value);
    else
        it->second = value;
    Evaluate();
}

bool Animator::GetBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Restart() {
    // Every flag back to false, the names kept (an absent flag reads false too): objects
    // restart their animators each time they are shown.
    for (auto& [name, value] : bools_) value = false;
    triggers_.clear();
    Enter(default_);
    Evaluate();
}

void Animator::Play(std::string_view state) {
    Enter(std::string(state));
    Evaluate();
}

float Animator::normalizedTime() const {
    auto it = states_.find(state_);
    const StateDef def = it != states_.end() ? it->second : StateDef{};
    if (def.length <= 0.f) return 1.f;
    const float n = stateTime_ / def.length;
    if (def.loop) return n - std::floor(n);
    return std::min(n, 1.f);
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    stateTime_ = 0.f;
}

void Animator::Evaluate() {
    for (int chain = 0; chain < kMaxChainedTransitions; ++chain)
        if (!FireOne()) return;
}

bool Animator::FireOne() {
    for (const Transition& tr : transitions_) {
        if (tr.from != "*" && tr.from != state_) continue;
        if (!tr.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
            if (it == triggers_.end()) continue;
            triggers_.erase(it);  // a trigger is used up by the transition it fires
            Enter(tr.to);
            return true;
        }
        // A condition that holds in its own target state must not restart it every frame.
        if (!tr.boolName.empty() && GetBool(tr.boolName) == tr.boolValue && tr.to != state_) {
            Enter(tr.to);
            return true;
        }
    }
    // Triggers that no transition names jump straight to the state of that name.
    for (size_t i = 0; i < triggers_.size();) {
        const std::string& name = triggers_[i];
        const bool declared =
            std::any_of(transitions_.begin(), transitions_.end(), [&](const Transition& tr) { return tr.trigger == name; });
        if (declared) {
            ++i;
            continue;
        }
        if (states_.count(name) == 0) {
            // Names no transition and no state: it could never fire.
            triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::string state = std::move(triggers_[i]);
        triggers_.erase(triggers_.begin() + static_cast<std::ptrdiff_t>(i));
        Enter(state);
        return true;
    }
    return false;
}

void Animator::Update() {
    stateTime_ += Time::deltaTime();
    auto it = states_.find(state_);
    if (it != states_.end() && !it->second.loop && !it->second.next.empty() && stateTime_ >= it->second.length) {
        Enter(it->second.next);
    }
    Evaluate();
}

void Animator::OnEnable() {
    // Like a figure taken from the pool: every showing starts in the default state.
    Restart();
}

void Animator::Load(const nlohmann::json& fields) {
    namespace jf = json_fields;
    states_.clear();
    transitions_.clear();
    default_ = jf::String(fields, "default");
    if (auto it = fields.find("states"); it != fields.end() && it->is_object()) {
        for (auto s = it->begin(); s != it->end(); ++s) {
            StateDef def;
            const nlohmann::json& v = s.value();
            if (v.is_object()) {
                def.length = std::max(0.f, jf::Float(v, "length", def.length));
                // A state with a successor plays once; "loop" says so explicitly otherwise.
                def.loop = jf::Bool(v, "loop", !v.contains("next"));
                def.next = jf::String(v, "next");
            }
            states_[s.key()] = def;
        }
    }
    if (auto it = fields.find("transitions"); it != fields.end() && it->is_array()) {
        for (const nlohmann::json& v : *it) {
            Transition tr;
            tr.from = jf::String(v, "from", "*");
            tr.to = jf::String(v, "to");
            tr.trigger = jf::String(v, "trigger");
            tr.boolName = jf::String(v, "bool");
            tr.boolValue = jf::Bool(v, "value", true);
            if (tr.to.empty() || (tr.trigger.empty() && tr.boolName.empty())) {
                Log::Error("Animator on " + gameObject().name() +
                           ": transition without a target state or a condition ignored");
                continue;
            }
            transitions_.push_back(std::move(tr));
        }
    }
    // A pending trigger names a transition's trigger or a state, each at most once: room for
    // all of them now keeps the first triggers of a figure taken during play off the heap.
    triggers_.reserve(transitions_.size() + states_.size());
    if (default_.empty() && !states_.empty()) default_ = states_.begin()->first;
    if (!states_.empty() && states_.count(default_) == 0)
        Log::Warning("Animator on " + gameObject().name() + ": default state " + default_ + " is not declared");
    Restart();
}

}  // namespace engine
