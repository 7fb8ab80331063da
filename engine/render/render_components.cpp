/*
 * Makes the camera, sprite and shape components known to the shared registry under the names that
 * RegisterRenderComponents passes in.
 */
#include "engine/render/render_components.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/component_registry.h"

namespace engine {

void RegisterRenderComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<ShapeRenderer>("ShapeRenderer");
}

}  // namespace engine
