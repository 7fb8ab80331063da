/*
 * Shows the prize held in the enemy manager's reward fields: the strip is built in InitCtrl,
 * filled at each opening in OnPreOpen and emptied in OnClose.
 */
#include "screens/uprising_windows.h"

#include "engine/ui/button.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "uprising/enemy_mgr.h"

namespace warden {

std::span<const ViewBinding> FightRewardWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FightRewardWindow::btnClose>("btnClose"),
        BindPath<&FightRewardWindow::rewardGO>("Reward"),
    };
    return kBindings;
}

void FightRewardWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_FightRewardWindow", Bindings());
    rewardProxy = std::make_unique<FightRewardProxy>(rewardGO);
}

void FightRewardWindow::OnPreOpen() {
    const EnemyMgr& director = EnemyMgr::Instance();
    rewardProxy->RefreshReward(director.RewardGold, director.RewardExp, director.IsRewardCard);
}

void FightRewardWindow::OnClose() {
    // Frees the items at each close, so the next OnPreOpen finds them free and reuses them instead
    // of adding more clones.
    rewardProxy->OnClose();
    BaseWindow::OnClose();
}

void FightRewardWindow::InitMsg() { bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); }); }

void FightRewardWindow::ClearMsg() { bindings_.Clear(); }

}  // namespace warden
