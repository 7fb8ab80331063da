/*
 * Opens the rating window through the same message as the game and answers it with yes or no. The
 * store prompt is replaced by a counter, and the log and the window manager show the rest of the
 * outcome. Opening and closing are animated, so game time is advanced before a result is checked.
 */
#include "screens/rate_window.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "framework/rate_mgr.h"
#include "framework/send.h"
#include "framework/ui_root_two_d.h"
#include "framework/window_mgr.h"
#include "game/game_test_fixture.h"

namespace warden::testing {
namespace {

// Named after the unit under test (warden::RateWindow).
class RateWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterWindow<warden::RateWindow>();
        // The input is shared by all tests, so it is reset before and after each one.
        engine::UiInput::Instance().Reset();
        ASSERT_NE(UIRootTwoD::EnsureCreated(), nullptr);
        RateMgr::Instance().Init();
        // Set after Init, so the counter is the prompt in force. It captures the fixture and is
        // valid only as long as the fixture lives.
        RateMgr::Instance().platformPrompt = [this] { ++prompts; };
    }
    void TearDown() override {
        engine::UiInput::Instance().Reset();
        GameTest::TearDown();
    }
    // The rating flow as the room unlock starts it, with the open animation played.
    warden::RateWindow* OpenByMessage() {
        // The window must be registered by now, as the message names only the flow. Callers check
        // the returned pointer before they use it.
        Send::SendMsg(SendType::ShowRate);
        Advance(0.5f);
        return warden::RateWindow::Instance();
    }
    static bool IsOpen() { return WindowMgr::Instance().IsOpen("RateWindow"); }

    int prompts = 0;
};

TEST_F(RateWindow, YesAsksForTheStorePromptLogsAndCloses) {
    warden::RateWindow* w = OpenByMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(IsOpen());
    ASSERT_NE(w->btnYes(), nullptr);
    engine::LogCapture cap;
    EXPECT_TRUE(engine::UiInput::Instance().Tap(*w->btnYes()));
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Info, "Show Rate"));
    // Clicks the button directly, without going through the input. No time has passed, so the
    // window is still closing and must ignore it.
    w->btnYes()->Click();  // a second tap while it closes
    EXPECT_EQ(prompts, 1);
    Advance(0.5f);
    EXPECT_FALSE(IsOpen());
}

TEST_F(RateWindow, NoClosesWithoutAPrompt) {
    warden::RateWindow* w = OpenByMessage();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->btnNo(), nullptr);
    engine::LogCapture cap;
    EXPECT_TRUE(engine::UiInput::Instance().Tap(*w->btnNo()));
    Advance(0.5f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(prompts, 0);
    EXPECT_FALSE(cap.Contains(engine::LogLevel::Info, "Show Rate"));

    // Offered again at the next ShowRate.
    OpenByMessage();
    // Saying no is not remembered as a refusal: the same message opens the window again.
    EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace warden::testing
