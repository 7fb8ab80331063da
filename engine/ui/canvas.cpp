#include "engine/ui/canvas.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"

#include <algorithm>

namespace engine {
namespace {

// Holds plain pointers that it does not own. A canvas must leave through OnDisable before it dies,
// or the next sort reads a dead object.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

constexpr int kMaxDepth = 64;

// Path of sibling indices from the scene root down to `go`; the length, or -1 if too deep.
int TreePath(const GameObject& go, int (&path)[kMaxDepth]) {
    int rev[kMaxDepth];
    int n = 0;
    for (const GameObject* g = &go; g; g = g->parent()) {
        // An object with exactly 64 levels still fits; the 65th would overrun the arrays.
        if (n == kMaxDepth) return -1;
        rev[n++] = g->transform().GetSiblingIndex();
    }
    // The walk up collected leaf to root; comparison needs root first.
    for (int i = 0; i < n; ++i) path[i] = rev[n - 1 - i];
    return n;
}

// Where an object is in the tree, for ordering by it.
struct TreePlace {
    int depth = 0;
    int path[kMaxDepth];
};

bool TreeOrderLess(const TreePlace& a, const TreePlace& b) {
    const int na = a.depth, nb = b.depth;
    if (na < 0 || nb < 0) return na < nb;
    for (int i = 0; i < na && i < nb; ++i)
        if (a.path[i] != b.path[i]) return a.path[i] < b.path[i];
    return na < nb;  // an ancestor comes before its descendants
}

}  // namespace

Vec2 Canvas::CanvasSizeFor(Vec2 reference, Vec2 screenPixels, float& pixelsPerUnit) {
    // The whole reference area stays visible: the smaller of the two scales wins, and the
    // canvas grows along the other axis (a wider or taller screen shows more canvas).
    if (reference.x <= 0.f || reference.y <= 0.f || screenPixels.x <= 0.f || screenPixels.y <= 0.f) {
        // Avoids dividing by zero below.
        pixelsPerUnit = 1.f;
        return reference;
    }
    // With a 1080x1920 reference and a 540x1200 screen the ratios are 0.5 and 0.625; 0.5 wins, and
    // the canvas becomes 1080x2400 units.
    pixelsPerUnit = std::min(screenPixels.x / reference.x, screenPixels.y / reference.y);
    return {screenPixels.x / pixelsPerUnit, screenPixels.y / pixelsPerUnit};
}

void Canvas::Load(const nlohmann::json& f) {
    using namespace json_fields;
    const std::string m = String(f, "mode", mode == CanvasMode::WorldSpace ? "world" : "screen");
    // Every string other than "world" selects screen space.
    mode = m == "world" ? CanvasMode::WorldSpace : CanvasMode::ScreenSpace;
    sortingOrder = Int(f, "sortingOrder", sortingOrder);
    referenceResolution = V2(f, "referenceResolution", referenceResolution);
    worldScale = Float(f, "worldScale", worldScale);
}

void Canvas::OnEnable() {
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

int Canvas::enabledCount() {
    return static_cast<int>(Enabled().size());
}

void Canvas::CollectInDrawOrder(std::vector<Canvas*>& out) {
    const std::vector<Canvas*>& enabled = Enabled();
    // Each canvas's place in the tree is found once, not at every comparison; sorting the
    // positions of the list compares and moves as sorting the list would.
    static std::vector<TreePlace> places;
    static std::vector<size_t> order;
    places.resize(enabled.size());
    order.resize(enabled.size());
    for (size_t i = 0; i < enabled.size(); ++i) {
        places[i].depth = TreePath(enabled[i]->gameObject(), places[i].path);
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const Canvas* a = enabled[x];
        const Canvas* b = enabled[y];
        if (a->mode != b->mode) return a->mode == CanvasMode::WorldSpace;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return TreeOrderLess(places[x], places[y]);
    });
    out.clear();
    for (size_t i : order) out.push_back(enabled[i]);
}

void CanvasGroup::Load(const nlohmann::json& f) {
    using namespace json_fields;
    alpha = Float(f, "alpha", alpha);
    interactable = Bool(f, "interactable", interactable);
    blocksRaycasts = Bool(f, "blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
