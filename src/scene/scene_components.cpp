/*
 * Enters five component classes in the engine's shared registry, each under the string that names
 * it, so these strings must match the type names written in templates.
 */
#include "scene/scene_components.h"

#include "engine/scene/component_registry.h"
#include "scene/hint_pulse.h"
#include "scene/look_camera_proxy.h"
#include "scene/point_level_proxy.h"
#include "scene/rotate_proxy.h"
#include "scene/tip_rise.h"

namespace warden {

void RegisterSceneComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<HintPulse>("HintPulse");
    registry.Register<TipRise>("TipRise");
    registry.Register<PointLevelProxy>("PointLevelProxy");
    registry.Register<RotateProxy>("RotateProxy");
    registry.Register<LookCameraProxy>("LookCameraProxy");
}

}  // namespace warden
