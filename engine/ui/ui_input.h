#pragma once
// Pointer input for the user interface: hit tests the screen-space canvases (top-most
// drawn widget first), sends taps to buttons, drags to scroll views, and passes what the
// interface does not take to the scene (pickers and camera drags).
//
// Screen coordinates are pixels with the origin at the top-left corner, y down.
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

#include <functional>

namespace engine {

class Button;
class GameObject;

class UiInput {
public:
    static UiInput& Instance();

    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }

    // Rectangle of a widget on the screen in pixels (origin top-left, y down); false when
    // it is not under an active screen-space canvas.
    bool ScreenRect(const RectTransform& rect, Rect& out) const;
    // Screen pixel to canvas units of a widget's canvas (origin bottom-left).
    Vec2 ScreenToCanvas(Vec2 px) const;

    // The top-most widget that takes taps at this point (a raycast-target graphic whose
    // canvas groups block raycasts), or nullptr.
    GameObject* HitTest(Vec2 px) const;

    void PointerDown(Vec2 px);
    void PointerMove(Vec2 px);
    void PointerUp(Vec2 px);
    void Wheel(Vec2 px, float delta);
    bool pointerDown() const { return down_; }

    // Taps a button through the same path as a player: press and release at the centre of
    // its screen rectangle. False when the point does not reach the button (hidden,
    // covered, off screen).
    bool Tap(const Button& button);

    // Scene side: called when the interface does not take the event.
    std::function<void(Vec2 px)> onSceneTap;
    std::function<void(Vec2 deltaPx)> onSceneDrag;
    std::function<void(Vec2 px)> onSceneDragEnd;
    std::function<void(float delta)> onSceneWheel;

    // Movement in pixels after which a press becomes a drag instead of a tap.
    float dragThreshold = 12.f;

private:
    Vec2 screen_{540.f, 960.f};
    bool down_ = false;
    bool dragging_ = false;
    Vec2 downPos_{};
    Vec2 lastPos_{};
    GameObject* pressed_ = nullptr;
    bool pressedOnUi_ = false;
};

}  // namespace engine
