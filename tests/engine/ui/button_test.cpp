// Button listeners: order, changes made while they run, and when a click is refused.
#include "engine/ui/button.h"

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

}  // namespace
