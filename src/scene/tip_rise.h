#pragma once
// A floating tip's motion: it rises and fades out over its display time (the pool proxy on
// the same object returns it afterwards). The fade runs on the object's canvas group, so the
// label itself is drawn unchanged.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace warden {

class TipRise : public engine::Component {
public:
    float rise = 110.f;      // local units travelled upward
    float duration = 1.2f;   // seconds
    float fadeFrom = 0.55f;  // share of the duration after which it fades

    // Fields: "rise", "duration", "fadeFrom".
    void Load(const nlohmann::json& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::CanvasGroup* group_ = nullptr;
    float startY_ = 0.f;
    float time_ = 0.f;
    bool started_ = false;
};

}  // namespace warden
