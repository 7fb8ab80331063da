/*
 * Runs LocalSave over stores in memory and checks what callers rely on: defaults, key texts,
 * booleans kept as integers, and the notice given when commits keep failing. LocalSave is reached
 * through static calls and works on one installed store, so a test puts its store in place before
 * the first read or write. FailingStore lets a test switch commit results on and off while reads
 * and writes still go to memory. One test boots the game instead, to see the notice arrive on
 * screen.
 */
#include "framework/local_save.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/ui/graphic.h"
#include "framework/save_keys.h"
#include "framework/window_mgr.h"
#include "game/booted_game.h"
#include "engine/prefs/forwarding_prefs_store.h"
#include "screens/msg_tip_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using warden::LocalSave;

class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override { LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>()); }
    void TearDown() override {
        // The notice set by a test may capture that test's local variables by reference, and those
        // are gone by now, so it must not stay installed.
        LocalSave::SetSaveFailureNotice(nullptr);
        LocalSave::SetStore(nullptr);
    }
};

// The values of a FailingStore, set up before the forwarding to them.
struct InMemoryValues {
    engine::MemoryPrefsStore values;
};

// A store in memory whose commits fail, as on a full disk, while `failing` is set.
class FailingStore final : private InMemoryValues, public engine::ForwardingPrefsStore {
public:
    // Bases are built in the order they are listed, so `values` already exists when its reference
    // is passed on. As an ordinary member it would be built only after the forwarding base.
    FailingStore() : ForwardingPrefsStore(values) {}
    bool failing = true;

    bool Commit() override { return !failing; }
    std::string CommitError() const override { return failing ? "the disk is full" : ""; }
};

// Ownership moves to LocalSave; the returned pointer is only for flipping `failing` and is good
// only as long as that store stays installed.
FailingStore* InstallFailingStore() {
    auto store = std::make_unique<FailingStore>();
    FailingStore* raw = store.get();
    LocalSave::SetStore(std::move(store));
    return raw;
}

// With a limit of N, the first part makes N - 1 failures, one success and N - 1 failures. That is
// 2N - 2 failures in total but never N in a row, so nothing is told.
TEST_F(LocalSaveTest, LastingSaveFailuresAreToldOncePerRun) {
    constexpr int kBeforeNotice = LocalSave::kFailedCommitsBeforeNotice;
    FailingStore* store = InstallFailingStore();
    std::vector<std::string> told;
    LocalSave::SetSaveFailureNotice([&told](std::string_view reason) { told.emplace_back(reason); });
    auto commitTimes = [](int times) {
        for (int i = 0; i < times; ++i) LocalSave::Commit();
    };

    // Short runs of failures (a lock held for a moment) stay in the log; a success starts the count again.
    commitTimes(kBeforeNotice - 1);
    store->failing = false;
    EXPECT_TRUE(LocalSave::Commit());
    store->failing = true;
    commitTimes(kBeforeNotice - 1);
    EXPECT_TRUE(told.empty());

    // This is failure number N of the unbroken run, the first to reach the limit, and the reason
    // comes from the store's CommitError.
    EXPECT_FALSE(LocalSave::Commit());
    EXPECT_EQ(told, std::vector<std::string>{"the disk is full"});
    commitTimes(3 * kBeforeNotice);
    EXPECT_EQ(told.size(), 1u);  // once for the run, not every frame

    // One success ends the run, so the next N failures count as a new run and bring the second
    // notice.
    store->failing = false;
    LocalSave::Commit();
    store->failing = true;
    commitTimes(kBeforeNotice);
    EXPECT_EQ(told.size(), 2u);
}

using SaveFailureTipTest = warden::testing::BootedGame;

// Nothing here calls Commit: the running frames must do so often enough to reach the limit and
// open the tip window.
TEST_F(SaveFailureTipTest, ASaveThatKeepsFailingIsShownToThePlayer) {
    InstallFailingStore();
    ASSERT_TRUE(EnterMain());
    host->RunFrames(LocalSave::kFailedCommitsBeforeNotice);
    ASSERT_TRUE(warden::WindowMgr::Instance().IsOpen("MsgTipWindow"));
    warden::MsgTipWindow* tip = warden::MsgTipWindow::Instance();
    ASSERT_TRUE(tip && tip->txtTitle);
    EXPECT_EQ(tip->txtTitle->text, "Your progress cannot be saved: the disk is full");
}

