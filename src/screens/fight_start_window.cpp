/*
 * Announces the coming fight with its level, its prize and its state. OnPreOpen sets the state and
 * fills the prize strip, messages about the time and the fight state are listened to between
 * InitMsg and ClearMsg, and the fight button starts the uprising with the amounts the strip holds.
 */
#include "screens/uprising_windows.h"

#include "actions/uprising_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "framework/send.h"
#include "framework/util.h"
#include "framework/view_bindings.h"
#include "uprising/enemy_mgr.h"

#include <string>

namespace warden {

std::span<const ViewBinding> FightStartWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&FightStartWindow::btnClose>("Root/BG/btnRoot/btnClose"),
        BindPath<&FightStartWindow::btnFight>("Root/BG/btnRoot/btnFight"),
        BindPath<&FightStartWindow::txtTime>("Root/BG/txtTime"),
        BindPath<&FightStartWindow::txtLevel>("Root/BG/txtLevel"),
        BindPath<&FightStartWindow::rewardGO>("Root/BG/Reward"),
    };
    return kBindings;
}

void FightStartWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_FightStartWindow", Bindings());
    rewardProxy = std::make_unique<FightRewardProxy>(rewardGO);
}

void FightStartWindow::OnPreOpen() {
    RefreshState();
    const EnemyMgr& director = EnemyMgr::Instance();
    if (txtLevel) txtLevel->setText("Level " + std::to_string(director.EnemyAttackLevel()));
    rewardProxy->RefreshReward(director.GetRewardGold(), director.DayEventBonusExpValue(), director.GetRewardCard());
}

void FightStartWindow::OnClose() {
    rewardProxy->OnClose();
    BaseWindow::OnClose();
}

void FightStartWindow::InitMsg() {
    bindings_.OnClick(btnFight, [this] { OnBtnFightClick(); });
    bindings_.OnClick(btnClose, [this] { OnBtnCloseClick(); });
    bindings_.OnMsg<&FightStartWindow::OnShowEnemyTimeChange>(SendType::ShowEnemyTimeChange, this);
    bindings_.OnMsg<&FightStartWindow::OnEnemyFightStateChange>(SendType::EnemyFightStateChange, this);
}

void FightStartWindow::ClearMsg() { bindings_.Clear(); }

// Only WaitAttack shows the fight button. Attack and WaitAttack put a fixed word in the label,
// while None leaves it to RefreshTime.
void FightStartWindow::RefreshState() {
    engine::GameObject* fightGO = btnFight ? &btnFight->gameObject() : nullptr;
    switch (EnemyMgr::Instance().FightState()) {
        case EnemyFightState::None:
            Util::SetExpandActive(fightGO, false);
            RefreshTime();
            break;
        case EnemyFightState::Attack:
            if (txtTime) txtTime->setText("Fight!");
            Util::SetExpandActive(fightGO, false);
            break;
        case EnemyFightState::WaitAttack:
            if (txtTime) txtTime->setText("Ready!");
            Util::SetExpandActive(fightGO, true);
            break;
    }
}

void FightStartWindow::RefreshTime() {
    const EnemyMgr& director = EnemyMgr::Instance();
    // The time text belongs to None alone; without this test a call in another state would
    // overwrite "Fight!" or "Ready!".
    if (director.FightState() != EnemyFightState::None) return;
    if (txtTime) txtTime->setText(director.GetShowEnemyTimeDes());
}

void FightStartWindow::OnBtnFightClick() {
    // The proxy still holds the amounts put on show at opening, so the action gets what the player
    // saw even if the manager's values have moved on since. It runs before CloseWindow, ahead of
    // any clean-up the close brings.
    StartUprisingAction(rewardProxy->rewardGold, rewardProxy->rewardExp, rewardProxy->isRewardCard).Execute();
    CloseWindow();
}

}  // namespace warden
