#pragma once
// A greedy player that plays the economy through the player's actions (the ones the widgets
// run), reading the models to decide, the way a careful player would:
// it follows the tutorial, buys whatever pays back soonest (counting the wait for the gold),
// buys and opens barriers, posts and promotes guards, puts the guard that holds it best in
// the room an uprising strikes, accepts the uprisings it expects to win and taps attackers,
// collects the prizes (cards included) and, when it watches advertisements, opens chests.
// The balance simulator and headless tests drive it once per decision tick.
#include "sim/play_rules.h"

#include <map>
#include <vector>

namespace warden {

class RoomInfo;
class SoldierInfo;

class GreedyPlayer {
public:
    struct Options {
        // Taps on attackers per second of an uprising.
        float tapsPerSecond = 3.f;
        // Watch rewarded advertisements (barrier skips, doubled rewards, chest sets).
        bool watchAds = false;
        // Game seconds between two chest sets (with advertisements).
        double chestEverySeconds = 240.0;
    };

    GreedyPlayer() = default;
    explicit GreedyPlayer(Options options) : options_(options) {}

    // One decision tick: `dt` seconds of game time since the last one.
    void Act(float dt);

    // GeneratorID -> game seconds of its unlock (rooms unlocked before the run start at 0).
    const std::map<int, double>& unlockSeconds() const { return unlockSeconds_; }
    // Rooms unlocked by this player, in order.
    const std::vector<int>& unlockOrder() const { return unlockOrder_; }

private:
    void RecordUnlocks();
    void FollowStepButton();
    void HandleBarriers();
    void HandleGuards();
    void HandleUprising(float dt);
    // Posts the guard that holds `top` best against the offered uprising; whether to accept.
    bool DefendTopRoom(RoomInfo& top);
    void OpenChests();
    bool BuyBest();
    bool Execute(const play_rules::Purchase& c);
    void EnsureShownWorld(int worldID);

    Options options_;
    std::map<int, double> unlockSeconds_;
    std::vector<int> unlockOrder_;
    float tapDebt_ = 0.f;
    double lastChestSet_ = 0.0;
    bool initialised_ = false;
};

}  // namespace warden
