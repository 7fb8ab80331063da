// The wrapper tells its listener exactly when a commit made changes durable.
#include "engine/prefs/commit_notifying_store.h"

#include "engine/prefs/memory_prefs_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace engine {
namespace {

// The values of a SwitchableStore, set up before the forwarding to them.
struct InMemoryValues {
    MemoryPrefsStore memory;
};

// A memory store whose commits can be made to fail.
class SwitchableStore final : private InMemoryValues, public ForwardingPrefsStore {
public:
    // Bases are built in the order they are listed, so memory already exists when the forwarding
    // base receives it. As a member of this class it would be built only after that base.
    SwitchableStore() : ForwardingPrefsStore(memory) {}
    bool fail = false;
    // The outcome depends on the flag alone. The values are in memory as soon as they are set, so
    // a failed commit loses nothing.
    bool Commit() override { return !fail; }
};

struct Fixture {
    // Borrowed from store, which owns the object; valid only while store lives.
    SwitchableStore* inner = nullptr;
    int told = 0;
    std::unique_ptr<CommitNotifyingStore> store;
    Fixture() {
        auto s = std::make_unique<SwitchableStore>();
        inner = s.get();
        // The listener captures this, so a Fixture must stay where it was built.
        store = std::make_unique<CommitNotifyingStore>(std::move(s), [this] { ++told; });
    }
};

TEST(CommitNotifyingStore, TellsOnceForEachCommitThatFollowsAChange) {
    struct Case {
        const char* what;
        std::function<void(PrefsStore&)> change;
    };
    const Case cases[] = {
        {"int", [](PrefsStore& s) { s.SetInt("k", 1); }},
        {"float", [](PrefsStore& s) { s.SetFloat("k", 1.5f); }},
        {"string", [](PrefsStore& s) { s.SetString("k", "v"); }},
        {"delete one", [](PrefsStore& s) { s.DeleteKey("k"); }},
        {"delete all", [](PrefsStore& s) { s.DeleteAll(); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        EXPECT_TRUE(f.store->Commit()) << c.what;
        EXPECT_EQ(f.told, 0) << c.what << ": nothing changed yet";
        // The two deletions run on an empty store, so a deletion counts as a change even when no
        // key goes away.
        c.change(*f.store);
        EXPECT_TRUE(f.store->Commit()) << c.what;
        EXPECT_EQ(f.told, 1) << c.what;
        EXPECT_TRUE(f.store->Commit()) << c.what;
        EXPECT_EQ(f.told, 1) << c.what << ": a second commit with no change is not told";
    }
}

TEST(CommitNotifyingStore, AFailedCommitIsNotToldAndItsChangesAreToldLater) {
    Fixture f;
    f.store->SetInt("gold", 5);
    f.inner->fail = true;
    EXPECT_FALSE(f.store->Commit());
    EXPECT_EQ(f.told, 0);
    f.inner->fail = false;
    // No setter runs between the failure and this commit, so being told here shows that the
    // earlier change was still remembered as unannounced.
    EXPECT_TRUE(f.store->Commit());
    EXPECT_EQ(f.told, 1);
    EXPECT_EQ(f.store->GetInt("gold"), 5);
}

}  // namespace
}  // namespace engine
