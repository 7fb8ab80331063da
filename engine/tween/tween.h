#pragma once
// Tweens: timed changes of a value with an ease, run once per frame by the TweenRunner
// after the routines. Handles can be killed with or without completing.
#include "engine/core/math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;
class CanvasGroup;
class Image;
class RectTransform;

enum class Ease { Linear, InOutQuad, OutQuad, InQuad };

float Evaluate(Ease ease, float t);

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

// A handle to a running tween; empty handles are safe to use.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenPtr t) : tween_(std::move(t)) {}
    // Stops the tween; with complete the value jumps to its end and the completion runs.
    void Kill(bool complete = false);
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    TweenHandle& SetEase(Ease ease);
    // Time source: unscaled real time (plays while the game's time scale is changed).
    TweenHandle& SetUpdate(bool unscaled);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int loops);  // -1 forever
    TweenHandle& OnComplete(std::function<void()> fn);
    // Ties the tween to an object: it is dropped, without completing, once the object is
    // destroyed. The transform and widget builders link their object themselves.
    TweenHandle& SetLink(const GameObject& object);
    Tween* get() const { return tween_.get(); }
    const TweenPtr& ptr() const { return tween_; }

private:
    TweenPtr tween_;
};

class Tween {
public:
    virtual ~Tween() = default;
    // Advance by dt seconds; returns true when finished.
    virtual bool Step(float dt) = 0;
    // Jump to the end value.
    virtual void Complete() = 0;
    // Seconds from start to end with delay and loops (one loop when looping forever).
    virtual float TotalDuration() const { return delay; }
    // Back to the beginning, keeping the captured start value (a looping sequence replays).
    virtual void Rewind() { active = true; }
    // The linked object was destroyed or freed: the tween must not touch it any more.
    virtual bool TargetGone() const;
    virtual bool HasTarget(const void* t) const { return t != nullptr && target == t; }
    // Stops without completing.
    virtual void Deactivate() { active = false; }
    // Marks the tween finished and runs its completion once.
    void Finish();

    void Link(const GameObject& object);
    void Link(const Component& component);

    // The object this tween changes (KillTarget matches it); the builders store the
    // GameObject. Destruction of a linked object stops the tween (see Link).
    const void* target = nullptr;

    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    float delay = 0.f;
    int loops = 1;
    bool active = true;
    // Played by a sequence, which steps it; the runner leaves it alone.
    bool inSequence = false;
    std::function<void()> onComplete;

private:
    std::weak_ptr<const void> life_;
    const GameObject* linkedObject_ = nullptr;
    const Component* linkedComponent_ = nullptr;
    bool linked_ = false;
};

// Builders. Each starts at once and returns its handle.
namespace tween {
// Generic float from `from` to `to` over `duration`, applied through `set`.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> set, const void* target = nullptr);
TweenHandle Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set, const void* target = nullptr);

TweenHandle LocalMove(Transform& t, Vec3 to, float duration);
TweenHandle Move(Transform& t, Vec3 toWorld, float duration);
TweenHandle LocalRotate(Transform& t, Vec3 toEuler, float duration);
TweenHandle Scale(Transform& t, Vec3 to, float duration);
TweenHandle Scale(Transform& t, float to, float duration);
TweenHandle Fade(CanvasGroup& g, float to, float duration);
TweenHandle Fade(Image& image, float to, float duration);
TweenHandle Fill(Image& image, float to, float duration);
TweenHandle AnchorPos(RectTransform& rect, Vec2 to, float duration);
// From the current position through the points (world space, or local space with `local`):
// a Catmull-Rom curve sampled 10 times per segment, followed at constant speed.
TweenHandle Path(Transform& t, std::vector<Vec3> points, float duration, bool local = false);
// Random offsets of the local position with decreasing strength, back to the start at the end.
// `vibrato` is shakes per second; without fadeOut the strength stays constant to the end.
TweenHandle ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, bool fadeOut = true);
TweenHandle ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, bool fadeOut = true);
}  // namespace tween

// A sequence of tweens, intervals and callbacks played one after another (Append) or
// together with the previous step (Join).
class Sequence {
public:
    Sequence();
    Sequence& Append(TweenHandle t);
    Sequence& Join(TweenHandle t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    // Starts the sequence (tweens appended to it do not run on their own).
    TweenHandle Play();

private:
    std::shared_ptr<Tween> seq_;
};

class TweenRunner {
public:
    static TweenRunner& Instance();
    void Add(const TweenPtr& t);
    // Advances every tween: scaled tweens by the frame's game time, unscaled by real time.
    void Tick(float scaledDt, float unscaledDt);
    // Kills every tween whose target is `target` (without completing), sequences holding one too.
    void KillTarget(const void* target);
    void KillAll();
    // Running tweens (those played inside a sequence count as part of it).
    int Count() const;

private:
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> adding_;
    bool ticking_ = false;
};

}  // namespace engine
