/*
 * Turns pointer events into button clicks, scrolling and scene events. PointerDown decides by a
 * hit test who owns the gesture, and pressedOnUi_ holds that decision until the release or a
 * Reset. PointerMove turns a press into a drag once it passes the threshold, and PointerUp ends it
 * as a click, a tap or the end of a drag. Hit tests and the list of tappable buttons walk the
 * canvases in draw order with visitors. Events are in pixels with y down, while widgets are laid
 * out in canvas units with y up, so CanvasFrame converts between them.
 */
#include "engine/ui/ui_input.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_layout.h"

#include <algorithm>

namespace engine {
namespace {

// Remembers the last raycast target containing the point: the last one drawn is on top.
class HitVisitor final : public UiVisitor {
public:
    explicit HitVisitor(Vec2 canvasPoint) : point_(canvasPoint) {}
    GameObject* hit = nullptr;

    bool Enter(GameObject& go, const UiParts& parts, const UiNode& node) override {
        if (node.clipped && !node.clip.Contains(point_)) return false;  // the scroll view hides it
        if (!node.blocksRaycasts) return true;
        // A later match overwrites an earlier one, so the result depends on the walk following the
        // draw order.
        if ((Takes(parts.image) || Takes(parts.text)) && node.rect.Contains(point_)) hit = &go;
        return true;
    }

private:
    static bool Takes(const Graphic* g) { return g && g->raycastTarget && g->enabled(); }
    Vec2 point_;
};

// Collects the screen rectangles of buttons that can take a tap, cut to the visible part of their
// scroll view. It holds references to the caller's list and frame, so both must outlive it.
class TappableVisitor final : public UiVisitor {
public:
    TappableVisitor(std::vector<Rect>& out, const CanvasFrame& frame, const GameObject* skip)
        : out_(out), frame_(frame), skip_(skip) {}
    bool Enter(GameObject& go, const UiParts& parts, const UiNode& node) override {
        if (&go == skip_) return false;
        if (!node.blocksRaycasts) return false;  // nothing below takes taps either
        const Graphic* g = parts.image ? static_cast<const Graphic*>(parts.image) : parts.text;
        const bool target = g && g->raycastTarget && g->enabled();
        if (parts.button && parts.button->enabled() && parts.button->interactable && node.interactable && target) {
            Rect r = node.rect;
            if (node.clipped) {
                // Intersects the button with the clip: a button from y = -20 to 80 in a clip
                // starting at 0 keeps 0 to 80. An empty intersection adds nothing, but the walk
                // still goes on to the children.
                const float x0 = std::max(r.x, node.clip.x), y0 = std::max(r.y, node.clip.y);
                const float x1 = std::min(r.x + r.width, node.clip.x + node.clip.width);
                const float y1 = std::min(r.y + r.height, node.clip.y + node.clip.height);
                if (x1 <= x0 || y1 <= y0) return true;
                r = {x0, y0, x1 - x0, y1 - y0};
            }
            out_.push_back(frame_.ToScreen(r));
        }
        return true;
    }

private:
    std::vector<Rect>& out_;
    const CanvasFrame& frame_;
    const GameObject* skip_;
};

Vec2 CanvasDelta(const ScrollRect& scroll, Vec2 deltaPx, Vec2 screen) {
    UiNode node;
    CanvasFrame frame;
    if (!UiLayout::NodeOf(scroll.gameObject(), screen, node, &frame)) return {};
    // Divides pixels by the canvas scale and flips y: 10 pixels down at a scale of 0.5 become -20
    // canvas units.
    return {deltaPx.x / frame.scale.x, -deltaPx.y / frame.scale.y};
}

}  // namespace

UiInput& UiInput::Instance() {
    static UiInput input;
    return input;
}

void UiInput::SetScreenSize(Vec2 pixels) {
    // A size with a zero or negative side is ignored and the last good one stays.
    if (pixels.x > 0.f && pixels.y > 0.f) screen_ = pixels;
}

bool UiInput::ScreenRect(const RectTransform& rect, Rect& out) const {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return false;
    UiNode node;
    CanvasFrame frame;
    if (!UiLayout::NodeOf(go, screen_, node, &frame)) return false;
    out = frame.ToScreen(node.rect);
    return true;
}

Vec2 UiInput::ScreenToCanvas(Vec2 px) const {
    Vec2 reference{1080.f, 1920.f};
    Canvas::CollectInDrawOrder(canvases_);
    // The last screen-space canvas in draw order supplies the reference resolution; the value
    // above serves when there is none.
    for (const Canvas* c : canvases_)
        if (c->mode == CanvasMode::ScreenSpace) reference = c->referenceResolution;
    float ppu = 1.f;
    Canvas::CanvasSizeFor(reference, screen_, ppu);
    // Flips y from the top to the bottom origin. On a 540 x 960 screen with ppu 0.5, pixel (270,
    // 240) becomes (540, 1440).
    return {px.x / ppu, (screen_.y - px.y) / ppu};
}

GameObject* UiInput::HitTest(Vec2 px) const {
    if (px.x < 0.f || px.y < 0.f || px.x > screen_.x || px.y > screen_.y) return nullptr;
    Canvas::CollectInDrawOrder(canvases_);
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases_) {
        CanvasFrame frame;
        if (!UiLayout::FrameFor(*canvas, screen_, frame)) continue;
        HitVisitor v(frame.ToCanvas(px));
        WalkCanvas(*canvas, frame, v);
        // Canvases drawn later cover earlier ones, so the last canvas with a hit wins.
        if (v.hit) top = v.hit;
    }
    return top;
}

