/*
 * Moves the game between states by recording the change, closing the windows of every group and
 * opening the one for the new state.
 */
#include "boot/game_state_mgr.h"

#include "economy/battle_mgr.h"
#include "framework/window_mgr.h"
#include "screens/main_window.h"
#include "screens/plain_windows.h"

#include <string>

namespace warden {

void GameStateMgr::SwitchState(GameState state) {
    // Also refuses None on a fresh manager, as curState starts there.
    if (state == curState) {
        engine::Log::Error("The Same State, Please Check Code");
        return;
    }
    // Both fields are set before any window closes or opens, so code run by those calls already
    // sees the new state.
    preState = curState;
    curState = state;
    for (int group = 0; group < kGameStateCount; ++group) WindowMgr::Instance().CloseGroupWindow(group);
    switch (state) {
        case GameState::Loading: WindowMgr::Instance().OpenWindow<LoadingWindow>(); break;
        case GameState::Main:
            WindowMgr::Instance().OpenWindow<MainWindow>();
            // The battle starts only after the main window has been asked to open.
            BattleMgr::Instance().StartBattle();
            break;
        case GameState::Battle: WindowMgr::Instance().OpenWindow<BattleWindow>(); break;
        case GameState::GameOver: WindowMgr::Instance().OpenWindow<GameOverWindow>(); break;
        case GameState::None: break;
        default:
            // An enumeration value without a name shows as its number.
            engine::Log::Error("Undefined:" + std::to_string(static_cast<int>(state)));
            break;
    }
}

}  // namespace warden
