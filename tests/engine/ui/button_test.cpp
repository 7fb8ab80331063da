// Button listeners: order, changes made while they run, and when a click is refused.
#include "engine/ui/button.h"

#include "engine/platform/frame_loop.h"

#include "tests/engine/ui/ui_test_support.h"

#include <string>

namespace {

class ButtonTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        button = MakeButton(MakeCanvas("Canvas")->gameObject(), "btn", {0, 0}, {100, 100});
    }
    engine::Button* button = nullptr;
    std::string log;
};

TEST_F(ButtonTest, ListenersRunInOrderAndCanBeRemoved) {
    button->AddListener([this] { log += "a"; });
    const auto b = button->AddListener([this] { log += "b"; });
    button->AddListener([this] { log += "c"; });
    button->Click();
    EXPECT_EQ(log, "abc");

    button->RemoveListener(b);
    button->RemoveListener(999);  // unknown ids are ignored
    button->Click();
    EXPECT_EQ(log, "abcac");
    button->RemoveAllListeners();
    button->Click();
    EXPECT_EQ(log, "abcac");
    EXPECT_EQ(button->listenerCount(), 0);
}

TEST_F(ButtonTest, ChangesMadeByAListenerDuringAClickAreSafe) {
    std::uint64_t self = 0, later = 0;
    self = button->AddListener([&] {
        log += "s";
        button->RemoveListener(self);  // removes itself while running
    });
    button->AddListener([&] {
        log += "r";
        button->RemoveListener(later);             // a later one no longer runs
        button->AddListener([&] { log += "n"; });  // a new one waits for the next click
        button->gameObject().SetActive(false);     // the rest of this click still runs
    });
    later = button->AddListener([&] { log += "x"; });
    button->AddListener([&] { log += "e"; });
    button->Click();
    EXPECT_EQ(log, "sre");

    button->Click();  // hidden: refused
    EXPECT_EQ(log, "sre");
    button->gameObject().SetActive(true);
    button->Click();  // the listener added last time runs after the older ones
    EXPECT_EQ(log, "sreren");

    button->gameObject().SetActive(true);
    button->AddListener([&] { button->RemoveAllListeners(); });
    button->Click();
    EXPECT_EQ(button->listenerCount(), 0);
}

TEST_F(ButtonTest, ClickIsRefusedWhenNotInteractable) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->interactable = false;
    button->Click();
    button->interactable = true;
    button->setEnabled(false);
    button->Click();
    button->setEnabled(true);
    auto* group = button->gameObject().parent()->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(button->IsInteractable());
    button->Click();
    EXPECT_EQ(clicks, 0);
    group->setEnabled(false);  // a disabled group does not count
    button->Click();
    EXPECT_EQ(clicks, 1);
}


// ---- holding a repeating button ---------------------------------------------------------

class HoldRepeatTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        button = MakeButton(MakeCanvas("Canvas")->gameObject(), "btn", {0, 0}, {100, 100}, &clicks);
        button->holdRepeat = true;
    }
    // Frames of 1/60 s.
    static void Hold(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.f + 0.5f); i < n; ++i) engine::FrameLoop::RunFrame(1.f / 60.f);
    }
    engine::Vec2 at = Px(540, 960);  // the button's centre
    engine::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(HoldRepeatTest, RepeatsAfterADelayEverFasterAndNotAgainAtTheRelease) {
    // Waits: 0.4 s, then 0.25, 0.2, 0.16, 0.128, 0.1024, then 1/12 s apart.
    struct Case {
        float held;
        int clicks;
    } const cases[] = {
        {0.2f, 1},              // a tap: one click, at the release
        {0.45f, 1},             // the first repeat, none at the release
        {0.7f, 2},              // 0.4 + 0.25
        {1.3f, 6},              // 0.4 + 0.25 + 0.2 + 0.16 + 0.128 + 0.1024 = 1.24
        {2.3f, 18},             // then twelve a second
    };
    auto& in = engine::UiInput::Instance();
    for (const Case& c : cases) {
        clicks = 0;
        in.PointerDown(at);
        Hold(c.held);
        in.PointerUp(at);
        EXPECT_EQ(clicks, c.clicks) << "held " << c.held << " s";
    }
}

TEST_F(HoldRepeatTest, StopsWhenTheButtonStopsTakingTapsOrThePressBecomesADrag) {
    auto& in = engine::UiInput::Instance();
    button->AddListener([this] {
        if (clicks == 3) button->interactable = false;  // the third purchase spends the last gold
    });
    in.PointerDown(at);
    Hold(3.f);
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(button->pressed()) << "the press bounce ends with the repeats";
    button->interactable = true;  // affordable again before the finger lifts
    Hold(1.f);
    in.PointerUp(at);
    EXPECT_EQ(clicks, 3);

    clicks = 0;
    in.PointerDown(at);
    Hold(0.5f);
    in.PointerMove(at + engine::Vec2{0.f, 40.f});
    Hold(2.f);
    in.PointerUp(at + engine::Vec2{0.f, 40.f});
    EXPECT_EQ(clicks, 1);

    button->holdRepeat = false;  // an ordinary button waits for the release
    clicks = 0;
    in.PointerDown(at);
    Hold(2.f);
    EXPECT_EQ(clicks, 0);
    in.PointerUp(at);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
