#include "scene/scene_components.h"

#include "engine/scene/component_registry.h"
#include "scene/hint_pulse.h"
#include "scene/tip_rise.h"

namespace warden {

void RegisterSceneComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<HintPulse>("HintPulse");
    registry.Register<TipRise>("TipRise");
}

}  // namespace warden
