#include "screens/screen_components.h"

#include "screens/main_window.h"

namespace warden {

void RegisterScreenComponents() { RegisterWindow<MainWindow>(); }

}  // namespace warden