Button* UiInput::ButtonFor(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent()) {
        // A disabled button is passed over and the search goes on upwards. The button is tested
        // before the canvas, so one on the canvas object itself still counts.
        if (auto* b = g->GetComponent<Button>(); b && b->enabled()) return b;
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) break;
    }
    return nullptr;
}

ScrollRect* UiInput::ScrollFor(GameObject* hit) {
    for (GameObject* g = hit; g; g = g->parent()) {
        if (auto* s = g->GetComponent<ScrollRect>(); s && s->enabled()) return s;
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) break;
    }
    return nullptr;
}

void UiInput::PointerDown(Vec2 px) {
    if (down_) Reset();  // a press without a release before it: drop that gesture
    down_ = true;
    dragging_ = false;
    downPos_ = lastPos_ = px;
    GameObject* hit = HitTest(px);
    // Set for any widget hit, with or without a button, so the whole gesture is kept from the
    // scene.
    pressedOnUi_ = hit != nullptr;
    pressed_ = ButtonFor(hit);
    // Remembered even when a button was hit, so a drag that starts on a button can still scroll
    // the view around it.
    pressedScroll_ = ScrollFor(hit);
    if (pressed_ && !pressed_->IsInteractable()) pressed_ = nullptr;  // swallowed, no bounce
    if (pressed_) pressed_->OnPointerDown();
    if (!pressedOnUi_ && scenePointer_) scenePointer_->PointerDown(px, screen_);
}

void UiInput::PointerMove(Vec2 px) {
    if (!down_) return;
    Vec2 delta = px - lastPos_;
    lastPos_ = px;
    if (!dragging_) {
        // lastPos_ has already moved on, so the steps below the threshold are recovered from
        // downPos_. With a threshold of 12, three moves of 5 pixels start the drag at the third,
        // with a delta of 15.
        if ((px - downPos_).Length() <= dragThreshold) return;
        dragging_ = true;
        delta = px - downPos_;  // the movement below the threshold counts too
        // Sent for drags that began on the interface too, so a ScenePointer must accept a cancel
        // without a press before it.
        if (scenePointer_) scenePointer_->PointerCancel();  // a drag is no tap on the scene either
        if (pressed_) {
            pressed_->OnPointerUp();  // a drag is not a tap
            pressed_ = nullptr;
        }
    }
    if (pressedOnUi_) {
        if (pressedScroll_) pressedScroll_->Scroll(CanvasDelta(*pressedScroll_, delta, screen_));
        return;
    }
    if (onSceneDrag) onSceneDrag(delta);
}