TEST_F(LocalSaveTest, AbsentKeysGiveTheDefaults) {
    EXPECT_EQ(LocalSave::GetInt("ROOM_STATE_KEY_0", 0), 0);
    EXPECT_EQ(LocalSave::GetFloat("RoomLastBoost_1", 1.f), 1.f);
    EXPECT_EQ(LocalSave::GetString("Gold", "75"), "75");
    EXPECT_FALSE(LocalSave::GetString("ADS_TIME_3").has_value());  // null default: absent
    EXPECT_TRUE(LocalSave::GetBool("IS_FIRST_UNLOCK_SOLDIER", true));
    // "Gold" was read with a default above; reading must not write that default into the store.
    EXPECT_FALSE(LocalSave::HasKey("Gold"));
}

TEST_F(LocalSaveTest, BooleansAreOneOrZeroAndOnlyOneReadsTrue) {
    LocalSave::SetBool("IS_SHOW_ENEMY", true);
    EXPECT_EQ(LocalSave::GetInt("IS_SHOW_ENEMY", -1), 1);
    LocalSave::SetBool("IS_SHOW_ENEMY", false);
    EXPECT_EQ(LocalSave::GetInt("IS_SHOW_ENEMY", -1), 0);
    // A stored 2 reads as false although the default is true, since the default counts only for an
    // absent key.
    LocalSave::SetInt("IS_SHOW_ENEMY", 2);
    EXPECT_FALSE(LocalSave::GetBool("IS_SHOW_ENEMY", true));
}

TEST_F(LocalSaveTest, PerObjectKeysJoinConstantAndNumber) {
    EXPECT_EQ(LocalSave::Key(warden::save_keys::ROOM_STATE_KEY, 0), "ROOM_STATE_KEY_0");
    EXPECT_EQ(LocalSave::Key(warden::save_keys::SOLDIER_LEVEL_KEY, 1001), "SOLDIER_LEVEL_1001");
    EXPECT_EQ(LocalSave::Key(warden::save_keys::ROOM_COUNT_KEY, 5), "ROOM_COUNT_5");
    // This constant already ends in an underscore, so the number is appended directly and not
    // through Key, which adds its own.
    EXPECT_EQ(std::string(warden::save_keys::ROOM_UPGRADE_TIME_PREFIX) + "1", "RoomUpgradeTime_1");
}

TEST_F(LocalSaveTest, AKeyBuiltInItsOwnBufferIsTheSameKeyAndReadsBack) {
    struct Case {
        std::string_view constant;
        std::int64_t number;
    };
    // The numbers cover zero, a negative one and the longest possible text: the smallest 64-bit
    // value takes 20 characters with its sign.
    const Case cases[] = {{warden::save_keys::SOLDIER_LEVEL_KEY, 1001},
                          {warden::save_keys::SOLDIER_EXP_KEY, 0},
                          {warden::save_keys::SAVE_ROOM_ID_KEY, -1},
                          {warden::save_keys::SAVE_WORLD_ID_KEY, std::numeric_limits<std::int64_t>::min()}};
    for (const Case& c : cases) {
        const LocalSave::ObjectKey key(c.constant, c.number);
        EXPECT_EQ(key.view(), LocalSave::Key(c.constant, c.number));
        LocalSave::SetInt(key, 42);
        // Written through the buffer key and read through the string key, so both forms must name
        // the same entry.
        EXPECT_EQ(LocalSave::GetInt(LocalSave::Key(c.constant, c.number), 0), 42) << key.view();
    }
}

TEST_F(LocalSaveTest, AnObjectKeyTooLongForItsBufferIsCutWithAnErrorLine) {
    engine::LogCapture log;
    const std::string constant(200, 'K');
    const LocalSave::ObjectKey key(constant, 7);
    // The constant alone fills the 96 characters that are kept, so nothing of the number 7 remains
    // in the key.
    EXPECT_EQ(key.view(), std::string(96, 'K'));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(LocalSaveTest, AKeyHoldsOneKindAndDeleteAllEmptiesTheStore) {
    LocalSave::SetInt("k", 5);
    LocalSave::SetString("k", "text");
    // Storing the text replaced the integer 5, so an integer read finds nothing of its kind and
    // gives the default.
    EXPECT_EQ(LocalSave::GetInt("k", -1), -1);
    EXPECT_EQ(LocalSave::GetString("k", ""), "text");
    LocalSave::DeleteAll();
    EXPECT_FALSE(LocalSave::HasKey("k"));
}

}  // namespace
