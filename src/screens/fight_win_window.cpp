/*
 * Shows the prize of a won fight and pays it out. The strip is filled from the enemy manager at
 * opening; the ad button asks for a rewarded ad whose callback calls Collect with 2, and Collect
 * launches the coins, runs the collecting action, opens the reward window and closes this one.
 */
#include "screens/uprising_windows.h"

#include "actions/uprising_actions.h"
#include "engine/ui/button.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "framework/window_mgr.h"
#include "engine/ui/graphic.h"
#include "screens/coin_flight_view.h"
#include "services/ad_manager.h"
#include "uprising/enemy_mgr.h"

namespace warden {

std::span<const ViewBinding> FightWinWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FightWinWindow::btnAD>("Root/btnAD"),
        BindPath<&FightWinWindow::btnOpen>("Root/btnOpen"),
        BindPath<&FightWinWindow::rewardGO>("Root/Reward"),
    };
    return kBindings;
}

void FightWinWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_FightWinWindow", Bindings());
    rewardProxy = std::make_unique<FightRewardProxy>(rewardGO);
}

void FightWinWindow::OnPreOpen() {
    // Each opening allows one collection anew.
    collected_ = false;
    const EnemyMgr& director = EnemyMgr::Instance();
    rewardProxy->RefreshReward(director.RewardGold, director.RewardExp, director.IsRewardCard);
}

void FightWinWindow::OnClose() {
    rewardProxy->OnClose();
    BaseWindow::OnClose();
}

void FightWinWindow::InitMsg() {
    bindings_.OnClick(btnOpen, [this] { OnBtnOpenClick(); });
    bindings_.OnClick(btnAD, [this] { OnBtnADClick(); });
}

void FightWinWindow::ClearMsg() { bindings_.Clear(); }

void FightWinWindow::OnBtnADClick() {
    AdManager::Instance().ShowRewardAD(kDoublePlacement, [this] { Collect(2); });
}

void FightWinWindow::Collect(int multiplier) {
    // A second call, such as an ad callback arriving after the prize was taken, must not pay
    // again.
    if (collected_) return;
    collected_ = true;
    // The coins start from the gold icon, which GoldIcon finds only until OnClose frees the items,
    // so this comes before CloseWindow.
    if (CoinFlightView* coins = CoinFlightView::Instance(); coins && rewardProxy->rewardGold > 0.0)
        if (const engine::Image* icon = rewardProxy->GoldIcon()) coins->LaunchFrom(&icon->gameObject());
    CollectFightRewardAction(multiplier).Execute();
    WindowMgr::Instance().OpenWindow<FightRewardWindow>();
    CloseWindow();
}

}  // namespace warden
