/*
 * Registers the screen classes so that templates can refer to them. Windows go through
 * RegisterWindow, which needs only the type, while the other components are entered in the
 * engine's ComponentRegistry under an explicit name. RegisterScreenComponents has to run before a
 * template that uses one of these classes is built.
 */
#include "screens/screen_components.h"

#include "engine/scene/component_registry.h"
#include "screens/ad_overlay_view.h"
#include "screens/anim_text.h"
#include "screens/choose_soldiers_window.h"
#include "screens/coin_flight_view.h"
#include "screens/fly_reward_window.h"
#include "screens/lang_proxy.h"
#include "screens/main_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "screens/rate_window.h"
#include "screens/reward_car_proxy.h"
#include "screens/reward_soldier_window.h"
#include "screens/setting_window.h"
#include "screens/soldier_data_window.h"
#include "screens/soldiers_window.h"
#include "screens/uprising_windows.h"

namespace warden {

void RegisterScreenComponents() {
    // A new window class gets its line in this group.
    RegisterWindow<MainWindow>();
    RegisterWindow<FlyRewardWindow>();
    RegisterWindow<OfflineWindow>();
    RegisterWindow<MsgTipWindow>();
    RegisterWindow<RateWindow>();
    RegisterWindow<SoldierDataWindow>();
    RegisterWindow<FightStartWindow>();
    RegisterWindow<FightWinWindow>();
    RegisterWindow<FightFailedWindow>();
    RegisterWindow<FightRewardWindow>();
    RegisterWindow<SoldiersWindow>();
    RegisterWindow<ChooseSoldiersWindow>();
    RegisterWindow<RewardSoldierWindow>();
    RegisterWindow<SettingWindow>();
    // These are registered by string. The string is the key for the lookup, so renaming a class
    // does not require changing it, but changing the string breaks the templates that use it.
    engine::ComponentRegistry::Instance().Register<LangProxy>("LangProxy");
    engine::ComponentRegistry::Instance().Register<RewardCarProxy>("RewardCarProxy");
    engine::ComponentRegistry::Instance().Register<AnimText>("AnimText");
    engine::ComponentRegistry::Instance().Register<AdOverlayView>("AdOverlayView");
    engine::ComponentRegistry::Instance().Register<CoinFlightView>("CoinFlightView");
}

}  // namespace warden
