/*
 * Holds one enemy's fight state and turns the current attack level into its health and damage.
 * SetData prepares it, SetStartFight ties it to a room, and hits then lower the health until
 * Death. Scene changes go out as Send messages carrying this object, while ClearData resets it and
 * returns it to the pool.
 */
#include "uprising/enemy_info.h"

#include "economy/room_info.h"
#include "framework/float_to_int.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "guards/soldier_info.h"
#include "uprising/enemy_mgr.h"

#include <cmath>

namespace warden {

void EnemyInfo::SetData(int index, EnemyType type) {
    Index = index;
    CurEnemyType = type;
    SetAttribute();
    // Assigned directly because SetState refuses to leave Death, which would block reuse of a dead
    // enemy.
    State = EnemyState::Idle;
}

void EnemyInfo::SetAttribute() {
    const EnemyMgr& mgr = EnemyMgr::Instance();
    const RefAttack* attack = mgr.GetCurAttack();
    const int d = mgr.EnemyAttackLevel() + (attack != nullptr ? attack->TurnStart : 0);
    // A boost on multiples of five: 150 there, otherwise 1 because the exponent is 0. With d = 5,
    // x = 150 and q = 1, giving 3924 health and 73 damage; d = 4 gives only 661 and 8.
    const float x = std::pow(150.f, d % 5 == 0 ? 1.f : 0.f);
    const int q = d / 5;
    const float fd = static_cast<float>(d);
    const float hp = (10.f * fd * static_cast<float>(q) + x * 6.f * fd + 20.f * std::pow(fd, 2.1f)) / 1.5f;
    originBlood = 100 * d + FloorToInt(hp);
    blood_ = originBlood;
    damage = FloorToInt(std::pow(fd, 1.5f) + x * fd / 20.f + 5.f * fd * static_cast<float>(q));
}

void EnemyInfo::ClearData() {
    FightRoomInfo = nullptr;
    Index = -1;
    State = EnemyState::None;
    EnemyMgr::Instance().ReturnToPool(this);
}

void EnemyInfo::SetStartFight(RoomInfo* room, bool isResetPos) {
    if (State == EnemyState::Death) return;
    FightRoomInfo = room;
    if (room != nullptr) room->Defensed();
    State = EnemyState::MoveShow;
    // Sent last, so receivers already see the room and MoveShow.
    if (isResetPos) Send::SendMsg(SendType::ResetEnemyPos, this);
}

void EnemyInfo::SetWinAnim() {
    if (State == EnemyState::Death) return;
    State = EnemyState::win;
    Send::SendMsg(SendType::SetEnemyWinAnim, this);
}

void EnemyInfo::Hide() {
    State = EnemyState::Hide;
    Send::SendMsg(SendType::EnemyHide, this);
}

void EnemyInfo::HideWin() {
    State = EnemyState::Hide;
    Send::SendMsg(SendType::EnemyHideWin, this);
}

void EnemyInfo::ATK() {
    if (FightRoomInfo == nullptr) return;
    if (SoldierInfo* guard = FightRoomInfo->UseSoldierInfo()) Send::SendMsg(SendType::EnemyHit, this, guard);
}

void EnemyInfo::BeATK(int dmg, bool isTap) {
    if (State == EnemyState::Death || State == EnemyState::win) return;
    SetBlood(blood_ - dmg);
    // Taps skip this tip because BeTapDamage sends its own, even after a killing tap.
    if (!isTap) Send::SendMsg(SendType::CreateSoldierDamageTip, this, dmg);
    if (blood_ <= 0) Death();
}

void EnemyInfo::BeTapDamage() {
    if (State == EnemyState::Death || State == EnemyState::win) return;
    const int d = FightRoomInfo != nullptr ? FightRoomInfo->GetTapDamage() : EnemyMgr::Instance().GetTapDamage();
    BeATK(d, true);
    Send::SendMsg(SendType::CreateTapTip, this, d);
}

void EnemyInfo::Death() {
    SetState(EnemyState::Death);
    Send::SendMsg(SendType::EnemyDeath);
}

bool EnemyInfo::SetState(EnemyState state) {
    // Death is final here, and repeating the current state sends nothing.
    if (State == EnemyState::Death || State == state) return false;
    State = state;
    Send::SendMsg(SendType::EnemyInfoStateChange, this);
    return true;
}

float EnemyInfo::GetBloodProgress() const {
    // The casts keep the fraction; zero starting health yields 0 instead of a division by zero.
    return originBlood != 0 ? static_cast<float>(blood_) / static_cast<float>(originBlood) : 0.f;
}

void EnemyInfo::SetBlood(int v) {
    blood_ = v;
    Send::SendMsg(SendType::EnemyHPChange, this);
}

}  // namespace warden
