// The save is written out after changes, one write at a time, at most once per gap, and the
// last change is never left unwritten.
#include "engine/platform/save_sync_schedule.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SaveSyncSchedule, NothingIsWrittenWithoutAChange) {
    SaveSyncSchedule s(1.0);
    EXPECT_FALSE(s.Poll(0.0));
    EXPECT_FALSE(s.Poll(10.0));
}

TEST(SaveSyncSchedule, ChangesEveryFrameAreWrittenOncePerGap) {
    SaveSyncSchedule s(1.0);
    int writes = 0;
    // Sixty frames a second for three seconds, a change each frame, each write done at once.
    for (int frame = 0; frame < 180; ++frame) {
        const double now = frame / 60.0;
        s.Changed();
        if (s.Poll(now)) {
            ++writes;
            s.Finished();
        }
    }
    EXPECT_EQ(writes, 3);
    EXPECT_TRUE(s.dirty()) << "the changes after the last write still wait for one";
}

TEST(SaveSyncSchedule, AChangeDuringAWriteStartsAnotherAfterIt) {
    SaveSyncSchedule s(1.0);
    s.Changed();
    ASSERT_TRUE(s.Poll(0.0));
    s.Changed();
    EXPECT_FALSE(s.Poll(5.0)) << "one write at a time";
    s.Finished();
    EXPECT_TRUE(s.Poll(5.0));
    s.Finished();
    EXPECT_FALSE(s.Poll(10.0)) << "nothing changed since";
}

TEST(SaveSyncSchedule, AWriteForcedByHidingTakesThePendingChangesAndKeepsTheGap) {
    SaveSyncSchedule s(1.0);
    s.Changed();
    s.StartNow(0.0);
    EXPECT_TRUE(s.running());
    EXPECT_FALSE(s.dirty());
    s.Finished();
    s.Changed();
    EXPECT_FALSE(s.Poll(0.5));
    EXPECT_TRUE(s.Poll(1.0));
}

}  // namespace
}  // namespace engine
