#pragma once
// Pointer input for the user interface: hit tests the canvases (top-most drawn widget
// first: screen-space canvases above world-space ones, higher sorting orders above lower,
// later siblings above earlier ones), sends taps to buttons, drags and the wheel to scroll
// views, and passes what the interface does not take to the scene (pickers and camera
// drags). A press that lands on the interface never becomes a scene tap or drag.
//
// Screen coordinates are pixels with the origin at the top-left corner, y down.
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

#include <functional>
#include <vector>

namespace engine {

class Button;
class Canvas;
class GameObject;
class ScrollRect;

// Where the presses the interface does not take go to be picked in the scene (the physics
// world registers itself). It hears the press, the release that ends it without a drag, and
// the cancel when the press becomes a drag or the gesture is dropped.
class ScenePointer {
public:
    virtual ~ScenePointer() = default;
    virtual void PointerDown(Vec2 px, Vec2 screenPx) = 0;
    virtual void PointerUp(Vec2 px, Vec2 screenPx) = 0;
    virtual void PointerCancel() = 0;
};

class UiInput {
public:
    static UiInput& Instance();

    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }

    // Rectangle of a widget on the screen in pixels (origin top-left, y down); false when
    // it is inactive or not under an active canvas (world-space canvases need a main camera).
    bool ScreenRect(const RectTransform& rect, Rect& out) const;
    // Screen pixel to canvas units of the screen-space canvases (origin bottom-left).
    Vec2 ScreenToCanvas(Vec2 px) const;

    // The top-most widget that takes taps at this point (a raycast-target graphic whose
    // canvas groups block raycasts), or nullptr.
    GameObject* HitTest(Vec2 px) const;
    // The button a tap on this object goes to: the nearest enabled Button at or above it
    // within its canvas, or nullptr.
    static Button* ButtonFor(GameObject* hit);
    static ScrollRect* ScrollFor(GameObject* hit);

    void PointerDown(Vec2 px);
    void PointerMove(Vec2 px);
    void PointerUp(Vec2 px);
    void Wheel(Vec2 px, float delta);
    bool pointerDown() const { return down_; }
    bool dragging() const { return dragging_; }
    // Where the primary pointer was last pressed or moved to, whatever lies under it.
    Vec2 pointerPosition() const { return lastPos_; }

    // Screen rectangles of the buttons that would take a tap now (enabled, interactable,
    // reachable by raycasts, not hidden by a scroll view) on the world-space canvases and on
    // the screen-space ones whose sorting order is at most `maxSortingOrder`, leaving out
    // `skip` and what lies under it. `out` is cleared and refilled (keep it to avoid allocations).
    void CollectTappable(std::vector<Rect>& out, int maxSortingOrder, const GameObject* skip) const;

    // Taps a button through the same path as a player: press and release at the centre of
    // its screen rectangle. False when the point does not reach the button (hidden,
    // covered, off screen) or the button is not interactable.
    bool Tap(const Button& button);

    // Drops references to a widget that is going away (buttons and scroll views call it
    // when they are disabled or destroyed).
    void Forget(const Button* button);
    void Forget(const ScrollRect* scroll);
    // Ends any gesture in progress without effects (scene reloads, tests).
    void Reset();

    // Scene side: called when the interface does not take the event. The scene pointer
    // hears a release before onSceneTap; nullptr unregisters it.
    void SetScenePointer(ScenePointer* pointer) { scenePointer_ = pointer; }
    ScenePointer* scenePointer() const { return scenePointer_; }
    std::function<void(Vec2 px)> onSceneTap;
    std::function<void(Vec2 deltaPx)> onSceneDrag;
    std::function<void(Vec2 px)> onSceneDragEnd;
    std::function<void(float delta)> onSceneWheel;
    // Every wheel event, before the interface handles it (what the interface takes too).
    std::function<void(Vec2 px, float delta)> onAnyWheel;

    // Movement in pixels after which a press becomes a drag instead of a tap.
    float dragThreshold = 12.f;

private:
    Vec2 screen_{540.f, 960.f};
    bool down_ = false;
    bool dragging_ = false;
    Vec2 downPos_{};
    Vec2 lastPos_{};
    Button* pressed_ = nullptr;
    ScrollRect* pressedScroll_ = nullptr;
    bool pressedOnUi_ = false;
    ScenePointer* scenePointer_ = nullptr;
    mutable std::vector<Canvas*> canvases_;
};

}  // namespace engine
