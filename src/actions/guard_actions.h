#pragma once
// The player's moves on guards: posting an owned guard in a room (from another room it moves,
// leaving that one empty), taking a room's guard off, and levelling a guard up once its
// experience bar is full.
#include "actions/verdict.h"

namespace warden {

class RoomInfo;
class SoldierInfo;

class PostGuardAction {
public:
    PostGuardAction(SoldierInfo* guard, RoomInfo& room) : guard_(guard), room_(room) {}
    // Refused without a guard, for a guard not owned, for a room not open and for the guard
    // already posted in this room.
    Verdict Query() const;
    bool Execute() const;

private:
    SoldierInfo* guard_;
    RoomInfo& room_;
};

class RemoveGuardAction {
public:
    explicit RemoveGuardAction(RoomInfo& room) : room_(room) {}
    // Refused for a room without a guard.
    Verdict Query() const;
    bool Execute() const;

private:
    RoomInfo& room_;
};

class PromoteGuardAction {
public:
    explicit PromoteGuardAction(SoldierInfo* guard) : guard_(guard) {}
    // Refused without a guard, for a guard not owned, and until the experience reaches the
    // next level.
    Verdict Query() const;
    bool Execute() const;

private:
    SoldierInfo* guard_;
};

}  // namespace warden
