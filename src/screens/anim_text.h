#pragma once
// A text label that counts toward a target amount: small changes (and the first value after
// the label shows again) jump, larger ones count over `animTime` seconds. The text is
// `headStr` followed by the abbreviated amount; it is rewritten only when it changes.
//
// Template fields, besides those of Text: "headStr", "animTime", "skipNumLimit".
#include "engine/ui/graphic.h"

#include <string>

namespace warden {

class AnimText : public engine::Text {
public:
    std::string headStr;
    float animTime = 0.5f;
    // Starts at the end of a count: nothing runs until the first SetTarget.
    float curAnimTime = 0.5f;
    double targetValue = 0.0;
    double curValue = 0.0;
    double lastValue = 0.0;
    // Set: the next SetTarget jumps instead of counting.
    bool skipAnim = true;
    // A change of at most this much jumps instead of counting.
    int skipNumLimit = 3;

    void SetTarget(double _targetValue);
    void SetHeadStr(std::string _headStr);
    void SetAnimTime(float _animTime) { animTime = _animTime; }
    // Whether a count is running.
    bool counting() const { return curAnimTime < animTime; }

    void Update() override;
    void OnDisable() override;
    void Load(const nlohmann::json& fields) override;

private:
    void WriteText();
};

}  // namespace warden
