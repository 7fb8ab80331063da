#pragma once
// Counts what happened in a run from the bus (uprisings started, won and lost, and how each
// one went), for the headless report and the balance simulator.
#include "framework/msg_args.h"
#include "framework/singleton.h"

#include <vector>

namespace warden {

class RunStats : public Singleton<RunStats> {
public:
    // One settled uprising: its level, the world and place in the stack of the room attacked
    // first, whether the player won, the game time it started at and the game seconds from its
    // start to its settlement.
    struct UprisingResult {
        int level = 0;
        int world = 0;
        int room = 0;
        bool won = false;
        double startedAt = 0.0;
        double seconds = 0.0;
    };

    void Init();
    void Clear();

    int uprisingsStarted = 0;
    int uprisingsWon = 0;
    int uprisingsLost = 0;
    // In the order they were settled (an uprising broken off by a world change is left out).
    std::vector<UprisingResult> uprisingResults;

    void OnInitEnemyView(MsgArgs);
    void OnMoveToFightRoom(MsgArgs args);
    void OnSoldierWin(MsgArgs);
    void OnHideEnemyWinAnim(MsgArgs);

private:
    void Settle(bool won);
    bool running_ = false;
    bool roomKnown_ = false;
    UprisingResult current_;
};

}  // namespace warden
