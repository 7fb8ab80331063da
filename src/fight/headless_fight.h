#pragma once
// Stands in for the fight figures when no scene is shown (the balance simulator, headless
// tests): it sends the models the messages the guard and attacker views would send, with
// fixed walking times. Attackers walk to the room's living guard and strike it every AtkTime
// seconds, or walk through a room without one and hide; the guard's strikes land on the first
// attacker at it; escaping attackers reach the gate after a short run.
#include "framework/msg_args.h"

#include <vector>

namespace warden {

class EnemyInfo;

class HeadlessFight {
public:
    struct Timing {
        float walkToGuard = 2.f;
        float walkToExit = 2.5f;
        float escapeRun = 3.f;
    };

    HeadlessFight();
    explicit HeadlessFight(Timing timing);
    ~HeadlessFight();
    HeadlessFight(const HeadlessFight&) = delete;
    HeadlessFight& operator=(const HeadlessFight&) = delete;

    // Advances the figures by `dt` seconds of game time.
    void Update(float dt);

    void OnInitEnemyView(MsgArgs);
    void OnResetEnemyPos(MsgArgs args);
    void OnSetEnemyWinAnim(MsgArgs args);
    void OnTrySoldierHit(MsgArgs args);
    void OnClearAllEnemyView(MsgArgs);

private:
    struct Figure {
        EnemyInfo* info = nullptr;
        float walk = 0.f;
        float strike = 0.f;
        bool escaping = false;
    };
    Figure* FigureOf(const EnemyInfo* info);

    Timing timing_;
    std::vector<Figure> figures_;
};

}  // namespace warden
