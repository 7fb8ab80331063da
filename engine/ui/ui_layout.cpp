/*
 * Turns a canvas and its object tree into widget rectangles in canvas units, plus the frame that
 * maps them to pixels. FrameFor gives the frame, RootNode starts a UiNode from it, and ChildNode
 * derives a child's node from its parent's, so results are only right when computed from the
 * canvas downwards. WalkCanvas does this for a whole tree and NodeOf for the single chain above
 * one object. Both gather components through UiParts::Of and arrange an object's grid before
 * computing the nodes that depend on it.
 */
#include "engine/ui/ui_layout.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_input.h"

#include <array>
#include <cmath>
#include <typeinfo>

namespace engine {
namespace {

// Limit on the objects in a NodeOf chain, counting both the widget and the canvas object; a 65th
// makes NodeOf return false.
constexpr int kMaxDepth = 64;

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A grid positions its children (and may set its own height) before they are laid out.
void ArrangeGrid(const UiParts& parts, Vec2 ownSize) {
    if (parts.grid && parts.grid->enabled()) parts.grid->Arrange(ownSize);
}

// A group can only narrow what came from above: alpha is multiplied, and a flag once false stays
// false further down. A missing or disabled group changes nothing.
void ApplyGroup(UiNode& node, const CanvasGroup* g) {
    if (!g || !g->enabled()) return;
    node.alpha *= Clamp01(g->alpha);
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
    node.interactable = node.interactable && g->interactable;
}

Vec2 RootSize(const Canvas& canvas, Vec2 screenPx) {
    if (canvas.mode == CanvasMode::ScreenSpace) {
        float ppu = 1.f;
        return Canvas::CanvasSizeFor(canvas.referenceResolution, screenPx, ppu);
    }
    const auto* rect = canvas.gameObject().GetComponent<RectTransform>();
    return rect ? rect->sizeDelta : canvas.referenceResolution;
}

}  // namespace

namespace {

// Which part of a widget a component is. It depends on the component's type alone, so it is
// found with the casts once per type and kept (layout walks ask for every object, every frame).
enum class PartKind : unsigned char { None, Rect, Image, Text, Button, Group, Canvas, Scroll, Grid };

// A Graphic that is neither Image nor Text ends as None without trying the later casts. Classes
// derived from a listed type count as that type.
PartKind KindByCasts(Component* c) {
    if (c->IsRectTransform()) return PartKind::Rect;
    if (auto* g = dynamic_cast<Graphic*>(c)) {
        if (dynamic_cast<Image*>(g)) return PartKind::Image;
        if (dynamic_cast<Text*>(g)) return PartKind::Text;
        return PartKind::None;
    }
    if (dynamic_cast<Button*>(c)) return PartKind::Button;
    if (dynamic_cast<CanvasGroup*>(c)) return PartKind::Group;
    if (dynamic_cast<Canvas*>(c)) return PartKind::Canvas;
    if (dynamic_cast<ScrollRect*>(c)) return PartKind::Scroll;
    if (dynamic_cast<GridLayoutGroup*>(c)) return PartKind::Grid;
    return PartKind::None;
}

// Types are compared by the address of their type_info. A second address for the same type would
// only add another entry with the same kind. The table is shared by all calls and has no lock, so
// calls must not overlap on different threads.
PartKind KindOf(Component* c) {
    struct Entry {
        const std::type_info* type;
        PartKind kind;
    };
    // A few dozen component types exist; past the table's end the casts run every time.
    static std::array<Entry, 256> known{};
    static size_t count = 0;
    const std::type_info* type = &typeid(*c);
    for (size_t i = 0; i < count; ++i)
        if (known[i].type == type) return known[i].kind;
    const PartKind kind = KindByCasts(c);
    if (count < known.size()) known[count++] = {type, kind};
    return kind;
}

}  // namespace

// The first live component of a kind wins and later duplicates are ignored. Disabled components
// are returned too, so users of the parts must test enabled() themselves. The static_casts rely on
// KindOf having established the type.
UiParts UiParts::Of(const GameObject& go) {
    UiParts p;
    for (const auto& owned : go.components()) {
        Component* c = owned.get();
        if (c->destroyed()) continue;
        switch (KindOf(c)) {
            case PartKind::None: break;
            case PartKind::Rect:
                if (!p.rect) p.rect = static_cast<RectTransform*>(c);
                break;
            case PartKind::Image:
                if (!p.image) p.image = static_cast<Image*>(c);
                break;
            case PartKind::Text:
                if (!p.text) p.text = static_cast<Text*>(c);
                break;
            case PartKind::Button:
                if (!p.button) p.button = static_cast<Button*>(c);
                break;
            case PartKind::Group:
                if (!p.group) p.group = static_cast<CanvasGroup*>(c);
                break;
            case PartKind::Canvas:
                if (!p.canvas) p.canvas = static_cast<Canvas*>(c);
                break;
            case PartKind::Scroll:
                if (!p.scroll) p.scroll = static_cast<ScrollRect*>(c);
                break;
            case PartKind::Grid:
                if (!p.grid) p.grid = static_cast<GridLayoutGroup*>(c);
                break;
        }
    }
    return p;
}

Vec2 UiLayout::DefaultScreen() {
    return UiInput::Instance().screenSize();
}

bool UiLayout::FrameFor(const Canvas& canvas, Vec2 screenPx, CanvasFrame& out) {
    if (canvas.mode == CanvasMode::ScreenSpace) {
        float ppu = 1.f;
        out.size = Canvas::CanvasSizeFor(canvas.referenceResolution, screenPx, ppu);
        out.scale = {ppu, ppu};
        // Screen y runs down and canvas y up, so the canvas's bottom-left corner sits at the full
        // screen height.
        out.origin = {0.f, screenPx.y};
        return true;
    }
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Transform& t = canvas.gameObject().transform();
    const auto* rect = canvas.gameObject().GetComponent<RectTransform>();
    const Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    out.size = RootSize(canvas, screenPx);
    const Vec3 lossy = t.lossyScale();
    const float ppu = cam->PixelsPerUnit(screenPx);
    // Canvas x runs along world Z (across the screen), canvas y along world X (up).
    out.scale = {canvas.worldScale * std::fabs(lossy.z) * ppu, canvas.worldScale * std::fabs(lossy.x) * ppu};
    // CanvasFrame::ToCanvas divides by the scale, so a canvas flattened to zero gets no frame.
    if (out.scale.x <= 0.f || out.scale.y <= 0.f) return false;
    const Vec2 at = cam->WorldToScreen(t.position(), screenPx);
    // Steps from the pivot's pixel position to the bottom-left corner. With size 100 by 50, scale
    // 2, a centred pivot and the position at (400, 300), the origin is (300, 350).
    out.origin = {at.x - pivot.x * out.size.x * out.scale.x, at.y + pivot.y * out.size.y * out.scale.y};
    return true;
}

// The climb includes the canvas's own object, so callers must not apply its group again. Node
// scale stays 1 here because a world canvas's own scale is already in the frame.
UiNode UiLayout::RootNode(const Canvas& canvas, const CanvasFrame& frame) {
    UiNode node;
    node.rect = {0.f, 0.f, frame.size.x, frame.size.y};
    node.size = frame.size;
    for (const GameObject* g = &canvas.gameObject(); g; g = g->parent())
        ApplyGroup(node, g->GetComponent<CanvasGroup>());
    return node;
}

// Local rects are in the parent's unscaled units, so the pivot is placed with the parent's scale
// and the size then shrinks or grows around it. With parent x 100 and scale 2, local x 10, width
// 40, pivot 0.5 and child scale 0.5, the pivot lands at 100 + 30 * 2 = 160, the width is 40 * 1
// and the rect starts at 140.
UiNode UiLayout::ChildNode(const UiNode& parent, const UiParts& parentParts, GameObject& child, const UiParts& parts) {
    UiNode node = parent;
    const Vec2 parentSize = parent.size;
    const Vec3 ls = child.transform().localScale();
    Rect local;
    Vec2 pivot{0.5f, 0.5f};
    if (parts.rect) {
        local = parts.rect->LocalRect(parentSize);
        pivot = parts.rect->pivot;
    } else {
        const Vec3 p = child.transform().localPosition();
        local = {p.x, p.y, parentSize.x, parentSize.y};
    }
    const Vec2 pivotLocal{local.x + pivot.x * local.width, local.y + pivot.y * local.height};
    const Vec2 pivotCanvas{parent.rect.x + pivotLocal.x * std::fabs(parent.scale.x),
                           parent.rect.y + pivotLocal.y * std::fabs(parent.scale.y)};
    node.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
    // Mirrored objects have a negative scale; the absolute value keeps widths and heights from
    // turning negative, while node.scale keeps the sign.
    const float w = local.width * std::fabs(node.scale.x), h = local.height * std::fabs(node.scale.y);
    node.rect = {pivotCanvas.x - pivot.x * w, pivotCanvas.y - pivot.y * h, w, h};
    node.size = {local.width, local.height};

    // The test is on the parent, so a scroll view clips its children but not itself. Nested views
    // intersect: 0..100 with 50..150 leaves 50..100.
    if (parentParts.scroll && parentParts.scroll->enabled()) {
        node.clip = parent.clipped ? Intersect(parent.clip, parent.rect) : parent.rect;
        node.clipped = true;
    }
    ApplyGroup(node, parts.group);
    return node;
}

// A disabled canvas does not end the search; the climb goes on to the ones above it.
Canvas* UiLayout::CanvasOf(const GameObject& go) {
    for (const GameObject* g = &go; g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// The chain is filled from the widget up, so the canvas object is at n - 1 and the second loop
// runs back down to the widget at 0. For the canvas object itself that loop does not run and the
// root node is the result. On failure, out and frameOut are left untouched.
bool UiLayout::NodeOf(GameObject& go, Vec2 screenPx, UiNode& out, CanvasFrame* frameOut) {
    GameObject* chain[kMaxDepth];
    int n = 0;
    Canvas* canvas = nullptr;
    for (GameObject* g = &go; g; g = g->parent()) {
        if (n == kMaxDepth) return false;
        chain[n++] = g;
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
            canvas = c;
            break;
        }
    }
    if (!canvas) return false;
    CanvasFrame frame;
    if (!FrameFor(*canvas, screenPx, frame)) return false;
    if (frameOut) *frameOut = frame;
    UiNode node = RootNode(*canvas, frame);
    UiParts parts = UiParts::Of(*chain[n - 1]);
    ArrangeGrid(parts, node.size);
    for (int i = n - 2; i >= 0; --i) {
        const UiParts childParts = UiParts::Of(*chain[i]);
        // Must come before ChildNode, which reads the rect again and so picks up a height the grid
        // has just set.
        ArrangeGrid(childParts, childParts.rect ? childParts.rect->Size(node.size) : node.size);
        node = ChildNode(node, parts, *chain[i], childParts);
        parts = childParts;
    }
    out = node;
    return true;
}

// The sizeDelta fallback also serves a world canvas that has no frame, for instance without a main
// camera; with no RectTransform either, the size is zero.
Vec2 UiLayout::SizeOf(GameObject& go, Vec2 screenPx) {
    UiNode node;
    if (NodeOf(go, screenPx, node)) return node.size;
    const auto* rect = go.GetComponent<RectTransform>();
    return rect ? rect->sizeDelta : Vec2{};
}

namespace {

void Walk(GameObject& go, const UiParts& parts, const UiNode& node, UiVisitor& v) {
    // A refused object gets no Leave call, so visitors must not push state in Enter and then
    // return false.
    if (!v.Enter(go, parts, node)) return;
    for (int i = 0; i < go.childCount(); ++i) {
        GameObject* c = go.child(i);
        if (!c->activeInHierarchy() || c->destroyed()) continue;
        const UiParts cp = UiParts::Of(*c);
        if (cp.canvas && cp.canvas->enabled()) continue;  // drawn as a canvas of its own
        ArrangeGrid(cp, cp.rect ? cp.rect->Size(node.size) : node.size);
        Walk(*c, cp, UiLayout::ChildNode(node, parts, *c, cp), v);
    }
    v.Leave(go, parts, node);
}

}  // namespace

// Only the object's active state is tested here; whether the canvas component is enabled is left
// to the caller.
void WalkCanvas(Canvas& canvas, const CanvasFrame& frame, UiVisitor& visitor) {
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    const UiParts parts = UiParts::Of(root);
    const UiNode node = UiLayout::RootNode(canvas, frame);
    ArrangeGrid(parts, node.size);
    Walk(root, parts, node, visitor);
}

}  // namespace engine
