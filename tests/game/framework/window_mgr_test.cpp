/*
 * Drives the window manager by window name and compares the hooks the probe windows log, their
 * place in the scene and the manager's lists. The first request for a name creates the window and
 * keeps it in allList, and later requests reuse it. Opening adds the name to openList and to the
 * history, while closing takes it out of openList alone. Modal windows also borrow a mask from
 * maskItemViewList and give it back on closing.
 */
#include "framework/window_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "framework/mask_item_view.h"
#include "framework/ui_root_two_d.h"
#include "game/framework/window_test_support.h"

namespace warden::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using Hooks = std::vector<std::string>;

// Named after the unit under test; the manager itself is reached through Mgr().
class WindowMgr : public WindowTest {};

// Dereferences the root and its canvas without a check, so it may be called only once the UI root
// exists.
engine::Transform& LayerOf(WindowType type) { return UIRootTwoD::Instance()->CanvasOf(type)->transform(); }

TEST_F(WindowMgr, OpeningCreatesTheWindowOnItsLayerAndRunsTheHooksInOrder) {
    LogCapture cap;
    Mgr().OpenWindow("ProbeZero");
    BaseWindow* w = Window("ProbeZero");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().name(), "Win_ProbeZero");
    EXPECT_EQ(w->transform().parent(), &LayerOf(WindowType::Normal));
    EXPECT_TRUE(w->gameObject().activeInHierarchy());
    EXPECT_TRUE(w->hasOpen);
    EXPECT_NE(w->canvasGroup, nullptr);
    // InitCtrl belongs to creation and the other three to opening. OnOpen is already logged
    // although no time was advanced, so this window opens within the call.
    EXPECT_EQ(HooksOf("ProbeZero"), (Hooks{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen"}));
    EXPECT_TRUE(Mgr().IsOpen("ProbeZero"));
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);

    // Opening again is a silent no-op: nothing refreshed, nothing reordered.
    Mgr().OpenWindow("ProbeZero");
    EXPECT_EQ(HooksOf("ProbeZero"), (Hooks{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen"}));
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"ProbeZero"}));
    EXPECT_EQ(Mgr().OpenedHistory(), (std::vector<std::string>{"ProbeZero"}));

    Mgr().CloseWindow("ProbeZero");
    EXPECT_EQ(HooksOf("ProbeZero"),
              (Hooks{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg", "OnPreClose", "OnClose"}));
    // Closing hides the window without destroying it, so w can still be used here and by a later
    // opening.
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_TRUE(Mgr().openList.empty());
    // Closing a closed window is a silent no-op.
    Mgr().CloseWindow("ProbeZero");
    EXPECT_EQ(HooksOf("ProbeZero").size(), 7u);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(WindowMgr, LaterOpenedWindowsAreDrawnAboveEarlierOnesOfTheirLayer) {
    Mgr().OpenWindow("ProbeA");
    Mgr().OpenWindow("ProbeZero");
    EXPECT_LT(Window("ProbeA")->transform().GetSiblingIndex(), Window("ProbeZero")->transform().GetSiblingIndex());
    Mgr().CloseWindow("ProbeA");
    // ProbeA closes with a 0.2 s animation, so 0.3 s lets it finish before the window is opened
    // again.
    Advance(0.3f);
    Mgr().OpenWindow("ProbeA");
    EXPECT_GT(Window("ProbeA")->transform().GetSiblingIndex(), Window("ProbeZero")->transform().GetSiblingIndex());
    // The history keeps every opening in order, repeats included, and closing removes nothing from
    // it.
    EXPECT_EQ(Mgr().OpenedHistory(), (std::vector<std::string>{"ProbeA", "ProbeZero", "ProbeA"}));
}

TEST_F(WindowMgr, OpeningAGroupWindowClosesTheOthersOfItsGroupFirst) {
    Mgr().OpenWindow("ProbeA");  // group 2, closes with a 0.2 s scale
    Mgr().OpenWindow("ProbeZero");
    // Cleared so that the next comparison sees only the hooks caused by opening ProbeB.
    HookLog().clear();

    Mgr().OpenWindow("ProbeB");  // group 2: created, then A starts closing, then B opens
    // ProbeA:OnClose is absent because that hook waits for the end of the animation, while
    // ClearMsg and OnPreClose run at once.
    EXPECT_EQ(HookLog(), (Hooks{"ProbeB:InitCtrl", "ProbeA:ClearMsg", "ProbeA:OnPreClose", "ProbeB:OnPreOpen",
                                "ProbeB:InitMsg", "ProbeB:OnOpen"}));
    BaseWindow* a = Window("ProbeA");
    // A window counts as closed as soon as closing starts: hasOpen and openList change now, but
    // the object stays active until the animation ends. Advancing 0.25 s passes the 0.2 s it
    // needs.
    EXPECT_FALSE(a->hasOpen);
    EXPECT_TRUE(a->gameObject().activeSelf()) << "still playing its close animation";
    EXPECT_EQ(Mgr().openList, (std::vector<std::string>{"ProbeZero", "ProbeB"}));
    Advance(0.25f);
    EXPECT_EQ(HookCount("ProbeA:OnClose"), 1);
    EXPECT_FALSE(a->gameObject().activeSelf());

    // Group 0 closes nothing when opening, but is an ordinary group when closing by group.
    Mgr().CloseWindow("ProbeZero");
    Mgr().OpenWindow("ProbeZero");
    EXPECT_TRUE(Mgr().IsOpen("ProbeB"));
    Mgr().CloseGroupWindow(0);
    EXPECT_FALSE(Mgr().IsOpen("ProbeZero"));
    EXPECT_TRUE(Mgr().IsOpen("ProbeB"));
    Mgr().CloseGroupWindow(2);
    EXPECT_FALSE(Mgr().IsOpen("ProbeB"));
    EXPECT_TRUE(Mgr().openList.empty());
}

TEST_F(WindowMgr, ClosingANeverOpenedWindowCreatesItHiddenAndNothingElse) {
    LogCapture cap;
    // A close request by name first obtains the window, which creates it. As it was not open, none
    // of the close hooks run and the history stays empty.
    Mgr().CloseWindow("ProbeB");
    ASSERT_EQ(Mgr().allList.count("ProbeB"), 1u);
    BaseWindow* b = Mgr().allList["ProbeB"];
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->gameObject().activeSelf());
    EXPECT_FALSE(b->hasOpen);
    EXPECT_EQ(HooksOf("ProbeB"), (Hooks{"InitCtrl"}));
    EXPECT_TRUE(Mgr().openList.empty());
    EXPECT_TRUE(Mgr().OpenedHistory().empty());
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
    // Later requests reuse it.
    EXPECT_EQ(Window("ProbeB"), b);
}

TEST_F(WindowMgr, MissingTemplateOrComponentIsLoggedOnceAndNeverRetried) {
    LogCapture cap;
    Mgr().OpenWindow("ProbeMissing");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Failed UIPrb_Local from ui/Win_ProbeMissing"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "无法获得窗口ProbeMissing资源！"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "open window fail window is null ProbeMissing"));
    // The failure is stored as a null entry. Its presence is what stops a second load, so a null
    // value here means "tried and failed", not "not yet requested".
    ASSERT_EQ(Mgr().allList.count("ProbeMissing"), 1u);
    EXPECT_EQ(Mgr().allList["ProbeMissing"], nullptr);
    EXPECT_TRUE(Mgr().openList.empty());

    cap.Clear();
    Mgr().CloseWindow("ProbeMissing");
    // A close request for a failed window logs the same "open window fail" line as an open
    // request, and nothing about loading.
    EXPECT_EQ(cap.Entries().size(), 1u) << "no second load attempt";
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "open window fail window is null ProbeMissing"));

    cap.Clear();
    EXPECT_EQ(Window("ProbeNoScript"), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "预制上没有挂对应的脚本:ProbeNoScript"));
    // The template itself loads, but without the window component its object must not remain in
    // the scene.
    EXPECT_EQ(engine::Scene::Current().Find("Win_ProbeNoScript"), nullptr);
    EXPECT_EQ(Window("ProbeNoScript"), nullptr);
    // Covers both requests: the second finds the stored failure and adds no line.
    EXPECT_EQ(cap.Count(LogLevel::Error), 1);
}

TEST_F(WindowMgr, MasksSitDirectlyBehindTheirWindowAndAreReused) {
    // The lambda returns nothing because ASSERT_NE needs a void function, and a failed assertion
    // leaves only the lambda, not the test.
    auto expectMaskBehind = [](BaseWindow* w) {
        ASSERT_NE(w->mask, nullptr);
        engine::GameObject* m = w->mask->ItemGO;
        EXPECT_EQ(m->name(), "Mask");
        EXPECT_TRUE(m->activeSelf());
        EXPECT_EQ(w->mask->State, UIMaskState::Use);
        EXPECT_EQ(m->layer(), w->gameObject().layer());
        EXPECT_EQ(m->transform().parent(), w->transform().parent());
        // Children are drawn in sibling order, so an index exactly one lower puts the mask over
        // everything beneath its window and nothing between the two.
        EXPECT_EQ(m->transform().GetSiblingIndex() + 1, w->transform().GetSiblingIndex());
    };
    Mgr().OpenWindow("ProbeModal");
    Mgr().OpenWindow("ProbeModal2");
    BaseWindow* m1 = Window("ProbeModal");
    BaseWindow* m2 = Window("ProbeModal2");
    EXPECT_EQ(m1->transform().parent(), &LayerOf(WindowType::Modal));
    expectMaskBehind(m1);
    expectMaskBehind(m2);
    EXPECT_NE(m1->mask, m2->mask);
    // Two modal windows open together need a mask each, so the list grows to two.
    EXPECT_EQ(Mgr().maskItemViewList.size(), 2u);
    // Stacked: mask 1, window 1, mask 2, window 2.
    EXPECT_LT(m1->transform().GetSiblingIndex(), m2->mask->ItemGO->transform().GetSiblingIndex());

    MaskItemView* first = m1->mask;
    Mgr().CloseWindow("ProbeModal");
    EXPECT_EQ(m1->mask, nullptr);
    // A released mask stays in the list, hidden and in state None, which marks it as free for the
    // next modal window.
    EXPECT_EQ(first->State, UIMaskState::None);
    EXPECT_FALSE(first->ItemGO->activeSelf());

    Mgr().OpenWindow("ProbeModal");
    EXPECT_EQ(m1->mask, first) << "the freed mask is taken again";
    EXPECT_EQ(Mgr().maskItemViewList.size(), 2u);
    // Reopening moves the window to the top, and its mask has to move along. The other pair is
    // checked as well because moving siblings shifts the indexes.
    expectMaskBehind(m1);
    expectMaskBehind(m2);
}

TEST_F(WindowMgr, TappingTheBackdropClosesTheWindowLikeItsCloseButton) {
    Mgr().OpenWindow("ProbeModal");
    BaseWindow* w = Window("ProbeModal");
    ASSERT_NE(w->emptyClose, nullptr);
    EXPECT_EQ(w->emptyClose->name(), "EmptyClose");
    EXPECT_EQ(w->transform().GetChild(0), &w->emptyClose->transform()) << "drawn behind all content";
    EXPECT_EQ(w->emptyClose->layer(), w->gameObject().layer());
    auto* button = w->emptyClose->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    // One listener means one close request per tap.
    EXPECT_EQ(button->listenerCount(), 1);

    button->Click();
    EXPECT_FALSE(Mgr().IsOpen("ProbeModal"));
    EXPECT_FALSE(w->gameObject().activeSelf());
    // The hooks match an ordinary close, and OnClose has run before Click returns.
    EXPECT_EQ(HooksOf("ProbeModal"), (Hooks{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg", "OnPreClose",
                                             "OnClose"}));

    // The window's own close path ends the same way, and the backdrop is created only once.
    Mgr().OpenWindow("ProbeModal");
    w->CloseWindow();
    EXPECT_FALSE(Mgr().IsOpen("ProbeModal"));
    // One OnClose for each of the two open and close rounds.
    EXPECT_EQ(HookCount("ProbeModal:OnClose"), 2);
    // emptyClose can point to only one object, so the children are counted to find a backdrop
    // added again on reopening.
    int backdrops = 0;
    for (int i = 0; i < w->transform().childCount(); ++i)
        backdrops += w->transform().GetChild(i)->gameObject().name() == "EmptyClose";
    EXPECT_EQ(backdrops, 1);
}

TEST_F(WindowMgr, ATemplateStoredInactiveStillRunsItsCreationStep) {
    // Fetching a window creates it without opening it, so only InitCtrl is logged. The backdrop
    // and canvas group must be ready at this point even though the template is stored inactive.
    BaseWindow* w = Window("ProbeStoredInactive");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(HooksOf("ProbeStoredInactive"), (Hooks{"InitCtrl"}));
    EXPECT_NE(w->emptyClose, nullptr);
    EXPECT_NE(w->canvasGroup, nullptr);
    Mgr().OpenWindow("ProbeStoredInactive");
    EXPECT_TRUE(w->gameObject().activeInHierarchy());
    // Opening activates the object for the first time, which must not run the creation step again.
    EXPECT_EQ(HookCount("ProbeStoredInactive:InitCtrl"), 1);
}

TEST_F(WindowMgr, ShippedStateWindowsOpenFromTheirTemplates) {
    LogCapture cap;
    const char* names[] = {"LoadingWindow", "BattleWindow", "GameOverWindow"};
    for (const char* name : names) {
        // The windows are built and searched but not opened, so this covers their templates and
        // not their opening hooks.
        BaseWindow* w = Window(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_NE(w->transform().Find("Root/txtTitle"), nullptr) << name;
    }
    EXPECT_NE(Window("LoadingWindow")->transform().Find("Root/txtLoading"), nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 0);
}

TEST_F(WindowMgr, TheBackKeyClosesTheTopWindowOfTheHighestLayerPassingOverTipsAndTheExcepted) {
    // False means nothing was closed, which lets the caller treat the key as unused.
    EXPECT_FALSE(Mgr().CloseTopWindow("ProbeA")) << "nothing open";
    Mgr().OpenWindow("ProbeModal");
    Mgr().OpenWindow("ProbeA");             // later, but on the Normal layer below
    Mgr().OpenWindow("WrapperProbe");       // a tip: it closes by itself
    // The layer outranks the opening order, so ProbeModal closes although ProbeA was opened after
    // it. The excepted ProbeZero is not open and changes nothing.
    ASSERT_TRUE(Mgr().CloseTopWindow("ProbeZero"));
    EXPECT_FALSE(Mgr().IsOpen("ProbeModal"));
    EXPECT_TRUE(Mgr().IsOpen("ProbeA"));
    EXPECT_TRUE(Mgr().IsOpen("WrapperProbe"));
    // Neither remaining window qualifies, and both stay open.
    EXPECT_FALSE(Mgr().CloseTopWindow("ProbeA")) << "only the excepted window and a tip are left";
    EXPECT_TRUE(Mgr().IsOpen("ProbeA"));

    Mgr().OpenWindow("ProbeZero");
    Mgr().OpenWindow("ProbeModal2");  // same layer as ProbeZero: the later one is on top
    // ProbeA is still open and excepted, so the choice lies between the two windows just opened,
    // and one call closes only one of them.
    ASSERT_TRUE(Mgr().CloseTopWindow("ProbeA"));
    EXPECT_FALSE(Mgr().IsOpen("ProbeModal2"));
    EXPECT_TRUE(Mgr().IsOpen("ProbeZero"));
}

}  // namespace
}  // namespace warden::testing
