#pragma once
// The windows of the game states Loading, Battle and GameOver: plain windows whose look
// lives entirely in their templates.
#include "framework/base_window.h"

namespace warden {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {};
class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};

}  // namespace warden
