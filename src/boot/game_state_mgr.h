#pragma once
// The game-state switch: closes every window group and opens the new state's window.
#include "framework/game_state.h"
#include "framework/singleton.h"

namespace warden {

class GameStateMgr : public Singleton<GameStateMgr> {
public:
    void Init() {}
    void Clear() {}
    void SwitchState(GameState state);

    GameState curState = GameState::None;
    GameState preState = GameState::None;
};

}  // namespace warden
