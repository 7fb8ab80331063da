/*
 * Passes the advertisement service a success callback, so the grant waits for that call and not
 * for the click.
 */
#include "screens/guard_chest_offer.h"

#include "actions/chest_actions.h"
#include "framework/window_mgr.h"
#include "screens/reward_soldier_window.h"
#include "services/ad_manager.h"

namespace warden {

void GuardChestOffer::Show(const std::string& listWindow) {
    // Captures the address, not a copy: the string must outlive the advertisement.
    AdManager::Instance().ShowRewardAD(kPlacement, [name = &listWindow] { Grant(*name); });
}

void GuardChestOffer::Grant(const std::string& listWindow) {
    NewChestSetAction().Execute();
    WindowMgr::Instance().CloseWindow(listWindow);
    WindowMgr::Instance().OpenWindow<RewardSoldierWindow>();
}

}  // namespace warden
