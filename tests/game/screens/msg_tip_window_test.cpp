/*
 * Checks the life of the tip popup against the game clock: ShowTip opens it, its animator goes
 * from Show to Close, and the window goes away half a second after that. The close begins by
 * itself after 1.5 s or earlier on a tap. Each test moves time with Advance, whose steps add up,
 * and reads the one shared window through two small helpers. Because the window is shared, the
 * later tests also check what a second tip inherits: the running timer while the first is open,
 * and a fresh timer and full opacity once it has closed.
 */
#include "../game_test_fixture.h"

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_input.h"
#include "framework/window_mgr.h"
#include "screens/msg_tip_window.h"
#include "screens/screen_components.h"

namespace warden::testing {
namespace {

class MsgTipWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterScreenComponents();
    }
    static bool Open() { return WindowMgr::Instance().IsOpen("MsgTipWindow"); }
    // Dereferences the instance unchecked, so a tip must have been shown before. It is also used
    // after a close, which relies on the instance outliving it.
    static MsgTipWindow& Tip() { return *MsgTipWindow::Instance(); }
};

TEST_F(MsgTipWindowTest, TipLeftAloneClosesTwoSecondsAfterOpening) {
    MsgTipWindow::ShowTip("Not enough cash");
    ASSERT_TRUE(Open());
    EXPECT_EQ(Tip().txtTitle->text, "Not enough cash");
    Advance(1.45f);
    EXPECT_EQ(Tip().m_anim->currentState(), "Show");
    Advance(0.1f);  // 1.5 s shown: the close state plays
    EXPECT_EQ(Tip().m_anim->currentState(), "Close");
    // Now 1.95 s after opening, just inside 1.5 s shown plus 0.5 s closing; the next step makes it
    // 2.05 s.
    Advance(0.4f);
    EXPECT_TRUE(Open());
    Advance(0.1f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Tip().coDelay);
}

TEST_F(MsgTipWindowTest, TapClosesHalfASecondLater) {
    MsgTipWindow::ShowTip("Not enough cash");
    // Calls the button directly, without a hit test; the tap cuts the 1.5 s wait short and starts
    // the close at once.
    Tip().btnClose->Click();
    Advance(0.05f);
    EXPECT_EQ(Tip().m_anim->currentState(), "Close");
    Tip().btnClose->Click();  // no effect while the close runs
    Advance(0.45f);
    EXPECT_TRUE(Open());
    Advance(0.1f);
    EXPECT_FALSE(Open());
}

TEST_F(MsgTipWindowTest, TipShownAgainWhileOpenTakesTheTextButKeepsItsTimer) {
    MsgTipWindow::ShowTip("Not enough cash");
    Advance(1.f);
    MsgTipWindow::ShowTip("Level {0} needs {1} gold", {12, "4.5K"});
    EXPECT_EQ(Tip().txtTitle->text, "Level 12 needs 4.5K gold");
    // Had the second tip restarted the timer, the window would last until 3 s; it is gone at 2.1 s
    // instead.
    Advance(0.9f);  // 1.9 s after the first tip
    EXPECT_TRUE(Open());
    Advance(0.2f);
    EXPECT_FALSE(Open());
    MsgTipWindow::ShowTip("Not enough cash");  // a new tip starts a new timer
    Advance(1.9f);
    EXPECT_TRUE(Open());
}

TEST_F(MsgTipWindowTest, ClosedFromOutsideTheNextTipGetsItsFullTime) {
    MsgTipWindow::ShowTip("Not enough cash");
    // The close delay is 0.1 s old here with 0.4 s left, so if it survived it would shut the next
    // tip within the 1 s waited below.
    Advance(1.6f);  // close delay running
    WindowMgr::Instance().CloseGroupWindow(0);
    EXPECT_FALSE(Open());
    MsgTipWindow::ShowTip("Not enough cash");
    Advance(1.f);
    EXPECT_TRUE(Open());  // the earlier delay was cancelled with the window
}

TEST_F(MsgTipWindowTest, ATapAnywhereFadesTheTipOutAndTheNextTipShowsInFull) {
    // The input object is shared between tests, so it is reset before and after the tap.
    engine::UiInput::Instance().Reset();
    MsgTipWindow::ShowTip("Not enough cash");
    Advance(0.25f);  // opened
    EXPECT_FLOAT_EQ(Tip().canvasGroup->alpha, 1.f);
    ASSERT_TRUE(engine::UiInput::Instance().Tap(*Tip().btnClose));  // the whole screen is the button
    Advance(0.3f);
    EXPECT_EQ(Tip().m_anim->currentState(), "Close");
    EXPECT_GT(Tip().canvasGroup->alpha, 0.f);
    EXPECT_LT(Tip().canvasGroup->alpha, 1.f);
    Advance(0.3f);
    EXPECT_FALSE(Open());
    // The fade lowered the alpha of the same canvas group, so opening has to bring it back to 1.
    MsgTipWindow::ShowTip("Not enough cash");
    Advance(0.25f);
    EXPECT_FLOAT_EQ(Tip().canvasGroup->alpha, 1.f);
    EXPECT_EQ(Tip().m_anim->currentState(), "Show");
    engine::UiInput::Instance().Reset();
}

}  // namespace
}  // namespace warden::testing
