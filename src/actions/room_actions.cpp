/*
 * Decides whether a room can be bought or upgraded from its state and the gold, then leaves the
 * purchase to RoomInfo. The step button goes another way, through messages.
 */
#include "actions/room_actions.h"

#include "economy/room_info.h"
#include "economy/teach_mgr.h"
#include "framework/send.h"

namespace warden {

Verdict UnlockRoomAction::Query() const {
    // A room with a barrier is bought through it: the barrier opens it to CLOSE.
    const bool barrierStands =
        room_.State() == ROOM_STATE::UNLOCKING || (room_.State() == ROOM_STATE::LOCK && room_.IsBarrier());
    // Comes before the price test, so a LOCK room with a barrier answers BehindBarrier, without a
    // tip, even when the gold is short.
    if (barrierStands) return Verdict::Refuse(Refusal::BehindBarrier);
    if (room_.IsUnlocked()) return Verdict::Refuse(Refusal::RoomUnlocked);
    if (!room_.IsCanUnlock()) return Verdict::Refuse(Refusal::NotEnoughCash, true);
    return Verdict::Allow();
}

bool UnlockRoomAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    room_.TryUnlockRoom();
    // Success is read back from the room after the attempt.
    return room_.IsUnlocked();
}

Verdict UpgradeRoomAction::Query() const {
    if (!room_.IsUnlocked()) return Verdict::Refuse(Refusal::RoomLocked);
    if (!room_.IsCanUpgradeRoom()) return Verdict::Refuse(Refusal::NotEnoughCash, true);
    return Verdict::Allow();
}

bool UpgradeRoomAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    return room_.UpgradeRoom();
}

bool ChangeUpgradeStepAction::Execute() const {
    Send::SendMsg(SendType::TryChangeUpgradeType);
    // Sent only during the Mul tutorial step, so other presses leave the tutorial where it is.
    if (TeachMgr::Instance().CurTeachType() == TeachType::Mul) Send::SendMsg(SendType::NextTeach);
    return true;
}

}  // namespace warden
