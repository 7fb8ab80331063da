/*
 * Opens and closes probe windows through the window manager and checks what the window base does
 * at the start, middle and end of its animations. Advance moves time on, while the hook log, the
 * tweener, the transform and the canvas group show how far a window has come. Probe windows are
 * reused inside the loops, so each pass clears the hook log before it counts and ends with the
 * window closed. The later tests check how a window's own Instance behaves across a world reset,
 * and how WindowInfo reads its fields.
 */
#include "framework/base_window.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "framework/ui_root_two_d.h"
#include "framework/window_info.h"
#include "game/framework/window_test_support.h"

namespace warden::testing {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Named after the unit under test (the window base is warden::BaseWindow here).
class BaseWindow : public WindowTest {};

// The closed place lies well below the open one, so a position animation caught half way has a y
// under 40 and cannot be mistaken for a finished one.
constexpr engine::Vec3 kDefaultPos{0.f, -500.f, 0.f};
constexpr engine::Vec3 kOpenPos{0.f, 40.f, 0.f};

// Fetches the window before it is opened, so the animation settings are in place when OpenWindow
// reads them. The info is changed through a reference and keeps these values until the next call.
// The window is used without a null check, so ProbeZero must exist.
warden::BaseWindow* AnimatedProbe(OpenAnimType type) {
    warden::BaseWindow* w = WindowMgr::Instance().GetWindow("ProbeZero");
    WindowInfo& info = *w->windowInfo();
    info.openAnimType = type;
    info.closeAnimType = type;
    info.animTime = 0.2f;
    info.defaultPos = kDefaultPos;
    info.openPos = kOpenPos;
    return w;
}

// Each pass takes one animation type through a full open and close, checking the hooks right after
// the call, half way and past the end.
TEST_F(BaseWindow, OnOpenAndOnCloseRunAfterTheirAnimationOnUnscaledTime) {
    // The immediate flag marks types whose OnOpen and OnClose run inside the OpenWindow or
    // CloseWindow call itself, with no time passing.
    struct Case {
        OpenAnimType type;
        bool immediate;
    };
    const Case cases[] = {
        {OpenAnimType::None, true},   {OpenAnimType::Position, false},      {OpenAnimType::Scale, false},
        {OpenAnimType::Alpha, false}, {OpenAnimType::ScaleAndAlpha, false}, {OpenAnimType::Custom, true},
    };
    engine::Time::setTimeScale(0.f);  // the game's clock stands; window animations still play
    for (const Case& c : cases) {
        const std::string name = "type " + std::to_string(static_cast<int>(c.type));
        HookLog().clear();
        warden::BaseWindow* w = AnimatedProbe(c.type);
        engine::Transform& t = w->transform();
        // A new capture for each pass keeps the error logged by the Custom type from being counted
        // against another type. Custom reports the error but still opens at once.
        LogCapture cap;

        Mgr().OpenWindow("ProbeZero");
        EXPECT_EQ(HookCount("ProbeZero:OnOpen"), c.immediate ? 1 : 0) << name;
        EXPECT_EQ(cap.Contains(LogLevel::Error, "未实现"), c.type == OpenAnimType::Custom) << name;
        // Half of the 0.2 second animation, so an animated type must still be under way here.
        Advance(0.1f);
        if (!c.immediate) {
            EXPECT_EQ(HookCount("ProbeZero:OnOpen"), 0) << name << " runs only once the animation is over";
            EXPECT_TRUE(w->tweener.IsActive()) << name;
            if (c.type == OpenAnimType::Position) {
                EXPECT_LT(t.localPosition().y, kOpenPos.y) << name;
            }
            if (c.type == OpenAnimType::Scale || c.type == OpenAnimType::ScaleAndAlpha) {
                EXPECT_LT(t.localScale().x, 1.f) << name;
            }
            if (c.type == OpenAnimType::Alpha || c.type == OpenAnimType::ScaleAndAlpha) {
                EXPECT_LT(w->canvasGroup->alpha, 1.f) << name;
            }
        }
        // 0.1 + 0.15 = 0.25 seconds in total, which is past the 0.2 second end. The count of one
        // also shows that OnOpen did not run a second time for the immediate types.
        Advance(0.15f);
        EXPECT_EQ(HookCount("ProbeZero:OnOpen"), 1) << name;
        EXPECT_FALSE(w->tweener.IsActive()) << name;
        // The end state is the same for every type in the table, including those that never moved,
        // scaled or faded the window.
        EXPECT_EQ(t.localPosition(), kOpenPos) << name;
        EXPECT_EQ(t.localScale(), engine::Vec3::One()) << name;
        EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1.f) << name;

        Mgr().CloseWindow("ProbeZero");
        EXPECT_EQ(HookCount("ProbeZero:OnClose"), c.immediate ? 1 : 0) << name;
        EXPECT_EQ(w->gameObject().activeSelf(), !c.immediate) << name << " stays visible while it closes";
        Advance(0.25f);
        EXPECT_EQ(HookCount("ProbeZero:OnClose"), 1) << name;
        EXPECT_FALSE(w->gameObject().activeSelf()) << name;
        // After closing, only the property that the type animates is checked at its closed value.
        // ScaleAndAlpha has to reach both zero scale and zero alpha.
        if (c.type == OpenAnimType::Position) {
            EXPECT_EQ(t.localPosition(), kDefaultPos) << name;
        }
        if (c.type == OpenAnimType::Scale || c.type == OpenAnimType::ScaleAndAlpha) {
            EXPECT_EQ(t.localScale(), engine::Vec3::Zero()) << name;
        }
        if (c.type == OpenAnimType::Alpha || c.type == OpenAnimType::ScaleAndAlpha) {
            EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 0.f) << name;
        }
    }
}

