#include "scene/rotate_proxy.h"

#include "engine/core/clock.h"
#include "engine/scene/json_fields.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace warden {

void RotateProxy::Load(const nlohmann::json& fields) { speed = engine::json_fields::V3(fields, "speed", speed); }

void RotateProxy::OnEnable() {
    angles_ = {};
    transform().setLocalEulerAngles(angles_);
}

void RotateProxy::Update() {
    // Kept as its own angles (wrapped) so the spin never loses precision or flips axes.
    angles_ += speed * engine::Time::deltaTime();
    angles_ = {std::fmod(angles_.x, 360.f), std::fmod(angles_.y, 360.f), std::fmod(angles_.z, 360.f)};
    transform().setLocalEulerAngles(angles_);
}

}  // namespace warden
