// The wrapper tells its listener exactly when a commit made changes durable.
#include "engine/prefs/commit_notifying_store.h"

#include "engine/prefs/memory_prefs_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace engine {
namespace {

// A memory store whose commits can be made to fail.
class SwitchableStore final : public PrefsStore {
public:
    bool fail = false;
    bool HasKey(std::string_view key) const override { return memory.HasKey(key); }
    std::optional<std::int32_t> GetInt(std::string_view key) const override { return memory.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return memory.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return memory.GetString(key); }
    void SetInt(std::string_view key, std::int32_t value) override { memory.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { memory.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { memory.SetString(key, value); }
    void DeleteKey(std::string_view key) override { memory.DeleteKey(key); }
    void DeleteAll() override { memory.DeleteAll(); }
    bool Commit() override { return !fail; }

private:
    MemoryPrefsStore memory;
};

struct Fixture {
    SwitchableStore* inner = nullptr;
    int told = 0;
    std::unique_ptr<CommitNotifyingStore> store;
    Fixture() {
        auto s = std::make_unique<SwitchableStore>();
        inner = s.get();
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
    EXPECT_TRUE(f.store->Commit());
    EXPECT_EQ(f.told, 1);
    EXPECT_EQ(f.store->GetInt("gold"), 5);
}

}  // namespace
}  // namespace engine
