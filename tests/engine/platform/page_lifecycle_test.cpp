// Hiding or closing the page is the game's leaving: the game hears of it before the commit,
// and the commit before the save is written out.
#include "engine/platform/page_lifecycle.h"

#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Drives PageLifecycle through hide and show events and checks what happens and in which order.
// The focus listener and the two hooks append words to one shared list, so a single comparison
// covers both which calls were made and their sequence. The listener is registered with
// Application as a whole and captures the fixture, so it is cleared after each test, before the
// fixture it points to is gone.
class PageLifecycleTest : public testing::Test {
protected:
    void SetUp() override {
        Application::ClearListeners();
        Application::AddFocusListener([this](bool focus) { calls.push_back(focus ? "focus" : "leave"); });
    }
    void TearDown() override { Application::ClearListeners(); }

    std::vector<std::string> calls;
    PageLifecycle page{{[this] { calls.push_back("commit"); }, [this] { calls.push_back("persist"); }}};
};

using Calls = std::vector<std::string>;

TEST_F(PageLifecycleTest, HidingTellsTheGameThenCommitsThenWritesTheSave) {
    page.Hidden();
    EXPECT_EQ(calls, (Calls{"leave", "commit", "persist"}));
    EXPECT_TRUE(page.hidden());
}

TEST_F(PageLifecycleTest, EventSequencesTellTheGameOfEachLeavingAndReturnOnce) {
    struct Case {
        const char* what;
        std::vector<char> events;  // h: hidden or closed, v: visible
        Calls expected;
    };
    const Case cases[] = {
        {"hidden then closed: one leaving, the save written each time",
         {'h', 'h'},
         {"leave", "commit", "persist", "commit", "persist"}},
        {"shown while never hidden: no return", {'v'}, {}},
        {"hidden and shown again", {'h', 'v'}, {"leave", "commit", "persist", "focus"}},
        {"shown twice after hiding: one return", {'h', 'v', 'v'}, {"leave", "commit", "persist", "focus"}},
        {"a second leaving after a return",
         {'h', 'v', 'h'},
         {"leave", "commit", "persist", "focus", "leave", "commit", "persist"}},
    };
    for (const Case& c : cases) {
        // The fixture's listener writes to the same list in each round, so words left from one
        // case would spoil the next comparison.
        calls.clear();
        // A new object per case keeps the hidden state from carrying over: the first case ends
        // hidden, and the lone 'v' of the second would then report a return.
        PageLifecycle fresh{{[this] { calls.push_back("commit"); }, [this] { calls.push_back("persist"); }}};
        for (char e : c.events) {
            if (e == 'h')
                fresh.Hidden();
            else
                fresh.Visible();
        }
        EXPECT_EQ(calls, c.expected) << c.what;
    }
}

TEST_F(PageLifecycleTest, MissingHooksAreSkipped) {
    // Both hooks are left empty, yet the focus listener still hears of the leaving and the return.
    PageLifecycle bare{{}};
    bare.Hidden();
    bare.Visible();
    EXPECT_EQ(calls, (Calls{"leave", "focus"}));
}

}  // namespace
}  // namespace engine
