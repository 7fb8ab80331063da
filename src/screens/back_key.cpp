/*
 * Offers the back action to the advertisement overlay, then to the window manager, and reports
 * false when neither of them takes it.
 */
#include "screens/back_key.h"

#include "engine/core/type_name.h"
#include "framework/window_mgr.h"
#include "screens/ad_overlay_view.h"
#include "screens/main_window.h"

namespace warden {

bool PressBackKey() {
    if (AdOverlayView* overlay = AdOverlayView::Instance(); overlay && overlay->OnBack()) return true;
    if (!WindowMgr::HasInstance()) return false;
    return WindowMgr::Instance().CloseTopWindow(engine::TypeName<MainWindow>());
}

}  // namespace warden
