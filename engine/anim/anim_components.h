#pragma once
// Registers the animation components ("Animator", "ParticleSystem") for templates.

namespace engine {

void RegisterAnimComponents();

}  // namespace engine
