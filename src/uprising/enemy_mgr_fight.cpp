// The course of an uprising: start, taps, room checks, overrun, victory and defeat, the
// reward, the clearing step and a world change in the middle of it.
#include "economy/currency_mgr.h"
#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "framework/co_delegator.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/tool_mgr.h"
#include "framework/window_mgr.h"
#include "uprising/enemy_info.h"
#include "uprising/enemy_mgr.h"

#include <algorithm>
#include <cstddef>

namespace warden {

void EnemyMgr::OnTryStartFight(MsgArgs args) {
    RewardGold = Arg<double>(args, 0);
    RewardExp = Arg<std::int32_t>(args, 1);
    IsRewardCard = Arg<bool>(args, 2);
    StartFight();
}

EnemyInfo* EnemyMgr::TakeEnemy() {
    if (!WaitEnemyInfoList.empty()) {
        EnemyInfo* e = WaitEnemyInfoList.front();
        WaitEnemyInfoList.erase(WaitEnemyInfoList.begin());
        return e;
    }
    EnemyInfoList.push_back(std::make_unique<EnemyInfo>());
    return EnemyInfoList.back().get();
}

void EnemyMgr::StartFight() {
    // With no room to attack the uprising does not start: nothing is set up and the offer
    // stays, so the player can accept it once a room can be attacked.
    RoomInfo* floor = RoomMgr::Instance().GetCanFightFloor(nullptr);
    if (floor == nullptr) {
        engine::Log::Error("fight Floor is null!");
        return;
    }
    const bool boss = enemyAttackLevel_ % 5 == 0;
    const int count = boss ? 1 : 3;
    for (int i = 0; i < count; ++i) {
        EnemyInfo* e = TakeEnemy();
        UseEnemyInfoList.push_back(e);
        e->SetData(i, boss ? EnemyType::Boss : EnemyType::Normal);
    }
    SetFightState(EnemyFightState::Attack);
    fightFloor = floor;
    fightWorldID_ = floor->roomData && floor->roomData->refGenerator ? floor->roomData->refGenerator->WorldID : 0;
    for (EnemyInfo* e : UseEnemyInfoList) e->SetStartFight(fightFloor, false);
    Send::SendMsg(SendType::InitEnemyView);
    WindowMgr::Instance().CloseWindow("FightStartWindow");
    Send::SendMsg(SendType::MoveToFightRoom, fightFloor);
}

void EnemyMgr::OnTapEnemy(MsgArgs) {
    if (fightState_ != EnemyFightState::Attack) return;
    // Noted first: a tap that kills runs the death handling, and views may re-sort the list.
    // The notes go on a stack that keeps its room from tap to tap (and survives nesting).
    const std::size_t base = tappedEnemies_.size();
    tappedEnemies_.insert(tappedEnemies_.end(), UseEnemyInfoList.begin(), UseEnemyInfoList.end());
    const std::size_t end = tappedEnemies_.size();
    for (std::size_t i = base; i < end; ++i) tappedEnemies_[i]->BeTapDamage();
    tappedEnemies_.resize(base);
    SetBeTapCount(beTapCount_ + 1);
}

void EnemyMgr::OnEnemyDeath(MsgArgs) {
    const bool someAlive = std::any_of(UseEnemyInfoList.begin(), UseEnemyInfoList.end(),
                                       [](const EnemyInfo* e) { return e->State != EnemyState::Death; });
    if (someAlive) {
        CheckNext();
        return;
    }
    SetEnemyAttackLevel(enemyAttackLevel_ + 1);
    rewardDue_ = true;
    SetFightState(EnemyFightState::None);
    RoomMgr::Instance().ResetRoom();
    ScheduleClear();
    Send::SendMsg(SendType::ClearSoldierState);
    Send::SendMsg(SendType::SoldierWin);
}

void EnemyMgr::OnEnemyHide(MsgArgs) { CheckNext(); }

bool EnemyMgr::AllHiddenOrDead() const {
    return std::all_of(UseEnemyInfoList.begin(), UseEnemyInfoList.end(), [](const EnemyInfo* e) {
        return e->State == EnemyState::Hide || e->State == EnemyState::Death;
    });
}

void EnemyMgr::CheckNext() {
    if (!AllHiddenOrDead()) return;
    // Every survivor has left the room: it is lost, and they move on to the next room down.
    if (fightFloor != nullptr) fightFloor->BeOccupied();
    fightFloor = RoomMgr::Instance().GetCanFightFloor(fightFloor);
    if (fightFloor == nullptr) {
        EnemyWin();
        return;
    }
    for (EnemyInfo* e : UseEnemyInfoList) e->SetStartFight(fightFloor, true);
    // The camera follows the fight to the new room (the flag: a move on, not the start).
    Send::SendMsg(SendType::MoveToFightRoom, fightFloor, true);
}

void EnemyMgr::EnemyWin() {
    if (fightState_ == EnemyFightState::None) return;
    Send::SendMsg(SendType::ShowEnemyWinAnim);
    for (EnemyInfo* e : UseEnemyInfoList) e->SetWinAnim();
}

void EnemyMgr::OnEnemyHideWin(MsgArgs) {
    // Settled once, at the first escaper's arrival: afterwards the uprising is over and later
    // arrivals find no uprising to settle.
    if (fightState_ != EnemyFightState::Attack) return;
    if (!AllHiddenOrDead()) return;
    ShowWin();
}

void EnemyMgr::ShowWin() {
    Send::SendMsg(SendType::HideEnemyWinAnim);
    SetFightState(EnemyFightState::None);
    RoomMgr::Instance().ResetRoom();
    CurrencyMgr& currency = CurrencyMgr::Instance();
    const double lost = RoomMgr::Instance().GetSecondRewardGold(static_cast<float>(FAILED_GOLD));
    currency.SetGold(currency.Gold() - std::min(lost, currency.Gold()));
    lastDefeatText.assign(1, '-');
    lastDefeatText += ToolMgr::ACNumToRound(lost, 3);
    WindowMgr::Instance().OpenWindow("FightFailedWindow");
    ScheduleClear();
}

void EnemyMgr::OnAddFightReward(MsgArgs args) {
    // A victory pays once, however many times its collection is posted.
    if (!rewardDue_) {
        engine::Log::Warning("AddFightReward: no victory reward is due; nothing paid");
        return;
    }
    rewardDue_ = false;
    const int k = Arg<std::int32_t>(args, 0);
    RewardGold *= k;
    CurrencyMgr& currency = CurrencyMgr::Instance();
    currency.SetGold(currency.Gold() + RewardGold);
    Send::SendMsg(SendType::AddFightSoldierReward, RewardExp, IsRewardCard);
}

void EnemyMgr::ScheduleClear() {
    clearHandle = CoDelegator::Instance().Delay(CLEAR_DELAY, [this] { ClearEnemy(); });
}

void EnemyMgr::ClearEnemy() {
    // ClearData edits the list: it is gone through from a copy kept from fight to fight.
    std::vector<EnemyInfo*>& enemies = clearScratch_;
    enemies.assign(UseEnemyInfoList.begin(), UseEnemyInfoList.end());
    for (EnemyInfo* e : enemies) e->ClearData();
    UseEnemyInfoList.clear();
    Send::SendMsg(SendType::ClearAllEnemyView);
}

void EnemyMgr::OnWorldChange(MsgArgs) {
    SetIsShowEnemy(false);
    if (fightState_ != EnemyFightState::Attack) return;
    SetFightState(EnemyFightState::None);
    // The rooms of the world left would otherwise stay in their fight, earning nothing and
    // closed to the next uprising, until the game restarts.
    RoomMgr::Instance().DropFights(fightWorldID_);
    fightFloor = nullptr;
    CoDelegator::Instance().StopCoroutineEx(clearHandle);
    clearHandle = {};
    ClearEnemy();
}

}  // namespace warden
