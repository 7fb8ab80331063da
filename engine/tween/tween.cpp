/*
 * Holds the easing curves, the life cycle shared by tweens, the stepping of value tweens, the
 * handle operations and the runner that drives it all. Tick checks that a tween's target still
 * exists, steps it, and calls Finish when Step reports the end. Killing just clears the active
 * flag; Tick removes inactive tweens after its loop, so callbacks may kill or start tweens while
 * it runs. Tweens added during a tick wait in a second list and get their first step on the next
 * one.
 */
#include "engine/tween/tween.h"

#include "engine/scene/game_object.h"
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {
// Frame times are summed in floats; this much short of the end still counts as the end,
// so a 1 s move stepped 60 times by 1/60 s finishes on the 60th step.
constexpr double kEndTolerance = 1e-5;
}  // namespace

// Progress is clamped to 0..1 first. InOutQuad joins two parabolas that meet at 0.5: 0.25 gives
// 0.125 and 0.75 gives 0.875.
float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    }
    return t;
}

// ---- Tween -------------------------------------------------------------------------

bool Tween::TargetGone() const {
    if (!linked_) return false;
    // The token must be tested before the raw pointers below, which dangle once the object has
    // been freed.
    if (life_.expired()) return true;
    return linkedComponent_ ? linkedComponent_->destroyed() : linkedObject_->destroyed();
}

void Tween::Finish() {
    if (!active) return;
    Deactivate();
    // Moved out first: the callback may start new tweens, kill this one or drop its handle.
    std::function<void()> fn = std::move(onComplete);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    onComplete = nullptr;
    if (fn) fn();
}

void Tween::Link(const GameObject& object) {
    life_ = object.lifeToken();
    linkedObject_ = &object;
    linkedComponent_ = nullptr;
    linked_ = true;
    target = &object;
}

void Tween::Link(const Component& component) {
    life_ = component.lifeToken();
    linkedComponent_ = &component;
    linkedObject_ = &component.gameObject();
    linked_ = true;
    // The target is the owning object, so KillTarget finds the tween through it, while TargetGone
    // watches the component itself.
    target = linkedObject_;
}

// ---- ValueTween --------------------------------------------------------------------

namespace tween_detail {

bool ValueTween::Step(float dt) {
    if (!active) return true;
    double left = dt > 0.f ? dt : 0.0;
    if (delayElapsed_ < delay) {
        delayElapsed_ += left;
        if (delayElapsed_ < delay) return false;
        left = delayElapsed_ - delay;
    }
    // Begin waits until the delay is over, so the start value is the one found when the movement
    // starts, not when the tween was built.
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    const int wanted = loops < 0 ? -1 : std::max(loops, 1);
    // Handled apart because the progress below divides by the duration. An endless tween of no
    // length keeps applying its end value and does not finish.
    if (duration_ <= 0.0) {
        Apply(1.f);
        return wanted >= 0;
    }
    elapsed_ += left;
    // A long frame may cover several loops: with a duration of 1 and three loops, 2.25 s in one
    // step counts two loops and applies a progress of 0.25.
    while (elapsed_ >= duration_ - kEndTolerance) {
        ++loopsDone_;
        if (wanted >= 0 && loopsDone_ >= wanted) {
            Apply(1.f);
            return true;
        }
        elapsed_ = std::max(0.0, elapsed_ - duration_);
    }
    Apply(static_cast<float>(elapsed_ / duration_));
    return false;
}

void ValueTween::Complete() {
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    Apply(1.f);
}

float ValueTween::TotalDuration() const {
    return delay + static_cast<float>(duration_) * static_cast<float>(std::max(loops, 1));
}

// begun_ stays set, so a replay starts from the value captured the first time, not from where the
// last pass ended.
void ValueTween::Rewind() {
    active = true;
    elapsed_ = 0.0;
    delayElapsed_ = 0.0;
    loopsDone_ = 0;
}

TweenHandle Start(TweenPtr t) {
    TweenRunner::Instance().Add(t);
    return TweenHandle(std::move(t));
}

}  // namespace tween_detail

// ---- TweenHandle -------------------------------------------------------------------

void TweenHandle::Kill(bool complete) {
    if (!tween_ || !tween_->active) return;
    // Kept alive here: the completion may well clear the handle it was killed through.
    const TweenPtr keep = tween_;
    // A destroyed target must not be written, not even to its end value.
    if (complete && !keep->TargetGone()) {
        // The end value is written before the completion runs, so the callback already sees it. If
        // writing it kills the tween, Finish does nothing.
        keep->Complete();
        keep->Finish();
    } else {
        keep->Deactivate();
    }
}

bool TweenHandle::IsActive() const { return tween_ && tween_->active; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (tween_) tween_->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (tween_) tween_->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (tween_) tween_->delay = seconds > 0.f ? seconds : 0.f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops) {
    if (tween_) tween_->loops = loops < 0 ? -1 : loops;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (tween_) tween_->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::SetLink(const GameObject& object) {
    if (tween_) tween_->Link(object);
    return *this;
}

// ---- TweenRunner -------------------------------------------------------------------

TweenRunner& TweenRunner::Instance() {
    static TweenRunner runner;
    return runner;
}

void TweenRunner::Add(const TweenPtr& t) {
    if (!t) return;
    (ticking_ ? adding_ : tweens_).push_back(t);
}

void TweenRunner::Tick(float scaledDt, float unscaledDt) {
    if (ticking_) return;  // a callback ticking the runner again would step tweens twice
    ticking_ = true;
    // By index: callbacks may add tweens (they wait in adding_) or kill any tween.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* t = tweens_[i].get();
        if (!t->active || t->inSequence) continue;
        if (t->TargetGone()) {
            t->Deactivate();
            continue;
        }
        // Step may run user code that kills the tween; the second test then keeps its completion
        // from running.
        if (t->Step(t->unscaled ? unscaledDt : scaledDt) && t->active) t->Finish();
    }
    ticking_ = false;
    // Tweens adopted by a sequence leave the list here; the sequence's entry still holds them.
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->active || t->inSequence; });
    if (!adding_.empty()) {
        std::erase_if(adding_, [](const TweenPtr& t) { return !t->active; });  // killed in the same tick
        tweens_.insert(tweens_.end(), std::make_move_iterator(adding_.begin()), std::make_move_iterator(adding_.end()));
        adding_.clear();
    }
}

void TweenRunner::KillTarget(const void* target) {
    if (!target) return;
    for (auto* list : {&tweens_, &adding_})
        for (const TweenPtr& t : *list)
            if (t->active && !t->inSequence && t->HasTarget(target)) t->Deactivate();
}

void TweenRunner::KillAll() {
    for (auto* list : {&tweens_, &adding_})
        for (const TweenPtr& t : *list) t->Deactivate();
    // During a tick the lists must stay, as the loop in Tick still holds a raw pointer to the
    // tween it is stepping. Tick drops the inactive ones itself afterwards.
    if (!ticking_) {
        tweens_.clear();
        adding_.clear();
    }
}

int TweenRunner::Count() const {
    int n = 0;
    for (const auto* list : {&tweens_, &adding_})
        for (const TweenPtr& t : *list)
            if (t->active && !t->inSequence) ++n;
    return n;
}

}  // namespace engine
