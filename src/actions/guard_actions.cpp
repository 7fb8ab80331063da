/*
 * Checks guard moves and applies them straight to the room and guard models. Each Execute repeats
 * its own Query first, so a refused command changes no model, and Execute can use guard_ without a
 * null test of its own.
 */
#include "actions/guard_actions.h"

#include "economy/room_info.h"
#include "guards/soldier_info.h"

namespace warden {

Verdict PostGuardAction::Query() const {
    // Has to stay first, because the next test reads through guard_.
    if (!guard_) return Verdict::Refuse(Refusal::NoGuard);
    if (guard_->soldierState == SoldierState::Lock) return Verdict::Refuse(Refusal::GuardNotOwned);
    if (!room_.IsUnlocked()) return Verdict::Refuse(Refusal::RoomLocked);
    // Compares pointers. Without this refusal, Execute could take the guard off this very room and
    // post it again.
    if (room_.UseSoldierInfo() == guard_) return Verdict::Refuse(Refusal::GuardPostedHere);
    return Verdict::Allow();
}

bool PostGuardAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    // The guard's post is left first, so that its room shows the change before this one.
    if (RoomInfo* current = guard_->CurRoomInfo; guard_->soldierState == SoldierState::Use && current)
        current->RemoveSoldier();
    room_.AddSoldier(guard_);
    return true;
}

Verdict RemoveGuardAction::Query() const {
    if (!room_.UseSoldierInfo()) return Verdict::Refuse(Refusal::NoGuardPosted);
    return Verdict::Allow();
}

bool RemoveGuardAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    room_.RemoveSoldier();
    return true;
}

Verdict PromoteGuardAction::Query() const {
    if (!guard_) return Verdict::Refuse(Refusal::NoGuard);
    if (guard_->soldierState == SoldierState::Lock) return Verdict::Refuse(Refusal::GuardNotOwned);
    if (!guard_->IsCanUpgrade()) return Verdict::Refuse(Refusal::NotEnoughExperience);
    return Verdict::Allow();
}

bool PromoteGuardAction::Execute() const {
    if (const Verdict v = Query(); !v) return Refuse(v);
    // The model's own result is passed on, so an allowed promotion still reports what TryUpgrade
    // returned.
    return guard_->TryUpgrade();
}

}  // namespace warden
