/*
 * Plays chains of tweens, pauses and callbacks as a single tween on the shared runner and checks
 * what happens in which frame. A test fills an engine::Sequence, starts it with Play() and moves
 * time on with Step(). Callbacks made by Mark() log their name with the current tick, so comparing
 * the log checks both order and timing. Positions are compared closely while under way and exactly
 * at the end.
 */
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::TweenHandle;
using engine::TweenRunner;
using engine::Vec3;
using tween_test::ExpectVec;
namespace tw = engine::tween;

class Sequence : public tween_test::TweenFixture {
protected:
    // Records what happened and at which tick.
    std::function<void()> Mark(std::string what) {
        // The text is copied into the callback, but tick is read when the callback runs, so the
        // log shows the frame of the call and not that of the setup.
        return [this, what] { events.push_back(what + "@" + std::to_string(tick)); };
    }
    void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the runner ticks, so whatever happens in the first step is logged as
            // @1.
            ++tick;
            Tick(dt);
        }
    }
    std::vector<std::string> events;
    int tick = 0;
};

TEST_F(Sequence, AppendedStepsPlayOneAfterAnotherFromWhereThePreviousEnded) {
    auto* go = NewObject();
    engine::Sequence seq;
    // The second tween names only its end. Its start has to be read when its turn comes, or it
    // would begin at the origin instead of at x = 2.
    seq.Append(tw::LocalMove(go->transform(), {2.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Append(tw::LocalMove(go->transform(), {2.f, 4.f, 0.f}, 1.f).SetEase(Ease::Linear));
    TweenHandle h = seq.Play();
    h.OnComplete(Mark("done"));
    // Appended tweens do not run on their own: only the sequence does.
    EXPECT_EQ(TweenRunner::Instance().Count(), 1);
    Step(0.5f);
    ExpectVec(go->transform().localPosition(), {1.f, 0.f, 0.f});
    // Half of this second finishes the first move and the rest goes into the next one: 0.5 of 4
    // gives y = 2. Time left over at a boundary is not lost.
    Step(1.f);  // across the boundary: the second starts at (2, 0, 0)
    ExpectVec(go->transform().localPosition(), {2.f, 2.f, 0.f});
    Step(0.5f);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{2.f, 4.f, 0.f}));
    EXPECT_EQ(events, (std::vector<std::string>{"done@3"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(TweenRunner::Instance().Count(), 0);
}

TEST_F(Sequence, JoinPlaysWithThePreviousStepAndTheLongerOneSetsTheNext) {
    auto* go = NewObject();
    engine::Sequence seq;
    seq.Append(tw::Scale(go->transform(), 2.f, 0.5f).SetEase(Ease::Linear).OnComplete(Mark("scaled")))
        .Join(tw::LocalMove(go->transform(), {3.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).OnComplete(Mark("moved")))
        .AppendCallback(Mark("after"));
    seq.Play();
    Step(0.25f);
    ExpectVec(go->transform().localScale(), {1.5f, 1.5f, 1.5f});
    ExpectVec(go->transform().localPosition(), {0.75f, 0.f, 0.f});
    // The scaling ends at 0.5 s, on tick 2, and the move at 1 s, on tick 4. The callback waits for
    // the longer of the two.
    Step(0.25f, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"scaled@2", "moved@4", "after@4"}));
}

TEST_F(Sequence, IntervalsDelayCallbacksWhichRunInOrder) {
    engine::Sequence seq;
    seq.AppendCallback(Mark("a")).AppendInterval(1.f).AppendCallback(Mark("b")).AppendCallback(Mark("c"));
    // Building goes on in a second statement: the steps are added to the same sequence, behind
    // "c".
    seq.AppendInterval(0.5f).AppendCallback(Mark("d"));
    seq.Play().OnComplete(Mark("done"));
    Step(0.f);  // a callback at the very start runs on the first tick, even a still one
    EXPECT_EQ(events, (std::vector<std::string>{"a@1"}));
    Step(0.5f);
    Step(0.5f);
    Step(0.25f);
    Step(0.25f);
    // The ticks end at 0, 0.5, 1, 1.25 and 1.5 s. "b" and "c" share the moment 1 s and keep their
    // order; "d" falls on the very end and still runs before the completion.
    EXPECT_EQ(events, (std::vector<std::string>{"a@1", "b@3", "c@3", "d@5", "done@5"}));
}

TEST_F(Sequence, OneLongFrameRunsEveryStepItPassesInOrder) {
    auto* go = NewObject();
    engine::Sequence seq;
    seq.Append(tw::LocalMove(go->transform(), {1.f, 0.f, 0.f}, 0.5f).OnComplete(Mark("m1")))
        .AppendCallback(Mark("cb"))
        .Append(tw::LocalMove(go->transform(), {1.f, 1.f, 0.f}, 0.5f).OnComplete(Mark("m2")));
    seq.Play().OnComplete(Mark("done"));
    // Five times the length of the whole sequence. No step may be skipped, and the last move still
    // has to stop on its end.
    Step(5.f);
    EXPECT_EQ(events, (std::vector<std::string>{"m1@1", "cb@1", "m2@1", "done@1"}));
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1.f, 1.f, 0.f}));
}

