/*
 * Moves a pooled tip upward along an eased curve from the place it was given, and fades its canvas
 * group in the last part of its duration.
 */
#include "scene/tip_rise.h"

#include "engine/core/clock.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/canvas.h"

#include <algorithm>

namespace warden {

void TipRise::Load(const nlohmann::json& f) {
    namespace jf = engine::json_fields;
    rise = jf::Float(f, "rise", rise);
    duration = jf::Float(f, "duration", duration);
    fadeFrom = jf::Float(f, "fadeFrom", fadeFrom);
}

void TipRise::Awake() { group_ = gameObject().GetComponent<engine::CanvasGroup>(); }

void TipRise::OnEnable() {
    time_ = 0.f;
    // The pool places the tip after enabling it: its start is read on the first step.
    started_ = false;
    if (group_) group_->alpha = 1.f;
}

void TipRise::Update() {
    if (!started_) {
        started_ = true;
        startY_ = transform().localPosition().y;
    }
    time_ += engine::Time::deltaTime();
    const float t = duration > 0.f ? std::min(1.f, time_ / duration) : 1.f;
    // Eases out: at t 0.5 this is 0.75, so a rise of 110 has already covered 82.5 units.
    const float up = 1.f - (1.f - t) * (1.f - t);
    const engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, startY_ + rise * up, p.z});
    if (!group_) return;
    // With fadeFrom 0.55, t 0.775 gives 1 - 0.225 / 0.45, an alpha of one half.
    group_->alpha = t <= fadeFrom ? 1.f : std::max(0.f, 1.f - (t - fadeFrom) / std::max(0.01f, 1.f - fadeFrom));
}

}  // namespace warden
