/*
 * Plays tweens, pauses and callbacks along one shared timeline. The Sequence builder adds entries,
 * Layout turns them into start and end times, and Play queues the sequence with the runner. Each
 * Step moves the clock and calls Advance, which feeds every due child the time it has not yet had;
 * at the end of a pass the entries are rewound if loops remain. Callbacks may append entries or
 * stop the sequence at any point, so entries are reached by index and the active flag is checked
 * again after each one.
 */
#include "engine/tween/sequence_tween.h"
#include "engine/core/block_pool.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

namespace tween_detail {

namespace {
// Slack for time comparisons, so that rounding in summed frame times does not hold an entry back
// for another frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

void SequenceTween::Add(Kind kind, TweenPtr child, float seconds, std::function<void()> fn) {
    Entry e{kind, std::move(child), seconds > 0.f ? seconds : 0.f, std::move(fn)};
    entries_.push_back(std::move(e));
    laidOut_ = false;
}

// Appended entries start at the latest end so far, joined ones at the start of the entry just
// before them. Append 2 s, Join 3 s, Interval 1 s and a callback start at 0, 0, 3 and 4, with a
// span of 4.
void SequenceTween::Layout() const {
    double span = 0.0, lastStart = 0.0;
    for (Entry& e : entries_) {
        switch (e.kind) {
            case Kind::Append: e.start = span; e.end = span + e.child->TotalDuration(); break;
            case Kind::Join: e.start = lastStart; e.end = lastStart + e.child->TotalDuration(); break;
            case Kind::Interval: e.start = span; e.end = span + e.seconds; break;
            case Kind::Callback: e.start = e.end = span; break;
        }
        lastStart = e.start;
        span = std::max(span, e.end);
    }
    span_ = span;
    laidOut_ = true;
}

float SequenceTween::TotalDuration() const {
    if (!laidOut_) Layout();
    // An endless sequence is counted as a single pass.
    return delay + static_cast<float>(span_) * static_cast<float>(std::max(loops, 1));
}

// Returns true when the sequence is over, whether it ran out or was deactivated earlier.
bool SequenceTween::Step(float dt) {
    if (!active) return true;
    if (!started_) {
        started_ = true;
        Layout();  // children may have been given delays or loops after they were appended
    } else if (!laidOut_) {
        Layout();
    }
    double left = dt > 0.f ? dt : 0.0;
    if (delayElapsed_ < delay) {
        delayElapsed_ += left;
        if (delayElapsed_ < delay) return false;
        // Only the time past the delay reaches the timeline: with a delay of 0.5, a first step of
        // 0.8 passes on 0.3.
        left = delayElapsed_ - delay;
    }
    const int wanted = loops < 0 ? -1 : std::max(loops, 1);
    time_ += left;
    // One long step may cover several passes. With span 1 and 3 loops, a step of 2.5 finishes two
    // and leaves the third at 0.5.
    for (;;) {
        if (!Advance(time_)) return false;
        if (time_ < span_ - kEndTolerance) return false;
        ++loopsDone_;
        if (wanted >= 0 && loopsDone_ >= wanted) return true;
        // Subtracting a zero span would never use up the time, so the loop would not end without
        // this exit.
        if (span_ <= 0.0) return false;  // an empty endless sequence: one pass per frame
        // The tolerance can end a pass slightly early, which would otherwise leave a negative
        // time.
        time_ = std::max(0.0, time_ - span_);
        RewindEntries();
    }
}

// Returns false once the sequence is inactive. Step then returns false as well, and its next call
// returns true.
bool SequenceTween::Advance(double now) {
    // By index: callbacks may append to this sequence.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].done || now + kEndTolerance < entries_[i].start) continue;
        switch (entries_[i].kind) {
            case Kind::Interval:
                if (now + kEndTolerance >= entries_[i].end) entries_[i].done = true;
                break;
            case Kind::Callback:
                entries_[i].done = true;
                RunCallback(i);
                break;
            case Kind::Append:
            case Kind::Join: {
                Entry& e = entries_[i];
                Tween* c = e.child.get();
                if (!c->active) {  // killed through its own handle
                    e.done = true;
                    break;
                }
                if (c->TargetGone()) {
                    // Later steps and callbacks may well refer to the same object.
                    Deactivate();
                    return false;
                }
                // The child gets only what it has not been fed, capped at its end. For a child
                // from 1 to 3, a clock at 1.5 gives 0.5, and a jump to 4 gives the remaining 1.5.
                const double want = std::min(now, e.end) - e.start;
                const double give = std::max(0.0, want - e.fed);
                e.fed = std::max(e.fed, want);
                bool finished = c->Step(static_cast<float>(give));
                if (!active) return false;
                // The step may have run callbacks that grew the entry list and left e dangling,
                // hence the index again. A child still unfinished at its end, for instance through
                // float rounding, is completed here.
                if (!finished && now + kEndTolerance >= entries_[i].end && c->active) {
                    c->Complete();
                    finished = true;
                }
                if (finished) {
                    entries_[i].done = true;
                    FinishChild(i);
                }
                break;
            }
        }
        if (!active) return false;
    }
    return true;
}

void SequenceTween::RunCallback(size_t index) {
    // Moved out while it runs (it may append to this sequence), then put back for loops.
    std::function<void()> fn = std::move(entries_[index].callback);
    if (fn) fn();
    if (index < entries_.size() && !entries_[index].callback) entries_[index].callback = std::move(fn);
}

// Ends a child and runs its onComplete; a child already inactive is left alone, so the callback
// does not run twice in a pass. The shared pointer is copied because the callback may append
// entries and move the list. If the callback sets a new onComplete, that one is kept.
void SequenceTween::FinishChild(size_t index) {
    TweenPtr child = entries_[index].child;
    if (!child->active) return;
    child->Deactivate();
    if (!child->onComplete) return;
    std::function<void()> fn = std::move(child->onComplete);
    fn();
    if (!child->onComplete) child->onComplete = std::move(fn);  // kept for the next loop
}

// Finishes the current pass at once, in entry order: pauses are skipped, pending callbacks run,
// and live children jump to their end. A callback that deactivates the sequence stops the rest.
void SequenceTween::Complete() {
    if (!laidOut_) Layout();
    for (size_t i = 0; i < entries_.size() && active; ++i) {
        if (entries_[i].done) continue;
        entries_[i].done = true;
        switch (entries_[i].kind) {
            case Kind::Interval: break;
            case Kind::Callback: RunCallback(i); break;
            case Kind::Append:
            case Kind::Join: {
                TweenPtr child = entries_[i].child;
                if (!child->active || child->TargetGone()) break;
                child->Complete();
                FinishChild(i);
                break;
            }
        }
    }
}

void SequenceTween::RewindEntries() {
    for (Entry& e : entries_) {
        e.done = false;
        e.fed = 0.0;
        if (e.child) e.child->Rewind();
    }
}

void SequenceTween::Rewind() {
    active = true;
    time_ = 0.0;
    delayElapsed_ = 0.0;
    loopsDone_ = 0;
    RewindEntries();
}

bool SequenceTween::TargetGone() const {
    if (Tween::TargetGone()) return true;
    // One lost target is enough for the whole sequence to count as gone.
    for (const Entry& e : entries_)
        if (e.child && e.child->TargetGone()) return true;
    return false;
}

bool SequenceTween::HasTarget(const void* t) const {
    if (Tween::HasTarget(t)) return true;
    for (const Entry& e : entries_)
        if (e.child && e.child->HasTarget(t)) return true;
    return false;
}

void SequenceTween::Deactivate() {
    active = false;
    for (Entry& e : entries_)
        if (e.child) e.child->Deactivate();
}

}  // namespace tween_detail