TEST_F(Sequence, KillingJumpsToTheEndOrStopsWhereItIs) {
    auto* go = NewObject();
    // The builder goes out of scope when the lambda returns, while the sequence it started keeps
    // running. The position is reset because the first kill leaves the object half way.
    auto build = [&] {
        go->transform().setLocalPosition({});
        engine::Sequence seq;
        seq.Append(tw::LocalMove(go->transform(), {1.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
            .AppendCallback(Mark("cb"))
            .Append(tw::LocalMove(go->transform(), {1.f, 5.f, 0.f}, 1.f));
        return seq.Play().OnComplete(Mark("done"));
    };

    TweenHandle a = build();
    Step(0.5f);
    a.Kill(false);
    Step(2.f);
    ExpectVec(go->transform().localPosition(), {0.5f, 0.f, 0.f});
    EXPECT_TRUE(events.empty());

    TweenHandle b = build();
    Step(0.5f);
    b.Kill(true);
    EXPECT_EQ(go->transform().localPosition(), (Vec3{1.f, 5.f, 0.f}));
    // Both entries carry tick 3, the step before the kill: Kill(true) runs the remaining callbacks
    // itself, without waiting for another tick.
    EXPECT_EQ(events, (std::vector<std::string>{"cb@3", "done@3"}));
    b.Kill(true);
    Step(2.f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Sequence, LoopsReplayStepsAndCallbacksAndCompleteOnce) {
    float value = -1.f;
    engine::Sequence seq;
    seq.Append(tw::Float(0.f, 1.f, 1.f, [&](float v) { value = v; }).SetEase(Ease::Linear)).AppendCallback(Mark("cb"));
    seq.Play().SetLoops(2).OnComplete(Mark("done"));
    Step(0.5f, 2);
    Step(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);  // second pass, from the start again
    Step(0.5f);
    // One pass lasts 1 s, which is two ticks. The callback runs once per pass, the completion only
    // after the second.
    EXPECT_EQ(events, (std::vector<std::string>{"cb@2", "cb@4", "done@4"}));
}

TEST_F(Sequence, UnscaledSequencesRunWhileGameTimeStands) {
    engine::Sequence seq;
    seq.AppendInterval(1.f).AppendCallback(Mark("cb"));
    seq.Play().SetUpdate(true);
    // The first argument is game time, the second real time. Two ticks of 0.6 s pass the 1 s
    // pause, and the log says @0 because Step(), which counts the ticks, is not used.
    TweenRunner::Instance().Tick(0.f, 0.6f);
    TweenRunner::Instance().Tick(0.f, 0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@0"}));
}

TEST_F(Sequence, ADestroyedTargetStopsTheWholeSequence) {
    auto* go = NewObject();
    auto* other = NewObject("other");
    engine::Sequence seq;
    seq.Append(tw::LocalMove(go->transform(), {1.f, 0.f, 0.f}, 1.f))
        .Join(tw::LocalMove(other->transform(), {1.f, 0.f, 0.f}, 2.f))
        .AppendCallback(Mark("cb"));
    TweenHandle h = seq.Play().OnComplete(Mark("done"));
    Step(0.5f);
    // The rest of a sequence usually refers to the same object: none of it may run.
    engine::Scene::Current().Clear();
    // Together with the step above this makes 2.5 s, longer than the 2 s the sequence needed, so
    // the callback would have shown up if it were still playing.
    Step(0.5f, 4);
    EXPECT_FALSE(h.IsActive());
    EXPECT_TRUE(events.empty());
    h.Kill(true);
    EXPECT_TRUE(events.empty());
}

TEST_F(Sequence, CallbacksMayStartTweensAndKillTargetReachesInside) {
    auto* go = NewObject();
    TweenHandle started;
    engine::Sequence seq;
    seq.AppendCallback([&] { started = tw::Scale(go->transform(), 2.f, 0.5f); })
        .Append(tw::LocalMove(go->transform(), {1.f, 0.f, 0.f}, 1.f));
    TweenHandle h = seq.Play();
    Step(0.25f);
    EXPECT_TRUE(started.IsActive());
    // The sequence and the tween started by its callback. The callback adds to the runner in the
    // middle of a tick.
    EXPECT_EQ(TweenRunner::Instance().Count(), 2);
    // The sequence is found through the move inside it and stops as a whole.
    TweenRunner::Instance().KillTarget(go);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(started.IsActive());
}

}  // namespace
