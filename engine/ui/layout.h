#pragma once
// Scroll views and grid layouts.
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

namespace engine {

class RectTransform;

// A scrollable viewport: its "content" child moves with drags and the wheel and clips to
// this object's rectangle. The content stays inside the viewport: it cannot be pulled past
// its ends, and content smaller than the viewport stays at the top (left).
class ScrollRect : public Component {
public:
    bool horizontal = false;
    bool vertical = true;
    RectTransform* content = nullptr;  // found by name ("content" field, default "Content")
    // Normalised position of the content (0 bottom/left, 1 top/right).
    Vec2 normalizedPosition{0.f, 1.f};
    // Canvas units scrolled by one wheel notch.
    float wheelStep = 120.f;

    // Moves the content by a canvas-unit delta (clamped to the content's ends).
    void Scroll(Vec2 deltaCanvasUnits);
    // Moves the content to a normalised position ({x, 1} shows the top).
    void SetNormalizedPosition(Vec2 position);
    void Awake() override;
    void OnDisable() override;
    void Load(const nlohmann::json& fields) override;  // "horizontal", "vertical", "content", "wheelStep"

private:
    bool FindContent();
    // Clamps the content into the viewport and refreshes normalizedPosition.
    void Settle();
    std::string contentName_ = "Content";
};

// Arranges the active children of its object in a grid of fixed cells, left to right then
// top to bottom, and grows its own height to fit (when it is the content of a scroll view).
// Children are anchored at the top-left corner with the cell size; their pivots are kept.
class GridLayoutGroup : public Component {
public:
    Vec2 cellSize{200.f, 200.f};
    Vec2 spacing{10.f, 10.f};
    int constraintCount = 0;  // fixed columns; 0: as many as fit
    float paddingLeft = 0.f, paddingTop = 0.f;
    // Sets the height to the rows (only for a rect not stretched vertically).
    bool fitHeight = true;

    // Positions the children now (the renderer and hit tests call it before use).
    void Arrange();
    // Same, given the object's own rect size in canvas units.
    void Arrange(Vec2 ownSize);
    // Columns used for a rect of this width.
    int ColumnsFor(float width) const;
    // Fields: "cellSize", "spacing", "constraintCount", "paddingLeft", "paddingTop", "fitHeight".
    void Load(const nlohmann::json& fields) override;
};

}  // namespace engine
