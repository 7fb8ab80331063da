#pragma once
// The tween behind Sequence: a timeline of child tweens, intervals and callbacks.
// Internal to the tween module.
#include "engine/core/block_pool.h"
#include "engine/tween/tween.h"

#include <functional>
#include <vector>

namespace engine::tween_detail {

class SequenceTween final : public Tween {
public:
    enum class Kind { Append, Join, Interval, Callback };

    void Add(Kind kind, TweenPtr child, float seconds, std::function<void()> fn);

    bool Step(float dt) override;
    void Complete() override;
    float TotalDuration() const override;
    void Rewind() override;
    bool TargetGone() const override;
    bool HasTarget(const void* t) const override;
    void Deactivate() override;

    // Set once the sequence is handed to the runner.
    bool queued = false;

private:
    struct Entry {
        Kind kind;
        TweenPtr child;
        float seconds = 0.f;  // intervals
        std::function<void()> callback;
        double start = 0.0;
        double end = 0.0;
        double fed = 0.0;  // time already given to the child
        bool done = false;
    };
    // Places the entries on the timeline from their kinds and the children's durations.
    void Layout() const;
    // Plays the timeline up to `now`; false when the sequence was killed on the way.
    bool Advance(double now);
    void RunCallback(size_t index);
    void FinishChild(size_t index);
    void RewindEntries();

    // The placement is a cache of the children's durations, refreshed when the sequence starts.
    // From the shared pool: sequences are built and dropped all through play.
    mutable std::vector<Entry, PoolAllocator<Entry>> entries_;
    mutable double span_ = 0.0;
    mutable bool laidOut_ = false;
    bool started_ = false;
    double time_ = 0.0;
    double delayElapsed_ = 0.0;
    int loopsDone_ = 0;
};

}  // namespace engine::tween_detail
