#pragma once
// The gifts the player collects: the offline earnings offered on return (as they are, or
// tripled for a watched advertisement) and the flying bonus (gold, or the speed boost), both
// granted for a watched advertisement. The offer itself is what its window shows.
#include "actions/verdict.h"

namespace warden {

class CollectOfflineEarningsAction {
public:
    // `offerOpen`: the offer is still on screen; once its window closes nothing more is paid.
    CollectOfflineEarningsAction(double gold, bool offerOpen) : gold_(gold), offerOpen_(offerOpen) {}
    // Refused once the offer is gone.
    Verdict Query() const;
    // Adds the gold to the balance.
    bool Execute() const;

private:
    double gold_;
    bool offerOpen_;
};

class CollectFlyingBonusAction {
public:
    // The bonus of gold, and the one that starts the speed boost.
    static CollectFlyingBonusAction Coins(double gold) { return CollectFlyingBonusAction(false, gold); }
    static CollectFlyingBonusAction Boost() { return CollectFlyingBonusAction(true, 0.0); }

    // Always allowed: the watched advertisement pays for it.
    Verdict Query() const { return Verdict::Allow(); }
    bool Execute() const;

private:
    CollectFlyingBonusAction(bool boost, double gold) : boost_(boost), gold_(gold) {}
    bool boost_;
    double gold_;
};

}  // namespace warden
