/*
 * Converts between world points and screen pixels for an orthographic view, and tracks the enabled
 * cameras. The first in the list is the main one; a camera that is disabled and enabled again goes
 * to the back.
 */
#include "engine/scene/camera.h"

#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera* Camera::main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

float Camera::PixelsPerUnit(Vec2 screenPx) const {
    const float size = orthographicSize > 1e-4f ? orthographicSize : 1e-4f;
    return screenPx.y / (2.f * size);
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screenPx) const {
    const Vec3 c = transform().position();
    const float ppu = PixelsPerUnit(screenPx);
    // With 100 pixels per unit, an 800 x 1000 screen and the camera at the origin, world (2, 0, 1)
    // lands at x = 400 + 100 = 500 and y = 500 - 200 = 300.
    return {screenPx.x * 0.5f + (world.z - c.z) * ppu, screenPx.y * 0.5f - (ScreenUp(world) - ScreenUp(c)) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 px, Vec2 screenPx, float planeY) const {
    const Vec3 c = transform().position();
    const float ppu = PixelsPerUnit(screenPx);
    const float up = ScreenUp(c) + (screenPx.y * 0.5f - px.y) / ppu;
    const float z = c.z + (px.x - screenPx.x * 0.5f) / ppu;
    // Undoes ScreenUp for the given plane: up = 2 on planeY = 2 gives x = 2 - 0.5 * 2 = 1.
    return {up - 0.5f * planeY, planeY, z};
}

Vec2 Camera::ViewSize(Vec2 screenPx) const {
    const float ppu = PixelsPerUnit(screenPx);
    return {screenPx.x / ppu, screenPx.y / ppu};
}

void Camera::Load(const nlohmann::json& f) {
    orthographicSize = json_fields::Float(f, "orthographicSize", orthographicSize);
    backgroundColor = json_fields::Col(f, "backgroundColor", backgroundColor);
}

}  // namespace engine
