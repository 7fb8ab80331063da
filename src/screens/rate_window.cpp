/*
 * Looks up both buttons and wires them so that a tap on either closes the window, with the yes
 * button calling RateMgr first.
 */
#include "screens/rate_window.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/rate_mgr.h"
#include "framework/util.h"

namespace warden {

// A missing button is logged and returned as null; InitCtrl then skips its listener, and the other
// button still works.
engine::Button* RateWindow::FindButton(const char* path) {
    auto* button = Util::GetChildControl<engine::Button>(&gameObject(), path);
    if (!button) engine::Log::Error(std::string("RateWindow: no button at ") + path);
    return button;
}

void RateWindow::InitCtrl() {
    btnYes_ = FindButton(kBtnYesPath);
    btnNo_ = FindButton(kBtnNoPath);
    if (btnYes_) btnYes_->AddListener([this] { OnBtnYesClick(); });
    if (btnNo_) btnNo_->AddListener([this] { OnBtnNoClick(); });
}

void RateWindow::OnBtnYesClick() {
    // A second tap while the window is closing asks nothing more.
    if (!hasOpen) return;
    RateMgr::Instance().ShowRate();
    CloseWindow();
}

void RateWindow::OnBtnNoClick() {
    if (!hasOpen) return;
    CloseWindow();
}

}  // namespace warden
