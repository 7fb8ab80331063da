/*
 * Fills the component registry with the framework's types, plain components under an explicit name
 * and the state windows through RegisterWindow.
 */
#include "boot/framework_components.h"

#include "engine/scene/component_registry.h"
#include "framework/base_window.h"
#include "framework/recycle_go_proxy.h"
#include "framework/recycle_particle.h"
#include "framework/ui_root_two_d.h"
#include "framework/window_info.h"
#include "screens/plain_windows.h"

namespace warden {

void RegisterFrameworkComponents() {
    auto& registry = engine::ComponentRegistry::Instance();
    // The string is what templates refer to, so renaming the class must not change it.
    registry.Register<WindowInfo>("WindowInfo");
    registry.Register<UIRootTwoD>("UIRootTwoD");
    registry.Register<RecycleParticle>("RecycleParticle");
    registry.Register<RecycleGOProxy>("RecycleGOProxy");
    RegisterWindow<LoadingWindow>();
    RegisterWindow<BattleWindow>();
    RegisterWindow<GameOverWindow>();
}

}  // namespace warden
