#pragma once
// Draws the scene's sprites and shapes through the camera, posing animated figures.
#include "engine/render/camera.h"
#include "engine/render/sdl/painter.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace engine::sdl {

void PaintScene(Painter& painter, const Camera& camera, Vec2 screen, const std::vector<SceneDrawItem>& items);

}  // namespace engine::sdl
