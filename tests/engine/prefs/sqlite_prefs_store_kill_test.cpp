// A process killed at any moment leaves a store that reopens with everything it committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "tests/engine/prefs/prefs_test_support.h"

namespace {

constexpr std::int32_t kFramesBeforeKill = 5;
constexpr std::int32_t kFrameLimit = 1000000;  // a child that is never killed still ends

// The child plays frames: each one changes three keys and commits, then reports
// the frame number. It never returns into the test runner.
[[noreturn]] void PlayFrames(const std::string& path, int reportFd) {
    auto store = engine::SqlitePrefsStore::Open(path);
    for (std::int32_t frame = store->GetInt("frame").value_or(0) + 1; frame < kFrameLimit; ++frame) {
        store->SetInt("frame", frame);
        store->SetString("frame_text", std::to_string(frame));
        store->SetFloat("frame_half", static_cast<float>(frame) * 0.5f);
        if (!store->Commit()) _exit(2);
        if (write(reportFd, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
    _exit(0);
}

TEST_F(SqlitePrefsStore, KilledWriterLeavesEverythingItCommitted) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killDelayMicros(0, 3000);

    for (int round = 0; round < 6; ++round) {
        const int delay = killDelayMicros(random);
        SCOPED_TRACE(testing::Message() << "round " << round << ", kill after " << delay << " us");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            PlayFrames(path_, fds[1]);
        }
        close(fds[1]);

        std::int32_t lastReported = 0;
        std::int32_t frame = 0;
        int framesSeen = 0;
        while (framesSeen < kFramesBeforeKill && read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastReported = frame;
            ++framesSeen;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
        close(fds[0]);
        ASSERT_EQ(framesSeen, kFramesBeforeKill) << "the child stopped on its own, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        engine::LogCapture cap;
        auto store = Open();
        EXPECT_TRUE(cap.Entries().empty());
        EXPECT_TRUE(prefs_test::QuickCheckOk(path_));
        // The frame reported last is on disk; the one after it may have been
        // committed just before the kill, before it could be reported.
        const std::int32_t stored = store->GetInt("frame").value_or(-1);
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        // The three keys of a frame were committed together.
        EXPECT_EQ(store->GetString("frame_text"), std::to_string(stored));
        EXPECT_EQ(store->GetFloat("frame_half"), static_cast<float>(stored) * 0.5f);
    }
}

}  // namespace
