#pragma once
// The orthographic scene camera. The view looks at the room stack from the front:
// world X runs up the screen, world Z runs across it (to the right), and world Y lifts a
// point a little toward the top of the screen (half a unit per unit), so figures further
// back stand higher. Screen coordinates are pixels, origin top-left, y down.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
public:
    // Half the visible height in world units.
    float orthographicSize = 5.f;
    // What the renderer clears the frame to.
    Color backgroundColor{0.09f, 0.10f, 0.13f, 1.f};

    // The first active and enabled camera, or nullptr.
    static Camera* main();

    // Height on the screen of a world point, in world units (the "up" axis of the view).
    static float ScreenUp(Vec3 world) { return world.x + 0.5f * world.y; }

    float PixelsPerUnit(Vec2 screenPx) const;
    Vec2 WorldToScreen(Vec3 world, Vec2 screenPx) const;
    // The world point under a pixel on the plane y = planeY.
    Vec3 ScreenToWorld(Vec2 px, Vec2 screenPx, float planeY = 0.f) const;
    // Visible size in world units (across, up).
    Vec2 ViewSize(Vec2 screenPx) const;

    // Fields: "orthographicSize", "backgroundColor".
    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
