#pragma once
// The decisions a careful player makes, read from the models: what to buy next (whatever pays
// back soonest, counting the wait for the gold), where an idle guard is posted, which guard
// holds the room an uprising strikes first, and whether an offered uprising is likely won.
// Nothing here buys or changes anything: the greedy player acts on the models, the autoplay
// bot through the widgets.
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

// The living guard with the most hit points times control, or nullptr.
SoldierInfo* StrongestLivingGuard();

// Whether the offered uprising is likely won in `room` by `guard`, with `tapsPerSecond` taps
// on the attackers.
bool ExpectUprisingWin(const RoomInfo& room, const SoldierInfo& guard, float tapsPerSecond);

}  // namespace play_rules
}  // namespace warden
