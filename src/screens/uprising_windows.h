#pragma once
// The uprising windows: the offer with its fight button, the victory prize and the gold lost
// in a defeat. For now plain windows whose look lives in their templates; the director and
// the roster open and close them by name and keep what they would show (the prize in
// EnemyMgr, the defeat text in EnemyMgr::lastDefeatText).
#include "framework/base_window.h"

namespace warden {

class FightStartWindow : public BaseWindowWrapper<FightStartWindow> {};
class FightWinWindow : public BaseWindowWrapper<FightWinWindow> {};
class FightFailedWindow : public BaseWindowWrapper<FightFailedWindow> {};

}  // namespace warden
