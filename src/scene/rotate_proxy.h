#pragma once
// Spins its object (fans, wheels): reset to no rotation when enabled, then the local Euler
// angles grow by `speed` degrees per second on each axis.
//   {"type": "RotateProxy", "speed": [0, 0, 180]}
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace warden {

class RotateProxy : public engine::Component {
public:
    engine::Vec3 speed{};

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vec3 angles_{};
};

}  // namespace warden
