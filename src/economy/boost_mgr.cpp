/*
 * Adds up frame time while IsCounting allows it and sends ShowFlyReward at the limit. The shown
 * offer then blocks counting until HideFlyReward arrives, so InitMsg must have run for a second
 * offer to come.
 */
#include "economy/boost_mgr.h"

#include "economy/teach_mgr.h"
#include "engine/core/clock.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "uprising/enemy_mgr.h"

namespace warden {

void BoostMgr::InitMsg() {
    Send::RegisterMsg(SendType::HideFlyReward, BroadcastCallBack::Bind<&BoostMgr::OnHideFlyReward>(this));
}

void BoostMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::HideFlyReward, BroadcastCallBack::Bind<&BoostMgr::OnHideFlyReward>(this));
}

bool BoostMgr::IsCounting() const {
    const TeachType teach = TeachMgr::Instance().CurTeachType();
    if (teach != TeachType::Unlock2 && teach != TeachType::None) return false;
    if (isShowFly_) return false;
    const WindowMgr& windows = WindowMgr::Instance();
    if (windows.IsOpen("SoldiersWindow") || windows.IsOpen("ChooseSoldiersWindow")) return false;
    return EnemyMgr::Instance().FightState() != EnemyFightState::Attack;
}

void BoostMgr::Update() {
    // A pause keeps the time so far: 40 seconds counted before an attack leave 20 after it.
    if (!IsCounting()) return;
    curShowFlyTime += engine::Time::deltaTime();
    if (curShowFlyTime < MAX_SHOW_FLY_TIME) return;
    // Set before sending, so a handler that hides the reward at once is not overruled.
    isShowFly_ = true;
    curShowFlyTime = 0.f;
    Send::SendMsg(SendType::ShowFlyReward);
}

void BoostMgr::OnHideFlyReward(MsgArgs) { isShowFly_ = false; }

}  // namespace warden
