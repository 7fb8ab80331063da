#pragma once
// The short message that tells the player why an action was refused ("Not enough cash").
// It stays 1.5 s, then plays its "Close" state for 0.5 s and closes; a tap on it starts the
// close at once.
#include "engine/core/dotnet_format.h"
#include "engine/routines/routine_runner.h"
#include "engine/tween/tween.h"
#include "framework/base_window.h"
#include "framework/view_bindings.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace warden {

class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow> {
public:
    // Shows `str` with its placeholders ({0}, {1}, ...) filled from `objs`. A tip already
    // open only takes the new text; its timer runs on.
    static void ShowTip(std::string_view str, std::initializer_list<engine::FormatArg> objs = {});

    void InitCtrl() override;
    // The template paths InitCtrl binds (in "ui/Win_MsgTipWindow").
    static std::span<const ViewBinding> Bindings();
    void OnClose() override;
    void Update() override;
    void OnBtnCloseClick();

    engine::Text* txtTitle = nullptr;
    engine::Animator* m_anim = nullptr;
    engine::Button* btnClose = nullptr;
    float curTime = 0.f;
    float closeTime = 1.5f;
    // The running close delay (empty when none runs).
    engine::RoutineHandle coDelay;

private:
    static constexpr float kCloseAnimTime = 0.5f;
    // The fade that plays with the "Close" state.
    engine::TweenHandle fade_;
};

}  // namespace warden