// The close is interrupted at 0.1 of its 0.2 seconds. The 0.5 seconds after the second open
// outlast both the rest of the close and the new opening, so a close left running would show up as
// an OnClose call or a hidden window.
TEST_F(BaseWindow, ReopeningDuringTheCloseAnimationCancelsOnClose) {
    for (OpenAnimType type : {OpenAnimType::Scale, OpenAnimType::ScaleAndAlpha, OpenAnimType::Position}) {
        const std::string name = "type " + std::to_string(static_cast<int>(type));
        HookLog().clear();
        warden::BaseWindow* w = AnimatedProbe(type);
        Mgr().OpenWindow("ProbeZero");
        Advance(0.3f);
        Mgr().CloseWindow("ProbeZero");
        Advance(0.1f);
        Mgr().OpenWindow("ProbeZero");
        Advance(0.5f);
        EXPECT_EQ(HookCount("ProbeZero:OnClose"), 0) << name;
        // One OnOpen for each OpenWindow call: the interrupted close does not stop the second one
        // from running.
        EXPECT_EQ(HookCount("ProbeZero:OnOpen"), 2) << name;
        EXPECT_TRUE(w->hasOpen) << name;
        EXPECT_TRUE(w->gameObject().activeSelf()) << name;
        EXPECT_EQ(w->transform().localScale(), engine::Vec3::One()) << name;
        EXPECT_EQ(w->transform().localPosition(), kOpenPos) << name;
        // Both halves of a scale-and-fade close are cancelled, so the window ends opaque.
        EXPECT_FLOAT_EQ(w->canvasGroup->alpha, 1.f) << name;
        // Closes the window fully, 0.3 seconds against 0.2, so the next type starts from a closed
        // window.
        Mgr().CloseWindow("ProbeZero");
        Advance(0.3f);
    }
}

TEST_F(BaseWindow, InstanceCreatesTheWindowHiddenAndSurvivesATearDown) {
    WrapperProbe* w = WrapperProbe::Instance();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WrapperProbe::Instance(), w);
    EXPECT_EQ(Mgr().GetWindow("WrapperProbe"), w);
    EXPECT_FALSE(w->hasOpen);
    EXPECT_FALSE(w->gameObject().activeSelf());
    EXPECT_EQ(w->transform().parent(), &UIRootTwoD::Instance()->tipCanvas->transform());

    Mgr().OpenWindow<WrapperProbe>();
    EXPECT_TRUE(Mgr().IsOpen("WrapperProbe"));
    Mgr().CloseWindow<WrapperProbe>();
    EXPECT_FALSE(Mgr().IsOpen("WrapperProbe"));

    // The old pointer must not be used after the reset. The log is cleared afterwards, so the
    // single InitCtrl entry expected below can only come from building the window again.
    ResetGameWorld();
    HookLog().clear();
    WrapperProbe* fresh = WrapperProbe::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(HooksOf("WrapperProbe"), (std::vector<std::string>{"InitCtrl"})) << "built again, not a stale pointer";
    EXPECT_FALSE(fresh->gameObject().destroyed());
}

TEST_F(BaseWindow, WindowInfoReadsMemberNamesAndNumbers) {
    const WindowInfo& names = *Mgr().GetWindow("ProbeModal")->windowInfo();
    EXPECT_EQ(names.windowType, WindowType::Modal);
    EXPECT_TRUE(names.mask);
    EXPECT_TRUE(names.closeOnEmpty);
    const WindowInfo& numbers = *Mgr().GetWindow("ProbeModal2")->windowInfo();
    EXPECT_EQ(numbers.windowType, WindowType::Modal);
    EXPECT_EQ(numbers.openAnimType, OpenAnimType::Scale);
    EXPECT_FLOAT_EQ(numbers.animTime, 0.2f);

    WindowInfo defaults;
    LogCapture cap;
    // One unknown name must not spoil the rest of the load: windowType stays Normal while group
    // and openPos are still taken. Keys that are absent keep their defaults, such as 0.3 for
    // animTime.
    defaults.Load(nlohmann::json{{"windowType", "Sideways"}, {"group", 3}, {"openPos", {1, 2, 3}}});
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "WindowInfo: unknown windowType \"Sideways\""));
    EXPECT_EQ(defaults.windowType, WindowType::Normal);
    EXPECT_EQ(defaults.openAnimType, OpenAnimType::None);
    EXPECT_FLOAT_EQ(defaults.animTime, 0.3f);
    EXPECT_FALSE(defaults.closeOnEmpty);
    EXPECT_EQ(defaults.group, 3);
    EXPECT_EQ(defaults.openPos, (engine::Vec3{1.f, 2.f, 3.f}));
    EXPECT_EQ(defaults.defaultPos, engine::Vec3::Zero());
}

}  // namespace
}  // namespace warden::testing
