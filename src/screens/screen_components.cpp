#include "screens/screen_components.h"

#include "screens/main_window.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"
#include "screens/rate_window.h"
#include "screens/soldier_data_window.h"
#include "screens/uprising_windows.h"

namespace warden {

void RegisterScreenComponents() {
    RegisterWindow<MainWindow>();
    RegisterWindow<OfflineWindow>();
    RegisterWindow<MsgTipWindow>();
    RegisterWindow<RateWindow>();
    RegisterWindow<SoldierDataWindow>();
    RegisterWindow<FightStartWindow>();
    RegisterWindow<FightWinWindow>();
    RegisterWindow<FightFailedWindow>();
}

}  // namespace warden
