#pragma once
// Layout rectangle of a user-interface object. For objects that carry one, the
// transform's local position x/y IS the anchored position (the pivot's offset from the
// anchor reference point), so moving the local position moves the widget.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// An axis-aligned rectangle in canvas units (origin bottom-left, y up).
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.f, 100.f};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Rectangle of this object in its parent's rectangle space (parent rect origin at 0,0)
    // given the parent's size; ignores rotation and scale.
    Rect LocalRect(Vec2 parentSize) const;
    // Size of this rectangle given its parent's size.
    Vec2 Size(Vec2 parentSize) const;

    bool IsRectTransform() const override { return true; }
    // Fields: "anchorMin", "anchorMax", "anchor" (both at once), "pivot", "size",
    // "pos" (anchored position), or "stretch": true for anchors (0,0)-(1,1) with "size"
    // as the inset delta (default 0,0).
    void Load(const nlohmann::json& fields) override;
};

}  // namespace engine
