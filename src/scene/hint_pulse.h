#pragma once
// A pointing hint that draws the eye: its object swells and bobs while it is active (and,
// with "whileState", only while the animator on the same object is in that state).
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {
class Animator;
}

namespace warden {

class HintPulse : public engine::Component {
public:
    float scale = 0.08f;            // relative swell at the peak
    engine::Vec2 offset{0.f, 0.f};  // bob at the peak (local x/y)
    float speed = 1.6f;             // pulses per second
    std::string whileState;         // empty: always
    bool hideOtherwise = false;     // with whileState: invisible outside that state

    // Fields: "scale", "offset", "speed", "whileState", "hideOtherwise".
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Rest();
    void SetShown(bool shown);
    engine::Animator* animator_ = nullptr;
    engine::Vec3 baseScale_{1.f, 1.f, 1.f};
    engine::Vec3 basePos_{};
    float time_ = 0.f;
    bool shown_ = true;
};

}  // namespace warden
