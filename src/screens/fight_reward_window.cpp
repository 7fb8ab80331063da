/*
 * Shows the prize that EnemyMgr holds at the moment the window opens. The strip is filled in
 * OnPreOpen and freed in OnClose, so each opening starts with unused items.
 */
#include "screens/uprising_windows.h"

#include "engine/ui/button.h"
#include "framework/util.h"
#include "uprising/enemy_mgr.h"

namespace warden {

void FightRewardWindow::InitCtrl() {
    btnClose = Util::GetChildControl<engine::Button>(&gameObject(), "btnClose");
    rewardGO = Util::GetChildControl(&gameObject(), "Reward");
    // Made even when the "Reward" object is missing, so the other methods can use the proxy
    // without a null test.
    rewardProxy = std::make_unique<FightRewardProxy>(rewardGO);
}

void FightRewardWindow::OnPreOpen() {
    const EnemyMgr& director = EnemyMgr::Instance();
    rewardProxy->RefreshReward(director.RewardGold, director.RewardExp, director.IsRewardCard);
}

void FightRewardWindow::OnClose() {
    rewardProxy->OnClose();
    BaseWindow::OnClose();
}

void FightRewardWindow::InitMsg() { bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); }); }

void FightRewardWindow::ClearMsg() { bindings_.Clear(); }

}  // namespace warden
