#pragma once
// The decisions a careful player makes, read from the models: what to buy next (whatever pays
// back soonest, counting the wait for the gold), where an idle guard is posted, which guard
// holds the room an uprising strikes first, and whether an offered uprising is likely won
// (the fight played out ahead on the models' numbers).
// Nothing here buys or changes anything: the greedy player runs the player's actions, the
// autoplay bot taps the widgets that run them.
#include <functional>
#include <optional>

namespace warden {

class RoomInfo;
class SoldierInfo;

namespace play_rules {

struct Purchase {
    RoomInfo* room = nullptr;
    // Unlock the room (true) or buy `levels` upgrade levels of it.
    bool unlock = false;
    int levels = 0;
    double cost = 0.0;
    // Seconds to wait for the gold plus seconds the purchase takes to pay for itself.
    double score = 0.0;
};

// The purchase with the lowest score among the unlocked rooms' next level and next milestone
// of 25 levels, and the first buyable room of each world; `roomAllowed` (when given) limits
// the rooms looked at. Empty when nothing can be bought at all.
std::optional<Purchase> BestPurchase(const std::function<bool(const RoomInfo&)>& roomAllowed = {});

// The room of the shown world where an unassigned guard goes: the highest (last) unlocked
// room without a guard, where uprisings strike first; nullptr when every room is guarded.
RoomInfo* GuardPost();

// The offered uprising played out ahead in `room`, the way the fight stand-in plays it: the
// attackers walk up to `guard` and strike it every AtkTime seconds while it strikes one of
// them a second, and `tapsPerSecond` taps fall on all of them from the first second on. With
// no guard the attackers walk through this room and every unlocked room below it and escape,
// taking only taps.
struct FightForecast {
    bool won = false;
    // Until the last attacker falls (won), or the guard falls or the attackers get away.
    float seconds = 0.f;
    // Share of the guard's hit points left at the end (0 without a guard).
    float hpLeft = 0.f;
};
FightForecast ForecastFight(const RoomInfo& room, const SoldierInfo* guard, float tapsPerSecond);

// Whether the offered uprising is likely won in `room` by `guard` (nullptr: by taps alone),
// with a margin for fights that go worse than the forecast.
bool ExpectUprisingWin(const RoomInfo& room, const SoldierInfo* guard, float tapsPerSecond);

// The living owned guard that holds `room` best against the offered uprising: of those
// expected to win, the one that wins soonest; else the one that comes closest. nullptr
// when no guard is owned or all are dead.
SoldierInfo* BestDefender(const RoomInfo& room, float tapsPerSecond);

}  // namespace play_rules
}  // namespace warden
