/*
 * Binds the two buttons of the rating prompt and closes the window on either tap, after calling
 * RateMgr if the answer was yes.
 */
#include "screens/rate_window.h"

#include "engine/ui/button.h"
#include "framework/rate_mgr.h"
#include "framework/view_bindings.h"

namespace warden {

std::span<const ViewBinding> RateWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&RateWindow::btnYes_>(kBtnYesPath),
        BindPath<&RateWindow::btnNo_>(kBtnNoPath),
    };
    return kBindings;
}

void RateWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_RateWindow", Bindings());
    // A button that was not bound stays null and gets no listener; the other one still works.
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
    // The listener stays on the button after closing, so hasOpen is what rejects a late tap.
    if (!hasOpen) return;
    CloseWindow();
}

}  // namespace warden
