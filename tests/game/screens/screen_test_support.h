#pragma once
// A prison with guards and uprisings, the shipped window templates and the interface root,
// for tests that drive the game's windows through their buttons as a player would.
#include "../guards/guard_test_support.h"

#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "framework/ui_root_two_d.h"
#include "framework/window_mgr.h"

#include <string>

namespace warden::testing {

class ScreenTest : public GuardTest {
protected:
    void SetUp() override {
        GuardTest::SetUp();
        engine::UiInput::Instance().Reset();
        engine::UiInput::Instance().SetScreenSize({540.f, 960.f});
        ASSERT_NE(UIRootTwoD::EnsureCreated(), nullptr);
    }
    void TearDown() override {
        engine::UiInput::Instance().Reset();
        GuardTest::TearDown();
    }

    // A tap at the centre of the button, through the same hit test as a player's finger.
    static bool Tap(engine::Button* button) { return button && engine::UiInput::Instance().Tap(*button); }
    static bool IsOpen(const std::string& window) { return WindowMgr::Instance().IsOpen(window); }
    static bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }
    template <typename C>
    static bool Shown(const C* component) {
        return component && component->gameObject().activeInHierarchy();
    }
    // Lets open and close animations finish (game frames, so the models step too).
    void Settle() { RunGame(0.5f, 0.05f); }
};

}  // namespace warden::testing
