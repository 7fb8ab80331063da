#include "fight/subscriber_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace warden {
namespace {

// A call tells exactly the subscribers present when it began, whatever they do meanwhile.
TEST(SubscriberListTest, CallTellsTheSubscribersItBeganWith) {
    SubscriberList<int> list;
    std::vector<std::string> told;
    std::uint64_t second = 0;
    std::uint64_t third = 0;
    list.Add([&](int v) {
        told.push_back("first " + std::to_string(v));
        list.Remove(second);  // removed during the call: still told this time
        list.Add([&](int w) { told.push_back("late " + std::to_string(w)); });
    });
    second = list.Add([&](int v) { told.push_back("second " + std::to_string(v)); });
    third = list.Add([&](int v) {
        told.push_back("third " + std::to_string(v));
        list.Remove(third);  // removes itself while running
    });

    list.Invoke(1);
    EXPECT_EQ(told, (std::vector<std::string>{"first 1", "second 1", "third 1"}));
    EXPECT_EQ(list.size(), 2u);

    told.clear();
    list.Invoke(2);
    // The second and third are gone; the first adds another late one again.
    EXPECT_EQ(told, (std::vector<std::string>{"first 2", "late 2"}));
    EXPECT_EQ(list.size(), 3u);
}

// A subscriber may call the list (or another list of the same kind) again; the outer call
// goes on with its own subscribers afterwards.
TEST(SubscriberListTest, NestedCallsKeepTheirOwnSubscribers) {
    SubscriberList<int> outer;
    SubscriberList<int> inner;
    std::vector<std::string> told;
    for (int i = 0; i < 3; ++i)
        inner.Add([&told, i](int v) { told.push_back("inner" + std::to_string(i) + "/" + std::to_string(v)); });
    outer.Add([&](int v) {
        told.push_back("outer0/" + std::to_string(v));
        if (v > 0) outer.Invoke(v - 1);
        inner.Invoke(v);
    });
    outer.Add([&](int v) { told.push_back("outer1/" + std::to_string(v)); });

    outer.Invoke(1);
    EXPECT_EQ(told, (std::vector<std::string>{"outer0/1", "outer0/0", "inner0/0", "inner1/0", "inner2/0", "outer1/0",
                                              "inner0/1", "inner1/1", "inner2/1", "outer1/1"}));
}

// Removing every subscriber, the running one too, leaves the call safe to finish.
TEST(SubscriberListTest, RunningSubscriberSurvivesBeingRemoved) {
    SubscriberList<> list;
    std::string seen;
    std::uint64_t id = 0;
    const std::string label = "a captured label long enough to live on the heap";
    id = list.Add([&, label] {
        list.Remove(id);
        seen = label;  // the callback's own state is still alive here
    });
    list.Invoke();
    EXPECT_EQ(seen, label);
    EXPECT_EQ(list.size(), 0u);
}

}  // namespace
}  // namespace warden