void UiInput::PointerUp(Vec2 px) {
    if (!down_) return;
    down_ = false;
    // The gesture's state is copied and cleared before any callback runs, so a handler that starts
    // or resets a gesture does not meet the old one.
    Button* pressed = pressed_;
    pressed_ = nullptr;
    pressedScroll_ = nullptr;
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (pressedOnUi_) {
        pressedOnUi_ = false;
        if (!pressed) return;
        pressed->OnPointerUp();
        if (wasDragging) return;
        // Hit tested again at the release point: sliding off the button, or another widget now
        // covering it, means no click.
        Button* released = ButtonFor(HitTest(px));
        // A press that repeated while held has done its clicks already.
        if (released == pressed && pressed->IsInteractable() && pressed->repeats() == 0) pressed->Click();
        return;
    }
    if (wasDragging) {
        if (onSceneDragEnd) onSceneDragEnd(px);
    } else {
        if (scenePointer_) scenePointer_->PointerUp(px, screen_);
        if (onSceneTap) onSceneTap(px);
    }
}

void UiInput::Wheel(Vec2 px, float delta) {
    // Runs before the hit test, so it hears the event whoever takes it.
    if (onAnyWheel) onAnyWheel(px, delta);
    GameObject* hit = HitTest(px);
    if (!hit) {
        if (onSceneWheel) onSceneWheel(delta);
        return;
    }
    // Over a widget without a scroll view the wheel does nothing; the scene does not get it
    // either.
    if (ScrollRect* s = ScrollFor(hit)) {
        // Wheel up shows what lies above: the content moves down.
        const float amount = -delta * s->wheelStep;
        // With a wheelStep of 120, a delta of 1 moves the content by -120. The vertical axis is
        // preferred when both are on.
        s->Scroll(s->vertical ? Vec2{0.f, amount} : Vec2{amount, 0.f});
    }
}

void UiInput::CollectTappable(std::vector<Rect>& out, int maxSortingOrder, const GameObject* skip) const {
    out.clear();
    Canvas::CollectInDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) {
        // The limit applies to screen-space canvases only; world-space ones pass whatever their
        // order.
        if (canvas->mode == CanvasMode::ScreenSpace && canvas->sortingOrder > maxSortingOrder) continue;
        CanvasFrame frame;
        if (!UiLayout::FrameFor(*canvas, screen_, frame)) continue;
        TappableVisitor v(out, frame, skip);
        WalkCanvas(*canvas, frame, v);
    }
}

bool UiInput::Tap(const Button& button) {
    if (!button.IsInteractable()) return false;
    const auto* rect = button.gameObject().GetComponent<RectTransform>();
    Rect r;
    if (!rect || !ScreenRect(*rect, r)) return false;
    const Vec2 at = r.center();
    // Checked before any event is sent, so a covered button does not pass the tap to whatever lies
    // on top.
    if (ButtonFor(HitTest(at)) != &button) return false;
    // Drops a gesture in progress so that it does not mix with this one.
    Reset();
    PointerDown(at);
    PointerUp(at);
    return true;
}

void UiInput::Forget(const Button* button) {
    // pressedOnUi_ is left set, so the rest of the gesture still belongs to the interface and the
    // release clicks nothing.
    if (pressed_ == button) pressed_ = nullptr;
}

void UiInput::Forget(const ScrollRect* scroll) {
    if (pressedScroll_ == scroll) pressedScroll_ = nullptr;
}

void UiInput::Reset() {
    // The button is released without a click, and onSceneDragEnd is not called for a dropped drag.
    if (pressed_) pressed_->OnPointerUp();
    down_ = dragging_ = pressedOnUi_ = false;
    pressed_ = nullptr;
    pressedScroll_ = nullptr;
    if (scenePointer_) scenePointer_->PointerCancel();
}

}  // namespace engine
