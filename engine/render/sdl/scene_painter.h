#pragma once
// Draws the scene's sprites and shapes through the camera, posing animated figures.
#include "engine/render/sdl/painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"

#include <vector>

namespace engine {
class ParticleSystem;
}

namespace engine::sdl {

void PaintScene(Painter& painter, const Camera& camera, Vec2 screen, const std::vector<SceneDrawItem>& items);

// The active particle systems of the scene, in tree order. `out` is cleared and refilled.
void CollectParticleSystems(std::vector<const ParticleSystem*>& out);
// Particles as soft round dots over the scene, fading with age.
void PaintParticles(Painter& painter, const Camera& camera, Vec2 screen,
                    const std::vector<const ParticleSystem*>& systems);

}  // namespace engine::sdl
