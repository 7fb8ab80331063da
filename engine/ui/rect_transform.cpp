/*
 * Computes a widget's rectangle from its anchors, pivot, size delta and position, and loads these
 * from a template. The position is not stored here: it lives in the transform's local x and y, so
 * both accessors go through the transform. LocalRect builds on Size and works in the parent's
 * space.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/json_fields.h"
#include "engine/scene/transform.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    const Vec3 cur = transform().localPosition();
    // Keeps z, which is not part of the layout.
    transform().setLocalPosition({p.x, p.y, cur.z});
}

Vec2 RectTransform::Size(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Rect RectTransform::LocalRect(Vec2 parentSize) const {
    const Vec2 size = Size(parentSize);
    // The anchored position is the pivot's offset from the point between the anchors that
    // the pivot selects.
    const Vec2 lo{anchorMin.x * parentSize.x, anchorMin.y * parentSize.y};
    const Vec2 hi{anchorMax.x * parentSize.x, anchorMax.y * parentSize.y};
    const Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    // With a parent 1000 wide, anchors 0 and 1, sizeDelta -100, pivot 0.5 and position 0, the size
    // is 900, the reference point 500 and the left edge 500 - 450 = 50.
    const Vec2 pivotPos = ref + anchoredPosition();
    return {pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y, size.x, size.y};
}

void RectTransform::Load(const nlohmann::json& f) {
    using namespace json_fields;
    // Read first, so that the more specific fields below can override what it sets.
    if (Bool(f, "stretch", false)) {
        anchorMin = {0.f, 0.f};
        anchorMax = {1.f, 1.f};
        sizeDelta = {0.f, 0.f};
    }
    // The check matters: without the key, the fallback would collapse anchorMax onto anchorMin.
    if (f.contains("anchor")) anchorMin = anchorMax = V2(f, "anchor", anchorMin);
    anchorMin = V2(f, "anchorMin", anchorMin);
    anchorMax = V2(f, "anchorMax", anchorMax);
    pivot = V2(f, "pivot", pivot);
    sizeDelta = V2(f, "size", sizeDelta);
    if (f.contains("pos")) setAnchoredPosition(V2(f, "pos", anchoredPosition()));
}

}  // namespace engine