using tween_detail::SequenceTween;

namespace {
SequenceTween& Seq(const std::shared_ptr<Tween>& p) { return static_cast<SequenceTween&>(*p); }

// Takes a tween over from the runner; endless loops become one pass (a sequence must end).
TweenPtr Adopt(const TweenHandle& h, const std::shared_ptr<Tween>& seq) {
    const TweenPtr& child = h.ptr();
    // An empty handle adds nothing, and neither does the sequence itself, which would otherwise
    // own itself and recurse without end in Layout.
    if (!child || child == seq) return nullptr;
    child->inSequence = true;
    if (child->loops < 0) child->loops = 1;
    return child;
}
}  // namespace

Sequence::Sequence() : seq_(std::allocate_shared<SequenceTween>(PoolAllocator<SequenceTween>{})) { seq_->ease = Ease::Linear; }

Sequence& Sequence::Append(TweenHandle t) {
    if (TweenPtr child = Adopt(t, seq_)) Seq(seq_).Add(SequenceTween::Kind::Append, std::move(child), 0.f, nullptr);
    return *this;
}

Sequence& Sequence::Join(TweenHandle t) {
    if (TweenPtr child = Adopt(t, seq_)) Seq(seq_).Add(SequenceTween::Kind::Join, std::move(child), 0.f, nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Seq(seq_).Add(SequenceTween::Kind::Interval, nullptr, seconds, nullptr);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    Seq(seq_).Add(SequenceTween::Kind::Callback, nullptr, 0.f, std::move(fn));
    return *this;
}

TweenHandle Sequence::Play() {
    SequenceTween& s = Seq(seq_);
    // Queued only once, so a repeated Play just returns another handle to the same sequence.
    if (!s.queued) {
        s.queued = true;
        TweenRunner::Instance().Add(seq_);
    }
    return TweenHandle(seq_);
}

}  // namespace engine
