#pragma once
// Tweens that drive one value over a fixed duration: delay, loops and ease handled here,
// the value itself by the subclasses. Internal to the tween module.
#include "engine/tween/tween.h"

#include <functional>
#include <utility>

namespace engine::tween_detail {

class ValueTween : public Tween {
public:
    explicit ValueTween(float duration) : duration_(duration > 0.f ? duration : 0.f) {}

    bool Step(float dt) override;
    void Complete() override;
    float TotalDuration() const override;
    void Rewind() override;

protected:
    // Captures the start value; runs once, when the tween first moves (after its delay).
    virtual void Begin() {}
    // Shows progress t (0..1, before easing); t == 1 must land exactly on the end value.
    virtual void Apply(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0.0;
    double delayElapsed_ = 0.0;
    int loopsDone_ = 0;
    bool begun_ = false;
};

// Linear interpolation of anything with + - and * float (float, Vec2, Vec3), eased.
template <typename T>
class LerpTween final : public ValueTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Starts from a fixed value.
    LerpTween(T from, T to, float duration, Setter set)
        : ValueTween(duration), from_(from), to_(to), set_(std::move(set)) {}
    // Starts from the value the getter reads when the tween begins.
    LerpTween(Getter get, T to, float duration, Setter set)
        : ValueTween(duration), to_(to), get_(std::move(get)), set_(std::move(set)) {}

protected:
    void Begin() override {
        if (get_) from_ = get_();
    }
    void Apply(float t) override {
        if (!set_) return;
        set_(t >= 1.f ? to_ : from_ + (to_ - from_) * Evaluate(ease, t));
    }

private:
    T from_{};
    T to_{};
    Getter get_;
    Setter set_;
};

// Starts a tween on the runner and returns its handle.
TweenHandle Start(TweenPtr t);

}  // namespace engine::tween_detail
