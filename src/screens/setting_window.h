#pragma once
// The settings window: a window without content or behaviour of its own; no flow opens it.
#include "framework/base_window.h"

namespace warden {

class SettingWindow : public BaseWindowWrapper<SettingWindow> {};

}  // namespace warden
