// What every preference store promises, run against each store.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>

#include "engine/prefs/commit_notifying_store.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

using engine::PrefsStore;

// Runs one set of typed tests against three kinds of store. Each factory type offers a static
// Make, which the fixture template calls to build the store in that test's own scratch folder, and
// the tests then see only the PrefsStore interface. A promise checked here must therefore hold for
// a store in memory, one in a SQLite file and one behind a wrapper alike. A further store needs a
// factory with the same Make signature and its own instantiation at the end.
struct MemoryStoreFactory {
    static std::unique_ptr<PrefsStore> Make(const prefs_test::ScratchDir&) {
        return std::make_unique<engine::MemoryPrefsStore>();
    }
};

struct SqliteStoreFactory {
    static std::unique_ptr<PrefsStore> Make(const prefs_test::ScratchDir& dir) {
        return engine::SqlitePrefsStore::Open(dir.File("save.db"));
    }
};

// The browser's wrapper around the SQLite store must keep every promise of the store it wraps.
struct CommitNotifyingStoreFactory {
    static std::unique_ptr<PrefsStore> Make(const prefs_test::ScratchDir& dir) {
        // The listener does nothing, because only the store's own promises are checked here.
        return std::make_unique<engine::CommitNotifyingStore>(engine::SqlitePrefsStore::Open(dir.File("save.db")),
                                                              [] {});
    }
};

template <typename Factory>
class PrefsStoreContract : public testing::Test {
protected:
    // Declared before store_ because members are built in this order and destroyed in reverse: the
    // folder exists before the store opens its file and is removed only after the store has
    // closed.
    prefs_test::ScratchDir dir_;
    std::unique_ptr<PrefsStore> store_ = Factory::Make(dir_);
};

TYPED_TEST_SUITE_P(PrefsStoreContract);

TYPED_TEST_P(PrefsStoreContract, EachKindReadsBackOnlyAsItself) {
    // The fixture's base depends on the type parameter, so its members are found only through
    // this->.
    PrefsStore& s = *this->store_;
    // The lowest 32-bit value shows that the sign and the full width survive.
    s.SetInt("int", std::numeric_limits<std::int32_t>::min());
    s.SetFloat("float", 2.5f);
    s.SetString("string", "text");
    s.SetString("empty", "");

    EXPECT_EQ(s.GetInt("int"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(s.GetFloat("float"), 2.5f);
    EXPECT_EQ(s.GetString("string"), "text");
    // An empty string is a value of its own and must not be taken for an absent key.
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty"), "");

    // The getters return an optional, so these check that no value comes back at all: a number is
    // not turned into text, nor an int into a float.
    EXPECT_FALSE(s.GetFloat("int"));
    EXPECT_FALSE(s.GetString("int"));
    EXPECT_FALSE(s.GetInt("float"));
    EXPECT_FALSE(s.GetString("float"));
    EXPECT_FALSE(s.GetInt("string"));
    EXPECT_FALSE(s.GetFloat("string"));
    EXPECT_TRUE(s.Commit());
}

TYPED_TEST_P(PrefsStoreContract, AbsentKeyHasNoValueOfAnyKind) {
    PrefsStore& s = *this->store_;
    // Deleting a key that was never set is allowed and must not make the later commit fail.
    s.DeleteKey("never-set");
    EXPECT_FALSE(s.HasKey("never-set"));
    EXPECT_FALSE(s.GetInt("never-set"));
    EXPECT_FALSE(s.GetFloat("never-set"));
    EXPECT_FALSE(s.GetString("never-set"));
    EXPECT_TRUE(s.Commit());
}

TYPED_TEST_P(PrefsStoreContract, SettingAnotherKindReplacesTheValue) {
    PrefsStore& s = *this->store_;
    s.SetInt("k", 5);
    s.SetString("k", "five");
    EXPECT_FALSE(s.GetInt("k"));
    EXPECT_EQ(s.GetString("k"), "five");

    s.SetFloat("k", 5.5f);
    EXPECT_FALSE(s.GetString("k"));
    EXPECT_EQ(s.GetFloat("k"), 5.5f);

    s.SetInt("k", 6);
    // Setting the same kind twice replaces the value as well; the last one wins.
    s.SetInt("k", 7);
    EXPECT_FALSE(s.GetFloat("k"));
    EXPECT_EQ(s.GetInt("k"), 7);
    EXPECT_TRUE(s.Commit());
}

TYPED_TEST_P(PrefsStoreContract, DeleteKeyRemovesOnlyThatKey) {
    PrefsStore& s = *this->store_;
    s.SetInt("gone", 1);
    s.SetString("kept", "yes");
    EXPECT_TRUE(s.Commit());

    s.DeleteKey("gone");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_FALSE(s.GetInt("gone"));
    EXPECT_EQ(s.GetString("kept"), "yes");

    s.SetFloat("gone", 1.f);  // a deleted key can be set again, with any kind
    EXPECT_EQ(s.GetFloat("gone"), 1.f);
    EXPECT_TRUE(s.Commit());
}

TYPED_TEST_P(PrefsStoreContract, DeleteAllEmptiesTheStoreWhichThenTakesNewValues) {
    PrefsStore& s = *this->store_;
    s.SetInt("a", 1);
    s.SetFloat("b", 2.f);
    EXPECT_TRUE(s.Commit());
    // Left uncommitted, so DeleteAll has to drop pending values as well as committed ones.
    s.SetString("c", "pending");

    s.DeleteAll();
    for (const char* key : {"a", "b", "c"}) EXPECT_FALSE(s.HasKey(key)) << key;

    s.SetInt("a", 10);
    EXPECT_EQ(s.GetInt("a"), 10);
    EXPECT_TRUE(s.Commit());
}

TYPED_TEST_P(PrefsStoreContract, KeysAreArbitraryText) {
    PrefsStore& s = *this->store_;
    const std::vector<std::string> keys = prefs_test::AwkwardKeys();
    for (const std::string& key : keys) s.SetString(key, key);
    EXPECT_TRUE(s.Commit());

    // Each key holds itself as its value, so two keys taken for one would show up as a wrong value
    // under one of them.
    for (const std::string& key : keys) EXPECT_EQ(s.GetString(key), key) << key;
    s.DeleteKey("nul");
    // The length 10 counts the NUL (3 + 1 + 6), without which the text would end at "nul". A store
    // that cut keys there would have deleted this one along with "nul".
    EXPECT_TRUE(s.HasKey(std::string("nul\0inside", 10)));
}

// GoogleTest needs each test of the suite named here, so a new TYPED_TEST_P must be added to this
// list too.
REGISTER_TYPED_TEST_SUITE_P(PrefsStoreContract, EachKindReadsBackOnlyAsItself, AbsentKeyHasNoValueOfAnyKind,
                            SettingAnotherKindReplacesTheValue, DeleteKeyRemovesOnlyThatKey,
                            DeleteAllEmptiesTheStoreWhichThenTakesNewValues, KeysAreArbitraryText);

INSTANTIATE_TYPED_TEST_SUITE_P(MemoryPrefsStore, PrefsStoreContract, MemoryStoreFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(SqlitePrefsStore, PrefsStoreContract, SqliteStoreFactory);
INSTANTIATE_TYPED_TEST_SUITE_P(CommitNotifyingStore, PrefsStoreContract, CommitNotifyingStoreFactory);

}  // namespace
