/*
 * Checks how LocalSave reads, writes and names its keys, using an in-memory store. LocalSave is
 * reached through static calls, so the fixture puts in a new store before each test and removes it
 * afterwards, which keeps values from leaking between tests.
 */
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/save_keys.h"

#include <gtest/gtest.h>

namespace {

using warden::LocalSave;

class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override { LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>()); }
    void TearDown() override { LocalSave::SetStore(nullptr); }
};

TEST_F(LocalSaveTest, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(LocalSave::GetInt("ROOM_STATE_KEY_0", 0), 0);
    EXPECT_EQ(LocalSave::GetFloat("RoomLastBoost_1", 1.f), 1.f);
    EXPECT_EQ(LocalSave::GetString("Gold", "75"), "75");
    EXPECT_FALSE(LocalSave::GetString("ADS_TIME_3").has_value());  // null default: absent
    EXPECT_TRUE(LocalSave::GetBool("IS_FIRST_UNLOCK_SOLDIER", true));
    // Reading Gold with a default above must not have written it to the store.
    EXPECT_FALSE(LocalSave::HasKey("Gold"));
}

TEST_F(LocalSaveTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    LocalSave::SetBool("IS_SHOW_ENEMY", true);
    EXPECT_EQ(LocalSave::GetInt("IS_SHOW_ENEMY", -1), 1);
    LocalSave::SetBool("IS_SHOW_ENEMY", false);
    EXPECT_EQ(LocalSave::GetInt("IS_SHOW_ENEMY", -1), 0);
    // The key exists, so the default of true does not apply, and a stored 2 reads as false because
    // it is not 1.
    LocalSave::SetInt("IS_SHOW_ENEMY", 2);
    EXPECT_FALSE(LocalSave::GetBool("IS_SHOW_ENEMY", true));
}

// Key puts an underscore between the constant and the number, as in SOLDIER_LEVEL_1001. The
// upgrade time prefix already ends in one, so it is joined directly.
TEST_F(LocalSaveTest, PerObjectKeysJoinConstantAndNumber) {
    EXPECT_EQ(LocalSave::Key(warden::save_keys::ROOM_STATE_KEY, 0), "ROOM_STATE_KEY_0");
    EXPECT_EQ(LocalSave::Key(warden::save_keys::SOLDIER_LEVEL_KEY, 1001), "SOLDIER_LEVEL_1001");
    EXPECT_EQ(LocalSave::Key(warden::save_keys::ROOM_COUNT_KEY, 5), "ROOM_COUNT_5");
    EXPECT_EQ(std::string(warden::save_keys::ROOM_UPGRADE_TIME_PREFIX) + "1", "RoomUpgradeTime_1");
}

// Writing text under a key replaces the number held there, so GetInt falls back to its default of
// -1 instead of converting.
TEST_F(LocalSaveTest, AKeyHoldsOneKindAndDeleteAllEmptiesTheStore) {
    LocalSave::SetInt("k", 5);
    LocalSave::SetString("k", "text");
    EXPECT_EQ(LocalSave::GetInt("k", -1), -1);
    EXPECT_EQ(LocalSave::GetString("k", ""), "text");
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("k"));
}

}  // namespace
