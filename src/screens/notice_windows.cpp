/*
 * Connects PlayerNotices to the windows: tip texts go to MsgTipWindow, offline earnings open
 * OfflineWindow.
 */
#include "screens/notice_windows.h"

#include "framework/player_notices.h"
#include "framework/window_mgr.h"
#include "screens/msg_tip_window.h"
#include "screens/offline_window.h"

namespace warden {

void InstallNoticeWindows() {
    PlayerNotices::SetTipHandler([](std::string_view text) { MsgTipWindow::ShowTip(text); });
    PlayerNotices::SetOfflineEarningsHandler([](std::int64_t seconds, double gold) {
        WindowMgr::Instance().OpenWindow<OfflineWindow>();
        if (gold > 0) {
            // SetData needs the window object, so it is fetched after OpenWindow and skipped if
            // there is none.
            if (OfflineWindow* window = OfflineWindow::Instance()) window->SetData(seconds, gold);
        }
    });
}

}  // namespace warden
