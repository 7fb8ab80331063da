/*
 * Ties the type names used in templates to component classes, so a changed string here breaks
 * templates naming it.
 */
#include "engine/anim/anim_components.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Animator>("Animator");
    registry.Register<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
