/*
 * Shows short tips in one shared window that closes itself. ShowTip sets the text and opens the
 * window, Update counts up to closeTime, then starts the closing animation and schedules
 * CloseWindow for its end. A set coDelay marks that closing phase, in which Update and the close
 * button do nothing more.
 */
#include "screens/msg_tip_window.h"

#include "engine/anim/animator.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/co_delegator.h"
#include "framework/util.h"
#include "framework/view_bindings.h"

#include <string>

namespace warden {

void MsgTipWindow::ShowTip(std::string_view str, std::initializer_list<engine::FormatArg> objs) {
    MsgTipWindow* tip = Instance();
    if (!tip) {
        engine::Log::Error("MsgTipWindow is missing; tip not shown: " + std::string(str));
        return;
    }
    if (tip->txtTitle) tip->txtTitle->setText(engine::FormatComposite(str, objs));
    if (tip->hasOpen) return;
    tip->curTime = 0.f;
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

std::span<const ViewBinding> MsgTipWindow::Bindings() {
    static constexpr ViewBinding kBindings[] = {
        BindPath<&MsgTipWindow::txtTitle>("Root/imgBG/txtTitle"),
        BindPath<&MsgTipWindow::m_anim>("Root/imgBG"),
        BindPath<&MsgTipWindow::btnClose>("Root/btnClose"),
    };
    return kBindings;
}

void MsgTipWindow::InitCtrl() {
    Bind(this, &gameObject(), "ui/Win_MsgTipWindow", Bindings());
    if (btnClose) btnClose->AddListener([this] { OnBtnCloseClick(); });
}

void MsgTipWindow::Update() {
    if (coDelay) return;
    curTime += engine::Time::deltaTime();
    if (curTime < closeTime) return;
    curTime = 0.f;
    if (m_anim) m_anim->SetTrigger("Close");
    if (canvasGroup) fade_ = engine::tween::Fade(*canvasGroup, 0.f, kCloseAnimTime);
    coDelay = CoDelegator::Instance().Delay(kCloseAnimTime, [this] {
        // Cleared before closing, so that OnClose does not try to stop the very coroutine that is
        // running this.
        coDelay = {};
        CloseWindow();
    });
}

void MsgTipWindow::OnBtnCloseClick() {
    // Moves the timer to its limit instead of closing directly, so the next Update plays the same
    // closing animation as a tip that ran out.
    if (!coDelay) curTime = closeTime;
}

void MsgTipWindow::OnClose() {
    // Closed some other way (a whole group closing): the pending close must not hit the
    // next tip.
    if (coDelay) {
        CoDelegator::Instance().StopCoroutineEx(coDelay);
        coDelay = {};
    }
    fade_.Kill();
    BaseWindow::OnClose();
}

}  // namespace warden
