// The bot's way to a button on a room panel: tap it where it is, or drag the camera so that
// it comes toward the middle of the screen and look again once the camera has settled.
#include "sim/autoplay_bot.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"

#include <array>
#include <cmath>

namespace warden {
namespace {

// Drags shorter than this are not worth making (and a press this short is a tap).
constexpr float kMinDragPx = 24.f;
// A button this close to the middle that still cannot be tapped is covered for good.
constexpr float kCentredShare = 0.12f;

}  // namespace

float AutoplayBot::LearnDragGain(float current, float movedPx, float dragPx) {
    // The stack follows the finger, so a panel that moved against the drag was moved by
    // something else (the camera flying to a fight, a world sliding in). Learning that would
    // turn every later drag the wrong way, and the bot would never reach a panel again.
    if (dragPx == 0.f) return current;
    const float gain = movedPx / dragPx;
    return gain > 0.2f && gain < 5.f ? gain : current;
}

AutoplayBot::Reach AutoplayBot::TapInScene(engine::Button* button) {
    const Reach reach = ReachButton(button);
    if (reach != Reach::Scrolling) scrollTarget_ = nullptr;
    return reach;
}

AutoplayBot::Reach AutoplayBot::ReachButton(engine::Button* button) {
    if (!button || !button->IsInteractable()) return Reach::Unreachable;
    engine::UiInput& in = engine::UiInput::Instance();
    if (in.Tap(*button)) {
        ++counters_.taps;
        return Reach::Tapped;
    }
    const auto* rect = button->gameObject().GetComponent<engine::RectTransform>();
    engine::Rect r;
    if (!rect || !in.ScreenRect(*rect, r)) return Reach::Unreachable;
    const float y = r.center().y;
    const float height = in.screenSize().y;

    if (scrollTarget_ == button) {
        // Learn from the last drag how the camera moves the panel; a button that no longer
        // moves sits at the end of the stack's scroll range.
        const float moved = y - scrollStartY_;
        if (std::fabs(moved) < 2.f) {
            if (++scrollStalls_ >= 2) {
                // Whatever was learned, the next target starts from the plain rule.
                dragGain_ = kDefaultDragGain;
                return Reach::Unreachable;
            }
        } else {
            scrollStalls_ = 0;
            dragGain_ = LearnDragGain(dragGain_, moved, lastDragPx_);
        }
    } else {
        scrollStalls_ = 0;
    }
    const float wanted = height * 0.5f - y;
    if (std::fabs(wanted) < height * kCentredShare) return Reach::Unreachable;
    float drag = wanted / dragGain_;
    const float limit = height * 0.6f;
    drag = std::fmax(-limit, std::fmin(limit, drag));
    if (std::fabs(drag) < kMinDragPx) drag = std::copysign(kMinDragPx, drag);
    if (!DragScene(drag)) return Reach::Unreachable;
    scrollTarget_ = button;
    scrollStartY_ = y;
    lastDragPx_ = drag;
    return Reach::Scrolling;
}

bool AutoplayBot::DragScene(float dragPx) {
    // The press must land on the scene, not on a widget, or it would not move the camera.
    engine::UiInput& in = engine::UiInput::Instance();
    const engine::Vec2 screen = in.screenSize();
    const float margin = screen.y * 0.04f;
    const float lowest = dragPx > 0.f ? margin : margin - dragPx;
    const float highest = dragPx > 0.f ? screen.y - margin - dragPx : screen.y - margin;
    static constexpr std::array<float, 5> kAcross = {0.5f, 0.12f, 0.88f, 0.3f, 0.7f};
    static constexpr int kRows = 9;
    for (int row = 0; row < kRows; ++row) {
        // Rows from the middle of the allowed band outward.
        const int k = (row + 1) / 2;
        const float t = 0.5f + (row % 2 == 1 ? -1.f : 1.f) * static_cast<float>(k) / (kRows - 1);
        const float y = lowest + (highest - lowest) * t;
        if (y < lowest || y > highest) continue;
        for (float across : kAcross) {
            const engine::Vec2 from{screen.x * across, y};
            if (in.HitTest(from)) continue;
            pointer_.Drag(from, {from.x, from.y + dragPx}, 10);
            ++counters_.drags;
            return true;
        }
    }
    return false;
}

}  // namespace warden
