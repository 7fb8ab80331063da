#pragma once
// The screen that stays open over the prison for the whole game. Its group is not 0, so
// closing group 0 (the camera moving to a fight) leaves it open.
#include "framework/base_window.h"

namespace warden {

class MainWindow : public BaseWindowWrapper<MainWindow> {};

}  // namespace warden
