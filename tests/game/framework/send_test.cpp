/*
 * Exercises the message bus: objects bind a method into a BroadcastCallBack, register it under a
 * SendType, and get called when SendMsg posts that id. The handlers append text to the shared
 * g_log, so a test can compare both which handlers ran and their order. The bound objects are
 * locals of the test bodies, so they are gone before TearDown runs; nothing may post to them from
 * then on. The log has to start empty, because tests compare its whole content.
 */
#include "framework/send.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using warden::BroadcastCallBack;
using warden::MsgArgs;
using warden::Send;
using warden::SendType;

std::vector<std::string> g_log;

struct Party {
    std::string name;
    explicit Party(std::string n) : name(std::move(n)) {}
    void OnGoldChange(MsgArgs args) {
        // Index 1 is the second argument posted. Going through long long drops the fraction, so
        // 80.0 is logged as "80" and not as "80.000000".
        g_log.push_back(name + ":" + std::to_string(static_cast<long long>(warden::Arg<double>(args, 1))));
    }
    void OnOther(MsgArgs) { g_log.push_back(name + ":other"); }
    // Builds a new callback on each call. That is enough to find an earlier registration, since
    // callbacks compare by target and method.
    BroadcastCallBack Gold() { return BroadcastCallBack::Bind<&Party::OnGoldChange>(this); }
};

class SendTest : public ::testing::Test {
protected:
    void TearDown() override {
        warden::SingletonRegistry::DestroyAll();
        // Cleared last, so anything a handler might log while the singletons go down does not
        // reach the next test.
        g_log.clear();
    }
};

// Pins the numbers of several ids across the range. Inserting an enumerator in the middle would
// shift those after it and fail here.
TEST(SendType, IdsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(SendType::TimeUpdate), 1);
    EXPECT_EQ(static_cast<int>(SendType::GoldChange), 6);
    EXPECT_EQ(static_cast<int>(SendType::SaveData), 31);
    EXPECT_EQ(static_cast<int>(SendType::TryStartFight), 52);
    EXPECT_EQ(static_cast<int>(SendType::NextTeach), 88);
    EXPECT_EQ(static_cast<int>(SendType::ShowRate), 109);
    EXPECT_EQ(warden::SendTypeName(SendType::CreateAddGoldTip), "CreateAddGoldTip");
    // 110 follows the last number checked above; a value without a name gives an empty string.
    EXPECT_EQ(warden::SendTypeName(static_cast<SendType>(110)), "");
}

// b is registered before a, the reverse of their construction and of their names, so the expected
// log can only come from registration order.
TEST_F(SendTest, CallsInRegistrationOrderWithTheSameArguments) {
    Party a("a"), b("b");
    Send::RegisterMsg(SendType::GoldChange, b.Gold());
    Send::RegisterMsg(SendType::GoldChange, a.Gold());
    Send::SendMsg(SendType::GoldChange, 5.0, 80.0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"b:80", "a:80"}));
}

TEST_F(SendTest, RegisteringTwiceKeepsOneEntryAndEqualityIsTargetAndMethod) {
    Party a("a");
    Send::RegisterMsg(SendType::GoldChange, a.Gold());
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&Party::OnGoldChange>(&a));
    // Same target but another method, so this is a second entry, while the line before it added
    // nothing: the count is 2.
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&Party::OnOther>(&a));
    EXPECT_EQ(Send::CountOf(SendType::GoldChange), 2u);
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&Party::OnGoldChange>(&a));
    Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack::Bind<&Party::OnGoldChange>(&a));  // not registered
    Send::SendMsg(SendType::GoldChange, 0.0, 1.0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:other"}));
}

// Covers both ways an id can have no handlers: it was not registered at all, or its last handler
// was removed.
TEST_F(SendTest, PostingAnIdWithoutHandlersOrWithAnEmptiedListDoesNothing) {
    Party a("a");
    Send::SendMsg(SendType::SaveData);
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(&a));
    Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(&a));
    Send::SendMsg(SendType::SaveData);
    EXPECT_TRUE(g_log.empty());
}

