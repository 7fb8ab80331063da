/*
 * Connects the uprising offer and the victory reward to the fight through messages. Whether a
 * command may run is read from EnemyMgr and RoomMgr at the moment it is asked.
 */
#include "actions/uprising_actions.h"

#include "economy/room_mgr.h"
#include "framework/send.h"
#include "uprising/enemy_mgr.h"

namespace warden {

StartUprisingAction StartUprisingAction::Offered() {
    const EnemyMgr& director = EnemyMgr::Instance();
    // The three values are copied into the action, so Execute sends these even if the director's
    // figures change before the player accepts.
    return StartUprisingAction(director.GetRewardGold(), director.DayEventBonusExpValue(), director.GetRewardCard());
}

Verdict StartUprisingAction::Query() {
    const EnemyFightState state = EnemyMgr::Instance().FightState();
    if (state == EnemyFightState::Attack) return Verdict::Refuse(Refusal::FightRunning);
    // Attack was answered above, so a running fight and a missing offer give different refusals.
    if (state != EnemyFightState::WaitAttack) return Verdict::Refuse(Refusal::NoUprisingOffered);
    if (!RoomMgr::Instance().GetCanFightFloor(nullptr)) return Verdict::Refuse(Refusal::NoRoomToDefend);
    return Verdict::Allow();
}

bool StartUprisingAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    Send::SendMsg(SendType::HideFlyReward);
    Send::SendMsg(SendType::TryStartFight, gold_, exp_, card_);
    return true;
}

Verdict CollectFightRewardAction::Query() const {
    if (!EnemyMgr::Instance().RewardDue()) return Verdict::Refuse(Refusal::NoRewardDue);
    return Verdict::Allow();
}

bool CollectFightRewardAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    // The multiplier travels unchanged; the amount is not worked out here.
    Send::SendMsg(SendType::AddFightReward, multiplier_);
    return true;
}

}  // namespace warden
