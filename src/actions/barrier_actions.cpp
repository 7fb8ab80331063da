/*
 * Decides and carries out buying, skipping and opening a room's barrier. Buying needs the barrier
 * in LOCK, skipping in UNLOCKING and opening in WAIT_OPEN. Each Query returns the first refusal
 * that fits, so the order of its checks picks the reason given, and each Execute asks Query again
 * before it touches the room.
 */
#include "actions/barrier_actions.h"

#include "economy/room_data.h"
#include "economy/room_info.h"

namespace warden {
namespace {

// A barrier stands before a room that has one and is still locked behind it.
bool BarrierStands(const RoomInfo& room) {
    // Relies on the order of the ROOM_STATE values: a state added before UNLOCKING would count as
    // locked.
    return room.IsBarrier() && room.State() <= ROOM_STATE::UNLOCKING;
}

}  // namespace

Verdict BuyBarrierAction::Query() const {
    if (!BarrierStands(room_)) return Verdict::Refuse(Refusal::NoBarrier);
    if (room_.BarrierState() != BARRIER_STATE::LOCK) return Verdict::Refuse(Refusal::BarrierBought);
    // Tested last, so a barrier already bought is not reported as too expensive.
    if (!room_.IsCanUnlockBarrier()) return Verdict::Refuse(Refusal::NotEnoughCash);
    return Verdict::Allow();
}

bool BuyBarrierAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    room_.TryUnlockBarrier();
    return true;
}

Verdict SkipBarrierAction::Query() const {
    if (room_.BarrierState() == BARRIER_STATE::LOCK) return Verdict::Refuse(Refusal::BarrierNotBought);
    if (room_.BarrierState() != BARRIER_STATE::UNLOCKING) return Verdict::Refuse(Refusal::NoBarrier);
    // Reaching the limit already refuses: with a limit of 2, a count of 2 allows no further skip.
    if (room_.AdsCount() >= RoomData::GetLimitedAdsUse()) return Verdict::Refuse(Refusal::NoAdsLeft);
    return Verdict::Allow();
}

bool SkipBarrierAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    room_.TrySkipBarrier(true);
    return true;
}

Verdict OpenBarrierAction::Query() const {
    if (room_.BarrierState() == BARRIER_STATE::LOCK) return Verdict::Refuse(Refusal::BarrierNotBought);
    if (room_.BarrierState() == BARRIER_STATE::OPEN) return Verdict::Refuse(Refusal::NoBarrier);
    // UNLOCKING ends up here, since the countdown is still running.
    if (room_.BarrierState() != BARRIER_STATE::WAIT_OPEN) return Verdict::Refuse(Refusal::BarrierNotReady);
    return Verdict::Allow();
}

bool OpenBarrierAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    room_.TryOpenBarrier();
    return true;
}

}  // namespace warden
