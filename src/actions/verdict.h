#pragma once
// Whether a player command may run now and, when it may not, why. Every command of the player
// is one action (room, barrier, guard, uprising and chest actions next to this file) with a
// Query, which changes nothing, and an Execute, which runs the command on the models only when
// the query allows it. The widgets, the simulator's player and the tests all go through them.
#include <string_view>

namespace warden {

enum class Refusal {
    None,
    NotEnoughCash,
    RoomLocked,
    RoomUnlocked,
    BehindBarrier,
    NoBarrier,
    BarrierBought,
    BarrierNotBought,
    BarrierNotReady,
    NoAdsLeft,
    NoGuard,
    GuardNotOwned,
    GuardPostedHere,
    NoGuardPosted,
    NotEnoughExperience,
    NoUprisingOffered,
    FightRunning,
    NoRoomToDefend,
    NoRewardDue,
    NoKeys,
    KeysLeft,
    ChestsOpened,
    NoOffer,
};

// The text a tip shows for the refusal (empty for None).
std::string_view RefusalText(Refusal refusal);

struct Verdict {
    Refusal refusal = Refusal::None;
    // Whether a refused Execute shows the text as a tip: only the unlock and the upgrade that
    // the gold cannot pay tell the player; every other refusal passes silently.
    bool tip = false;

    static constexpr Verdict Allow() { return {}; }
    static constexpr Verdict Refuse(Refusal why, bool showTip = false) { return {why, showTip}; }
    bool ok() const { return refusal == Refusal::None; }
    explicit operator bool() const { return ok(); }
    std::string_view reason() const { return RefusalText(refusal); }
};

// What a refused Execute does: the tip when the verdict asks for one. Returns false, the
// result of every refused Execute.
bool Refuse(const Verdict& verdict);

}  // namespace warden
