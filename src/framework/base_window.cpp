/*
 * Carries a window through creation, opening, closing and destruction. Both animation starters
 * first make sure the creation step has run, then kill any tween still playing and start the one
 * the WindowInfo names; that tween's completion calls OnOpen or OnClose, while the cases without a
 * tween call the hook directly. A killed tween does not complete, so an opening cut short by a
 * close does not reach OnOpen. Teardown takes the window off the manager if the manager still
 * exists.
 */
#include "framework/base_window.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/local_asset_mgr.h"
#include "framework/mask_item_view.h"

namespace warden {

// The fallback component is cached like a found one, so the warning is logged once per window and
// later calls skip the lookup.
WindowInfo* BaseWindow::windowInfo() {
    if (!m_windowInfo) {
        m_windowInfo = gameObject().GetComponent<WindowInfo>();
        if (!m_windowInfo) {
            engine::Log::Warning("window " + gameObject().name() + " has no WindowInfo; the defaults apply");
            m_windowInfo = gameObject().AddComponent<WindowInfo>();
        }
    }
    return m_windowInfo;
}

void BaseWindow::OnClose() {
    if (mask) {
        mask->ClearData();
        // ClearData hides the mask but leaves the object alive; dropping the pointer keeps a
        // second OnClose from clearing it again.
        mask = nullptr;
    }
    gameObject().SetActive(false);
}

void BaseWindow::CloseWindow() {
    // The kept name itself, not a copy of it: windows close all through play.
    if (!windowName_.empty()) {
        WindowMgr::Instance().CloseWindow(windowName_);
        return;
    }
    // A window that was given no name falls back on its dynamic type: typeid on a polymorphic
    // object yields the concrete class, not BaseWindow.
    WindowMgr::Instance().CloseWindow(engine::DemangledName(typeid(*this)));
}

void BaseWindow::RunCreationStep() {
    if (created_) return;
    // Set before the work, so that a call coming back in from InitCtrl returns at once instead of
    // running the hook twice.
    created_ = true;
    if (windowInfo()->closeOnEmpty && !emptyClose) AddBackdrop();
    InitCtrl();
    // Looked up after InitCtrl, so a group added by that hook is reused; InitCtrl itself cannot
    // count on canvasGroup being set.
    canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
}

void BaseWindow::AddBackdrop() {
    constexpr std::string_view kName = "WindowClose";
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_UIPrefab(kName);
    if (!tpl) return;
    engine::GameObject* go = engine::Prefab::Instantiate(tpl, LocalAssetMgr::UiPrefabPath(kName), &transform());
    if (!go) return;
    go->setLayer(gameObject().layer());
    go->setName("EmptyClose");
    go->transform().SetAsFirstSibling();  // drawn behind all of the window's content
    auto* button = go->GetComponentInChildren<engine::Button>(true);
    if (button) {
        button->RemoveAllListeners();
        button->AddListener([this] { CloseWindow(); });
    }
    emptyClose = go;
}

void BaseWindow::KillTweens() {
    tweener.Kill(false);
    fadeTweener_.Kill(false);
    tweener = {};
    fadeTweener_ = {};
}

void BaseWindow::Track(engine::TweenHandle handle, bool opening) {
    handle.SetUpdate(true).OnComplete([this, opening] {
        // Cleared before the hook, because the hook may start the next animation: clearing
        // afterwards would wipe the new tween's handle, and KillTweens could no longer stop it.
        tweener = {};
        if (opening)
            OnOpen();
        else
            OnClose();
    });
    tweener = handle;
}

void BaseWindow::StartOpenAnimation() {
    RunCreationStep();
    KillTweens();
    const WindowInfo& info = *windowInfo();
    engine::Transform& t = transform();
    switch (info.openAnimType) {
        case OpenAnimType::Position:
            t.setLocalPosition(info.defaultPos);
            Track(engine::tween::LocalMove(t, info.openPos, info.animTime), true);
            return;
        case OpenAnimType::Scale:
            t.setLocalScale(engine::Vec3::Zero());
            Track(engine::tween::Scale(t, 1.f, info.animTime), true);
            return;
        case OpenAnimType::Alpha:
            canvasGroup->alpha = 0.f;
            Track(engine::tween::Fade(*canvasGroup, 1.f, info.animTime), true);
            return;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup->alpha = 0.f;
            t.setLocalScale(engine::Vec3::Zero());
            // Only the scale tween goes through Track, so the hook is called once although two
            // tweens run.
            fadeTweener_ = engine::tween::Fade(*canvasGroup, 1.f, info.animTime);
            fadeTweener_.SetUpdate(true);
            Track(engine::tween::Scale(t, 1.f, info.animTime), true);
            return;
        case OpenAnimType::Custom:
            OnOpen();
            engine::Log::Error("未实现");
            return;
        case OpenAnimType::None:
            break;
    }
    // None, and any value a template got wrong: open at once rather than never.
    OnOpen();
}

void BaseWindow::StartCloseAnimation() {
    RunCreationStep();
    KillTweens();
    const WindowInfo& info = *windowInfo();
    engine::Transform& t = transform();
    switch (info.closeAnimType) {
        case OpenAnimType::Position:
            t.setLocalPosition(info.openPos);
            Track(engine::tween::LocalMove(t, info.defaultPos, info.animTime), false);
            return;
        case OpenAnimType::Scale:
            // Starts from the current scale: an opening stopped at 0.4 shrinks from 0.4 to 0,
            // whereas the Position case first jumps to openPos.
            Track(engine::tween::Scale(t, 0.f, info.animTime), false);
            return;
        case OpenAnimType::Alpha:
            Track(engine::tween::Fade(*canvasGroup, 0.f, info.animTime), false);
            return;
        case OpenAnimType::ScaleAndAlpha:
            fadeTweener_ = engine::tween::Fade(*canvasGroup, 0.f, info.animTime);
            fadeTweener_.SetUpdate(true);
            Track(engine::tween::Scale(t, 0.f, info.animTime), false);
            return;
        case OpenAnimType::Custom:
            OnClose();
            engine::Log::Error("未实现");
            return;
        case OpenAnimType::None:
            break;
    }
    // None, and any value a template got wrong: close at once rather than never.
    OnClose();
}

void BaseWindow::OnDestroy() {
    KillTweens();
    // The mask belongs to the manager, which may already be gone during a tear-down.
    mask = nullptr;
    if (WindowMgr::HasInstance()) WindowMgr::Instance().Forget(this);
}

// Covers a window deleted without OnDestroy; if that has run, this is a second call for the same
// pointer, so Forget must accept a window it no longer knows.
BaseWindow::~BaseWindow() {
    if (WindowMgr::HasInstance()) WindowMgr::Instance().Forget(this);
}

}  // namespace warden
