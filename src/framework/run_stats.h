#pragma once
// Counts what happened in a run from the bus (uprisings started, won and lost), for the
// headless report and the balance simulator.
#include "framework/msg_args.h"
#include "framework/singleton.h"

namespace warden {

class RunStats : public Singleton<RunStats> {
public:
    void Init();
    void Clear();

    int uprisingsStarted = 0;
    int uprisingsWon = 0;
    int uprisingsLost = 0;

    void OnInitEnemyView(MsgArgs);
    void OnSoldierWin(MsgArgs);
    void OnHideEnemyWinAnim(MsgArgs);
};

}  // namespace warden
