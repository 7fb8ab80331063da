/*
 * Drives the swell and the bob from one clock, time_, applied to the resting scale and position
 * that Awake records. Leaving the required state or being disabled puts the resting values back,
 * and the clock restarts from zero, so a new run begins at rest.
 */
#include "scene/hint_pulse.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/graphic.h"

#include <cmath>

namespace warden {

void HintPulse::Load(const nlohmann::json& f) {
    namespace jf = engine::json_fields;
    scale = jf::Float(f, "scale", scale);
    offset = jf::V2(f, "offset", offset);
    speed = jf::Float(f, "speed", speed);
    whileState = jf::String(f, "whileState", whileState);
    hideOtherwise = jf::Bool(f, "hideOtherwise", hideOtherwise);
}

void HintPulse::Awake() {
    baseScale_ = transform().localScale();
    basePos_ = transform().localPosition();
    animator_ = gameObject().GetComponent<engine::Animator>();
}

void HintPulse::OnEnable() { time_ = 0.f; }

void HintPulse::OnDisable() { Rest(); }

void HintPulse::Rest() {
    transform().setLocalScale(baseScale_);
    transform().setLocalPosition(basePos_);
}

void HintPulse::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (auto* img = gameObject().GetComponent<engine::Image>()) img->setEnabled(shown);
    for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->SetActive(shown);
}

void HintPulse::Update() {
    // With whileState set but no animator on the object, the state can never match and the hint
    // stays at rest.
    if (!whileState.empty() && (!animator_ || animator_->currentState() != whileState)) {
        time_ = 0.f;
        Rest();
        if (hideOtherwise) SetShown(false);
        return;
    }
    SetShown(true);
    // With speed 1.6 a period lasts 0.625 s; at 0.3125 s the wave is 1 and a scale of 0.08 gives
    // 1.08 times the resting size.
    time_ += engine::Time::deltaTime();
    // 0..1..0 once per period, easing in and out.
    const float wave = 0.5f - 0.5f * std::cos(time_ * speed * 2.f * 3.14159265f);
    transform().setLocalScale(baseScale_ * (1.f + scale * wave));
    transform().setLocalPosition({basePos_.x + offset.x * wave, basePos_.y + offset.y * wave, basePos_.z});
}

}  // namespace warden