// Handlers that change the registrations of the id being posted.
struct Mutator {
    // Must be set before AddExtra or RemoveExtra is called; RemoveSelf does not use it.
    Party* extra = nullptr;
    int calls = 0;
    void RemoveSelf(MsgArgs) {
        ++calls;
        Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Mutator::RemoveSelf>(this));
    }
    void AddExtra(MsgArgs) {
        ++calls;
        Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(extra));
    }
    void RemoveExtra(MsgArgs) {
        ++calls;
        Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(extra));
    }
};

TEST_F(SendTest, PostUsesASnapshotOfTheList) {
    Party extra("extra");
    Mutator self, adder, remover;
    adder.extra = &extra;
    remover.extra = &extra;
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Mutator::RemoveSelf>(&self));
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Mutator::AddExtra>(&adder));
    // The snapshot is self, adder. During the post self leaves and extra joins, so the list
    // afterwards is adder, extra.
    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(self.calls, 1);
    EXPECT_TRUE(g_log.empty());  // registered during the post: not called by it
    // Now: adder, extra. A handler removed during a post still runs in that post.
    Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Mutator::AddExtra>(&adder));
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Mutator::RemoveExtra>(&remover));
    // Taking extra out and adding it again moves it behind remover. Otherwise extra would run
    // before its own removal and the next post would prove nothing.
    Send::UnregisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(&extra));
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Party::OnOther>(&extra));
    Send::SendMsg(SendType::SaveData);  // remover, then extra (removed by remover, still called)
    EXPECT_EQ(g_log, (std::vector<std::string>{"extra:other"}));
    // Only remover is left, and it finds no extra to remove, so the log stays at one entry.
    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(g_log.size(), 1u);
}

struct Nester {
    std::string name;
    bool post = false;
    void OnSave(MsgArgs) {
        g_log.push_back(name + ":save");
        // The inner post runs to its end before OnSave returns. The 0.0 just fills position 0,
        // because OnGoldChange reads position 1.
        if (post) Send::SendMsg(SendType::GoldChange, 0.0, 7.0);
    }
};

TEST_F(SendTest, NestedPostsRunDepthFirst) {
    Nester first{"first", true}, second{"second", false};
    Party inner("inner");
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Nester::OnSave>(&first));
    Send::RegisterMsg(SendType::SaveData, BroadcastCallBack::Bind<&Nester::OnSave>(&second));
    Send::RegisterMsg(SendType::GoldChange, inner.Gold());
    Send::SendMsg(SendType::SaveData);
    EXPECT_EQ(g_log, (std::vector<std::string>{"first:save", "inner:7", "second:save"}));
}

TEST_F(SendTest, ArgumentsAreReadByPositionAndKind) {
    struct Reader {
        std::string seen;
        void On(MsgArgs a) {
            seen = warden::Arg<std::string>(a, 0) + "|" + std::to_string(warden::Arg<int>(a, 1)) + "|" +
                   std::to_string(warden::Arg<std::int64_t>(a, 2)) + "|" + (warden::Arg<bool>(a, 3) ? "t" : "f");
        }
    } r;
    Send::RegisterMsg(SendType::CreateAddGoldTip, BroadcastCallBack::Bind<&Reader::On>(&r));
    const std::string text = "+1.5K";
    // The 300 is given as std::int64_t because the reader asks for that exact kind at position 2.
    Send::SendMsg(SendType::CreateAddGoldTip, text, 3, std::int64_t{300}, true);
    EXPECT_EQ(r.seen, "+1.5K|3|300|t");
    engine::LogCapture cap;
    Send::SendMsg(SendType::CreateAddGoldTip, 1.0f);
    // The float is not a string, and positions 1 to 3 are absent: 1 + 3 = 4. All four reads
    // report, so a bad argument does not stop the handler.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 4);  // wrong kind, then three missing arguments
}

}  // namespace
