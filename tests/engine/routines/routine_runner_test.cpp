/*
 * Drives coroutines and delayed actions through a runner one simulated frame at a time and checks
 * in which frame each piece runs. Frame advances Time before it ticks the runner, so waits are
 * judged against the new frame's time. The routines append to the fixture's log, whose order and
 * length show what has run so far. Time is shared by the whole process, so it is reset around each
 * test.
 */
#include "engine/core/clock.h"
#include "engine/routines/routine_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Routine;
using engine::RoutineRunner;
using engine::Time;

class RoutineRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
    // One frame of the frame loop: time advances, then the runner ticks.
    void Frame(float dt = 0.1f) {
        Time::BeginFrame(dt);
        runner.Tick();
    }
    RoutineRunner runner;
    std::vector<std::string> log;
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("start");
    co_await engine::NextFrame{};
    log.push_back("frame1");
    // With frames of 0.1 the limit falls between two sums, 0.2 and 0.3, so float rounding cannot
    // shift the result by a frame.
    co_await engine::WaitForSeconds{0.25f};
    log.push_back("after");
}

TEST_F(RoutineRunnerTest, RunsToFirstPauseAtOnceThenOncePerFrame) {
    auto h = runner.Start(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    Frame();  // next frame
    EXPECT_EQ(log.back(), "frame1");
    Frame();  // 0.1 of 0.25
    Frame();  // 0.2
    EXPECT_EQ(log.size(), 2u);
    Frame();  // 0.3 >= 0.25
    EXPECT_EQ(log.back(), "after");
    EXPECT_FALSE(runner.IsRunning(h));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child start");
    co_await engine::NextFrame{};
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent start");
    // The child runs at once up to its own first pause, and the parent goes on in the same tick in
    // which the child ends.
    co_await Child(log);
    log.push_back("parent end");
}

TEST_F(RoutineRunnerTest, NestedRoutineRunsBeforeParentContinues) {
    runner.Start(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
    EXPECT_EQ(runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, StoppedRoutineNeverResumesAndFreesItsChildren) {
    auto h = runner.Start(Parent(log));
    // The parent is suspended inside the child here, so stopping it must silence both.
    runner.Stop(h);
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    EXPECT_FALSE(runner.IsRunning(h));
    runner.Stop(h);  // stopping twice is harmless
}

TEST_F(RoutineRunnerTest, DelayedActionFiresOnceAfterGameTimeAndCanBeCancelled) {
    int fired = 0, cancelled = 0;
    runner.Delay(0.3f, [&] { ++fired; });
    auto h = runner.Delay(0.3f, [&] { ++cancelled; });
    runner.Stop(h);
    // Four frames add 0.4 of real time, more than the delay of 0.3, yet none of it may count.
    Time::setTimeScale(0.f);
    Frame();
    Frame();
    Frame();
    Frame();  // real time passes, game time does not
    EXPECT_EQ(fired, 0);
    Time::setTimeScale(1.f);
    // Five frames go well past 0.3, which would also expose a second firing.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(cancelled, 0);
}

Routine StopsItself(RoutineRunner& runner, engine::RoutineHandle& self, std::vector<std::string>& log) {
    co_await engine::NextFrame{};
    runner.Stop(self);
    log.push_back("after stop");
    co_await engine::NextFrame{};
    log.push_back("never");
}

TEST_F(RoutineRunnerTest, RoutineStoppingItselfEndsAtItsNextPause) {
    engine::RoutineHandle h;
    // The routine takes h by reference and pauses before using it, because h is assigned only when
    // Start returns.
    h = runner.Start(StopsItself(runner, h, log));
    Frame();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(runner.Count(), 0);
}

TEST_F(RoutineRunnerTest, ActionStartingAnotherActionRunsItLater) {
    int second = 0;
    // Even a delay of zero waits for the next tick when it is added during one.
    runner.Delay(0.f, [&] { runner.Delay(0.f, [&] { ++second; }); });
    Frame();
    EXPECT_EQ(second, 0);
    Frame();
    EXPECT_EQ(second, 1);
}

}  // namespace
