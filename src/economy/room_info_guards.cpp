// The room's side of guards and uprisings: assignment and the tap damage of its guard.
#include "economy/room_info.h"

#include "framework/send.h"
#include "guards/soldier_info.h"
#include "guards/soldier_mgr.h"
#include "uprising/enemy_mgr.h"

namespace warden {

void RoomInfo::AddSoldier(SoldierInfo* soldier) {
    if (!soldier) {
        RemoveSoldier();
        return;
    }
    // Cleared before the release, so that a release reaching back into the room finds it
    // empty.
    SoldierInfo* previous = useSoldierInfo_;
    useSoldierInfo_ = nullptr;
    if (previous) previous->Unused();
    useSoldierInfo_ = soldier;
    soldier->Use(this);
    Send::SendMsg(SendType::FloorInfoSoldierChange, this, SoldierMgr::Instance().IsWaitUseSoldier());
}

void RoomInfo::RemoveSoldier() {
    SoldierInfo* previous = useSoldierInfo_;
    useSoldierInfo_ = nullptr;
    if (previous) previous->Unused();
    Send::SendMsg(SendType::FloorInfoSoldierChange, this, SoldierMgr::Instance().IsWaitUseSoldier());
}

int RoomInfo::GetTapDamage() const {
    const float bonus = useSoldierInfo_ ? useSoldierInfo_->GetSkillAttribute(SoldierAbillity::DAMGETAP_BOOST) : 0.f;
    return static_cast<int>((1.f + bonus) * static_cast<float>(EnemyMgr::Instance().GetTapDamage()));
}

}  // namespace warden
