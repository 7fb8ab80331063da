#pragma once
// The player's purchases on a room: unlocking it, upgrading it by the current step, and the
// step button that cycles the step (x1, x10, x50, MAX).
#include "actions/verdict.h"

namespace warden {

class RoomInfo;

class UnlockRoomAction {
public:
    explicit UnlockRoomAction(RoomInfo& room) : room_(room) {}
    // Refused for a room already open, one whose barrier still stands, and a price the gold
    // cannot pay (with the tip).
    Verdict Query() const;
    // Pays and opens the room; false when refused.
    bool Execute() const;

private:
    RoomInfo& room_;
};

class UpgradeRoomAction {
public:
    explicit UpgradeRoomAction(RoomInfo& room) : room_(room) {}
    // Refused for a room not open yet and a price of the current step the gold cannot pay
    // (with the tip).
    Verdict Query() const;
    // Buys the levels of the current step; false when refused.
    bool Execute() const;

private:
    RoomInfo& room_;
};

class ChangeUpgradeStepAction {
public:
    // Always allowed.
    Verdict Query() const { return Verdict::Allow(); }
    // The next step; the tutorial step that asks for this press ends with it.
    bool Execute() const;
};

}  // namespace warden
