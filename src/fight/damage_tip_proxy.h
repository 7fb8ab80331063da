#pragma once
// One floating damage number over a figure: "-" and the damage in a colour, rising 300 units
// in 0.45 s from a point near where the previous number on this object started, then back to
// the pool (once).
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace warden {

class DamageTipProxy : public engine::Component {
public:
    static constexpr float addPos = 300.f;
    static constexpr float kDuration = 0.45f;

    void Show(int damage, engine::Color color);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::RectTransform* rect = nullptr;
    // The start height of the last number, from which the next one drifts.
    float heigh = 500.f;
    engine::TweenHandle moveTW;
    engine::Text* text = nullptr;
    bool isRecycle = false;

private:
    void Recycle();
};

}  // namespace warden
