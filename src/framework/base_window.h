#pragma once
// Base of every window. It fixes the order of the window's hooks, plays the open and close
// animations its WindowInfo asks for (on unscaled time, so they play whatever the game's
// time scale), and adds the optional backdrop "EmptyClose" that closes the window when the
// player taps outside its content.
//
// A concrete window derives from BaseWindowWrapper<T>, is registered for templates with
// RegisterWindow<T>() and lives in the template "ui/Win_" + its class name.
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween.h"
#include "framework/window_info.h"
#include "framework/window_mgr.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace warden {

class MaskItemView;

class BaseWindow : public engine::Component {
public:
    // The backdrop created when closeOnEmpty is set (first child of the window).
    engine::GameObject* emptyClose = nullptr;
    // The mask currently behind this window, or nullptr.
    MaskItemView* mask = nullptr;
    // True from the moment the window starts opening until it starts closing.
    bool hasOpen = false;
    // The running open or close tween (empty when none runs).
    engine::TweenHandle tweener;
    // Group alpha of the whole window, taken or added at creation.
    engine::CanvasGroup* canvasGroup = nullptr;

    // The window's settings; looked up once (a template without one gets the defaults).
    WindowInfo* windowInfo();

    // The hooks, in slot order. The base versions do nothing, except OnClose (releases the
    // mask and hides the window; overrides call it) and CloseWindow (asks the manager to
    // close this window).
    virtual void InitCtrl() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void CloseWindow();
    // The back key reached this window while it was the top one: closes it. A window whose
    // closing would drop something the player is owed overrides it.
    virtual void OnBackKey() { CloseWindow(); }

    // The class name the window was created under (what CloseWindow closes).
    const std::string& windowName() const { return windowName_; }

    // Manager side ------------------------------------------------------------------------
    void SetWindowName(std::string name) { windowName_ = std::move(name); }
    // The creation step (backdrop, InitCtrl, canvas group); runs once, from Awake or from
    // the manager for a template stored inactive.
    void RunCreationStep();
    bool created() const { return created_; }
    // Kill any running window tween without completing it, then play the animation.
    void StartOpenAnimation();
    void StartCloseAnimation();

    void Awake() override { RunCreationStep(); }
    void OnDestroy() override;
    ~BaseWindow() override;

private:
    void KillTweens();
    void AddBackdrop();
    // Runs `handle` on unscaled time as the animation's tween; its completion clears
    // `tweener` and calls OnOpen (opening) or OnClose (closing).
    void Track(engine::TweenHandle handle, bool opening);

    WindowInfo* m_windowInfo = nullptr;
    // The alpha half of ScaleAndAlpha, killed together with `tweener`.
    engine::TweenHandle fadeTweener_;
    std::string windowName_;
    bool created_ = false;
};

// Generic base of the concrete windows: the one instance of T as T::Instance().
template <typename T>
class BaseWindowWrapper : public BaseWindow {
public:
    // The window of class T, created hidden on first use (never opened here); nullptr when
    // its template is missing or carries no T.
    static T* Instance() {
        if (key_ && key_->destroyed()) Reset();
        if (!instance_) {
            BaseWindow* window = WindowMgr::Instance().GetWindow(engine::TypeName<T>());
            instance_ = dynamic_cast<T*>(window);
            key_ = instance_ ? window : nullptr;
        }
        return instance_;
    }

    void OnDestroy() override {
        if (key_ == this) Reset();
        BaseWindow::OnDestroy();
    }
    ~BaseWindowWrapper() override {
        if (key_ == this) Reset();
    }

private:
    static void Reset() {
        instance_ = nullptr;
        key_ = nullptr;
    }
    static inline T* instance_ = nullptr;
    // The same object seen as its base, compared without touching the derived part.
    static inline const BaseWindow* key_ = nullptr;
};

// Makes T constructible from templates that name it ("type": "MainWindow").
template <typename T>
void RegisterWindow() {
    engine::ComponentRegistry::Instance().Register<T>(engine::TypeName<T>());
}

}  // namespace warden
