/*
 * Holds the run state and the upgrade step, and announces each step set through SetUpgradeType
 * over Send, after storing it so that listeners read the new one.
 */
#include "economy/battle_mgr.h"

#include "economy/offline_mgr.h"
#include "framework/player_mgr.h"
#include "framework/send.h"

namespace warden {

void BattleMgr::InitMsg() {
    Send::RegisterMsg(SendType::TryChangeUpgradeType, BroadcastCallBack::Bind<&BattleMgr::OnTryChangeUpgradeType>(this));
}

void BattleMgr::ClearMsg() {
    Send::UnregisterMsg(SendType::TryChangeUpgradeType, BroadcastCallBack::Bind<&BattleMgr::OnTryChangeUpgradeType>(this));
}

void BattleMgr::StartBattle() {
    OfflineMgr::Instance().OnPause(false);
    PlayerMgr::Instance().StartBattle();
    state = BattleState::Game;
}

void BattleMgr::SetUpgradeType(UPGRADE_TYPE type) {
    m_upgradeType = type;
    Send::SendMsg(SendType::UpgradeTypeChange);
}

void BattleMgr::OnTryChangeUpgradeType(MsgArgs) {
    // Wraps round the four steps: index 3 gives (3 + 1) % 4 = 0, so X1 follows MAX.
    upgradeIndex = (upgradeIndex + 1) % static_cast<int>(upgradeList.size());
    SetUpgradeType(upgradeList[static_cast<size_t>(upgradeIndex)]);
}

}  // namespace warden
