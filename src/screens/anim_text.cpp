#include "screens/anim_text.h"

#include "engine/core/clock.h"
#include "engine/scene/json_fields.h"
#include "framework/tool_mgr.h"

#include <cmath>

namespace warden {

void AnimText::SetTarget(double _targetValue) {
    // A count of no length could never end: it jumps as well.
    if (std::fabs(curValue - _targetValue) <= skipNumLimit || skipAnim || !(animTime > 0.f)) {
        targetValue = curValue = lastValue = _targetValue;
        skipAnim = false;
        curAnimTime = animTime;
        WriteText();
        return;
    }
    targetValue = _targetValue;
    lastValue = curValue;
    curAnimTime = 0.f;
}

void AnimText::SetHeadStr(std::string _headStr) {
    headStr = std::move(_headStr);
    WriteText();
}

void AnimText::Update() {
    if (!(curAnimTime < animTime)) return;
    curAnimTime += engine::Time::deltaTime();
    curValue = ToolMgr::Lerp(lastValue, targetValue, static_cast<double>(curAnimTime / animTime));
    if (curAnimTime >= animTime) curValue = targetValue;
    WriteText();
}

void AnimText::OnDisable() {
    // Shown again, the label takes its first value at once.
    skipAnim = true;
}

void AnimText::WriteText() {
    // Short amounts stay in the string's own buffer; the label changes only when the shown
    // text does, so a count that moves by less than a shown digit costs nothing downstream.
    std::string shown = ToolMgr::ACNum(curValue, false, 3);
    if (!headStr.empty()) shown.insert(0, headStr);
    if (shown != text) text = std::move(shown);
}

void AnimText::Load(const nlohmann::json& fields) {
    using namespace engine::json_fields;
    engine::Text::Load(fields);
    headStr = String(fields, "headStr", headStr);
    animTime = Float(fields, "animTime", animTime);
    skipNumLimit = Int(fields, "skipNumLimit", skipNumLimit);
    curAnimTime = animTime;
}

}  // namespace warden
