#pragma once
// Where widgets are: the rectangle of every widget in its canvas, and the mapping from a
// canvas to screen pixels. Shared by the renderer and the pointer input so that what is
// drawn is exactly what is hit.
//
// Canvas units have their origin at the canvas's bottom-left corner, y up. A widget's rect
// comes from its parent's rect (anchors, pivot, sizeDelta, anchored position) and is then
// scaled about its pivot by the local scale; the scale carries down to its children.
// Rotation is not applied to widgets. Objects without a RectTransform under a canvas fill
// their parent's rect (offset by their local position, scaled about the centre).
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Text;

// Affine map from canvas units to screen pixels (y down):
// px = (origin.x + u * scale.x, origin.y - v * scale.y).
struct CanvasFrame {
    Vec2 origin{};
    Vec2 scale{1.f, 1.f};
    Vec2 size{};  // canvas size in canvas units

    Rect ToScreen(const Rect& r) const {
        return {origin.x + r.x * scale.x, origin.y - (r.y + r.height) * scale.y, r.width * scale.x, r.height * scale.y};
    }
    Vec2 ToCanvas(Vec2 px) const { return {(px.x - origin.x) / scale.x, (origin.y - px.y) / scale.y}; }
};

// The widget components of one object, found with one pass over its components.
struct UiParts {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ScrollRect* scroll = nullptr;
    GridLayoutGroup* grid = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;

    static UiParts Of(const GameObject& go);
};

// State of one widget during a walk of its canvas.
struct UiNode {
    Rect rect;             // canvas units, scale applied
    Vec2 size;             // the rect's own size before scaling (what children lay out in)
    Vec2 scale{1.f, 1.f};  // accumulated local scale below the canvas
    float alpha = 1.f;     // product of the canvas-group alphas above and on it
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;  // inside a scroll view: only `clip` is visible
    Rect clip;             // canvas units
};

class UiLayout {
public:
    // The canvas-to-screen map of a canvas on a screen of the given pixel size. World-space
    // canvases need the main camera; false when there is none (or the canvas is degenerate).
    static bool FrameFor(const Canvas& canvas, Vec2 screenPx, CanvasFrame& out);

    // The root node of a canvas: its full rect, with the canvas groups of its ancestors.
    static UiNode RootNode(const Canvas& canvas, const CanvasFrame& frame);

    // The node of a child given its parent's node (scroll clipping and groups included).
    static UiNode ChildNode(const UiNode& parent, const UiParts& parentParts, GameObject& child,
                            const UiParts& childParts);

    // The nearest enabled canvas at or above an object, or nullptr.
    static Canvas* CanvasOf(const GameObject& go);

    // The node of any widget, computed down the chain from its canvas (grid layouts on the
    // way are arranged first). False when the object is not under a canvas or the chain is
    // unreasonably deep.
    static bool NodeOf(GameObject& go, Vec2 screenPx, UiNode& out, CanvasFrame* frameOut = nullptr);

    // Size in canvas units of a widget's rect (its parents' sizes included); for objects
    // not under a canvas, the RectTransform's own sizeDelta.
    static Vec2 SizeOf(GameObject& go, Vec2 screenPx);

    // Screen size used for layout outside a frame (the pointer input's screen).
    static Vec2 DefaultScreen();
};

// Walks the widgets of one canvas in drawing order (parents before children, earlier
// siblings before later ones), skipping inactive objects and nested canvases (drawn as
// canvases of their own). Enter returns false to skip the object's children.
class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    virtual bool Enter(GameObject& go, const UiParts& parts, const UiNode& node) = 0;
    virtual void Leave(GameObject& /*go*/, const UiParts& /*parts*/, const UiNode& /*node*/) {}
};

void WalkCanvas(Canvas& canvas, const CanvasFrame& frame, UiVisitor& visitor);

}  // namespace engine
