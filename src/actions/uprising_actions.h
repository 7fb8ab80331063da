#pragma once
// The player's moves on an uprising: accepting the offered one, and collecting the reward of
// a victory (doubled for a watched advertisement).
#include "actions/verdict.h"

namespace warden {

class StartUprisingAction {
public:
    // The reward as the offer shows it: the fight is played for what the player accepted.
    StartUprisingAction(double rewardGold, int rewardExp, bool rewardCard)
        : gold_(rewardGold), exp_(rewardExp), card_(rewardCard) {}
    // The offer the director makes now.
    static StartUprisingAction Offered();

    // Refused while no uprising is offered, while one is fought, and with no room it could
    // strike. The offer's reward plays no part.
    static Verdict Query();
    // Hides the flying bonus and starts the fight.
    bool Execute() const;

private:
    double gold_;
    int exp_;
    bool card_;
};

class CollectFightRewardAction {
public:
    // 1 for the plain reward, 2 for the one doubled by an advertisement.
    explicit CollectFightRewardAction(int multiplier) : multiplier_(multiplier) {}
    // Refused unless a victory's reward is still to be collected.
    Verdict Query() const;
    // Pays the gold (times the multiplier) and hands the guards their experience and card.
    bool Execute() const;

private:
    int multiplier_;
};

}  // namespace warden
