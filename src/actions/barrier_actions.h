#pragma once
// The player's moves on the timed barrier before a room: buying it (the countdown starts),
// skipping half an hour of it for a watched advertisement, and opening it at the end.
#include "actions/verdict.h"

namespace warden {

class RoomInfo;

class BuyBarrierAction {
public:
    explicit BuyBarrierAction(RoomInfo& room) : room_(room) {}
    // Refused for a room without a standing barrier, a barrier already bought and a price the
    // gold cannot pay (no tip: the barrier's button simply does nothing).
    Verdict Query() const;
    bool Execute() const;

private:
    RoomInfo& room_;
};

class SkipBarrierAction {
public:
    static constexpr const char* kPlacement = "remove_barrier";

    explicit SkipBarrierAction(RoomInfo& room) : room_(room) {}
    // Refused before the barrier is bought, once it has run out, and while the skips of the
    // cool-down are used up.
    Verdict Query() const;
    // What the watched advertisement grants: half an hour off the countdown.
    bool Execute() const;

private:
    RoomInfo& room_;
};

class OpenBarrierAction {
public:
    explicit OpenBarrierAction(RoomInfo& room) : room_(room) {}
    // Refused until the countdown has run out, and once the barrier is open.
    Verdict Query() const;
    bool Execute() const;

private:
    RoomInfo& room_;
};

}  // namespace warden
