/*
 * Binds the fight's component classes to string names in the one shared registry; the strings are
 * what templates refer to, so renaming a class must leave its string unchanged.
 */
#include "fight/fight_components.h"

#include "engine/scene/component_registry.h"
#include "fight/click_proxy.h"
#include "fight/damage_tip_proxy.h"
#include "fight/exit_point_proxies.h"
#include "fight/trigger_proxy.h"

namespace warden {

void RegisterFightComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    registry.Register<ClickProxy>("ClickProxy");
    registry.Register<TriggerProxy>("TriggerProxy");
    registry.Register<ExitPointPoroxy>("ExitPointPoroxy");
    registry.Register<WinPointProxy>("WinPointProxy");
    registry.Register<DamageTipProxy>("DamageTipProxy");
}

}  // namespace warden
