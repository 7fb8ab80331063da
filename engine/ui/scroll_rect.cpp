/*
 * Moves a content rectangle inside its parent, the viewport, and keeps it from leaving gaps at the
 * ends. Scroll and SetNormalizedPosition both find the content, move it and finish in Settle,
 * which clamps it and recomputes normalizedPosition. A grid on the content is arranged before
 * measuring, since that can change the content's height.
 */
#include "engine/ui/layout.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Searches depth first, skipping destroyed children with all below them. An object with the right
// name but no RectTransform does not end the search, which goes on among its children.
RectTransform* FindByName(GameObject& go, const std::string& name) {
    for (int i = 0; i < go.childCount(); ++i) {
        GameObject* c = go.child(i);
        if (c->destroyed()) continue;
        if (c->name() == name)
            if (auto* r = c->GetComponent<RectTransform>()) return r;
        if (auto* r = FindByName(*c, name)) return r;
    }
    return nullptr;
}

}  // namespace

bool ScrollRect::FindContent() {
    // The found content is reused until it is destroyed; then the lookup runs again, so callers
    // must call this before using the pointer.
    if (content && !content->destroyed()) return true;
    content = nullptr;
    if (Transform* t = transform().Find(contentName_)) content = t->gameObject().GetComponent<RectTransform>();
    if (!content) content = FindByName(gameObject(), contentName_);
    return content != nullptr;
}

void ScrollRect::Awake() {
    FindContent();
}

void ScrollRect::OnDisable() {
    // Keeps a drag in progress from scrolling this view through a stale pointer.
    UiInput::Instance().Forget(this);
}

void ScrollRect::Scroll(Vec2 delta) {
    if (!FindContent()) return;
    Vec2 p = content->anchoredPosition();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    content->setAnchoredPosition(p);
    Settle();
}

// Needs a content that FindContent has confirmed. Sizes are measured against the content's parent,
// which need not be this object.
void ScrollRect::Settle() {
    GameObject& contentGo = content->gameObject();
    GameObject* viewportGo = contentGo.parent();
    if (!viewportGo) return;
    const Vec2 screen = UiLayout::DefaultScreen();
    const Vec2 viewport = UiLayout::SizeOf(*viewportGo, screen);
    if (auto* grid = contentGo.GetComponent<GridLayoutGroup>(); grid && grid->enabled())
        grid->Arrange(content->Size(viewport));
    const Rect r = content->LocalRect(viewport);
    Vec2 p = content->anchoredPosition();
    // Vertical: content top at or above the viewport top, bottom at or below its bottom.
    if (r.height <= viewport.y) {
        // Content that fits is aligned with the viewport's top.
        p.y += viewport.y - (r.y + r.height);
        normalizedPosition.y = 1.f;
    } else {
        float shift = 0.f;
        // For a viewport of 800 and content of 1500, r.y must stay between -700 (top shown) and 0
        // (bottom shown). At 50 the shift is -50. Just one of the two tests can hold, because the
        // content is the taller.
        if (r.y > 0.f) shift = -r.y;
        if (r.y + r.height < viewport.y) shift = viewport.y - (r.y + r.height);
        p.y += shift;
        // The divisor is positive in this branch. In the same example, r.y = -350 gives 350 / 700
        // = 0.5.
        normalizedPosition.y = Clamp01(-(r.y + shift) / (r.height - viewport.y));
    }
    if (r.width <= viewport.x) {
        p.x -= r.x;
        normalizedPosition.x = 0.f;
    } else {
        float shift = 0.f;
        if (r.x > 0.f) shift = -r.x;
        if (r.x + r.width < viewport.x) shift = viewport.x - (r.x + r.width);
        p.x += shift;
        normalizedPosition.x = Clamp01(-(r.x + shift) / (r.width - viewport.x));
    }
    content->setAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    if (!FindContent()) return;
    GameObject* viewportGo = content->gameObject().parent();
    if (!viewportGo) return;
    const Vec2 viewport = UiLayout::SizeOf(*viewportGo, UiLayout::DefaultScreen());
    if (auto* grid = content->gameObject().GetComponent<GridLayoutGroup>(); grid && grid->enabled())
        grid->Arrange(content->Size(viewport));
    const Rect r = content->LocalRect(viewport);
    Vec2 p = content->anchoredPosition();
    // Adds the distance from the present edge to the wanted one: n.y = 1 with heights 1500 and 800
    // aims r.y at -700. An axis on which the content fits is left to Settle. The horizontal and
    // vertical flags are not consulted here.
    if (r.height > viewport.y) p.y += -Clamp01(n.y) * (r.height - viewport.y) - r.y;
    if (r.width > viewport.x) p.x += -Clamp01(n.x) * (r.width - viewport.x) - r.x;
    content->setAnchoredPosition(p);
    Settle();
}

void ScrollRect::Load(const nlohmann::json& f) {
    using namespace json_fields;
    horizontal = Bool(f, "horizontal", horizontal);
    vertical = Bool(f, "vertical", vertical);
    contentName_ = String(f, "content", contentName_);
    wheelStep = Float(f, "wheelStep", wheelStep);
}

}  // namespace engine
