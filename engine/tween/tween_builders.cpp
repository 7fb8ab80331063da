// The builders for values, transforms and widgets.
#include "engine/scene/game_object.h"
#include "engine/core/block_pool.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <memory>

namespace engine {

using tween_detail::LerpTween;
using tween_detail::Start;
using tween_detail::ValueTween;

namespace {

// Shortest-arc spherical interpolation between two rotations.
Quat Slerp(Quat a, Quat b, float t) {
    // For unit quaternions this is the cosine of the angle between them in four dimensions, which
    // is half the angle of the turn from a to b.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b picks the shorter way
    // round: a dot of -0.5 (120 degrees apart) becomes 0.5 (60 degrees).
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.f - t, wb = t;
    // Almost equal rotations keep the plain linear weights: sin(theta) nears zero there and the
    // division would break down, and rounding can push the dot above 1, where acos gives NaN.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float s = std::sin(theta);
        wa = std::sin((1.f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quat q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
    const float len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // The linear weights leave the result slightly short of unit length, so it is scaled back; a
    // length near zero is left alone rather than divided by.
    if (len > 1e-6f) q = {q.x / len, q.y / len, q.z / len, q.w / len};
    return q;
}

// Rotations need Slerp in place of the component-wise blend of LerpTween. The transform is held by
// raw pointer, so whoever creates this tween must link it to the object.
class RotateTween final : public ValueTween {
public:
    RotateTween(Transform& t, Quat to, float duration) : ValueTween(duration), t_(&t), to_(to) {}

protected:
    void Begin() override { from_ = t_->localRotation(); }
    // The end is set from to_ itself, because Slerp may arrive at its negation or a rounded copy.
    void Apply(float t) override { t_->setLocalRotation(t >= 1.f ? to_ : Slerp(from_, to_, Evaluate(ease, t))); }

private:
    Transform* t_;
    Quat from_{};
    Quat to_;
};

// Uses the getter form of LerpTween, so the start value is read when the tween first moves, after
// any delay, and not when it is built.
template <typename T>
TweenHandle OnTransform(Transform& t, typename LerpTween<T>::Getter get, T to, float duration,
                        typename LerpTween<T>::Setter set) {
    auto tw = std::allocate_shared<LerpTween<T>>(PoolAllocator<LerpTween<T>>{}, std::move(get), to, duration, std::move(set));
    tw->Link(t.gameObject());
    return Start(std::move(tw));
}

template <typename T>
TweenHandle OnWidget(const Component& widget, typename LerpTween<T>::Getter get, T to, float duration,
                     typename LerpTween<T>::Setter set) {
    auto tw = std::allocate_shared<LerpTween<T>>(PoolAllocator<LerpTween<T>>{}, std::move(get), to, duration, std::move(set));
    // Linked to the component itself, since the callbacks hold a raw pointer to it.
    tw->Link(widget);
    return Start(std::move(tw));
}

}  // namespace

namespace tween {

TweenHandle Float(float from, float to, float duration, std::function<void(float)> set, const void* target) {
    auto tw = std::allocate_shared<LerpTween<float>>(PoolAllocator<LerpTween<float>>{}, from, to, duration, std::move(set));
    // Only a tag for KillTarget to match: nothing is linked here, so whatever `set` captures must
    // outlive the tween unless the caller uses SetLink.
    tw->target = target;
    return Start(std::move(tw));
}

TweenHandle Vector(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> set, const void* target) {
    auto tw = std::allocate_shared<LerpTween<Vec3>>(PoolAllocator<LerpTween<Vec3>>{}, from, to, duration, std::move(set));
    tw->target = target;
    return Start(std::move(tw));
}

TweenHandle LocalMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->localPosition(); }, to, duration, [p](Vec3 v) { p->setLocalPosition(v); });
}

TweenHandle Move(Transform& t, Vec3 toWorld, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->position(); }, toWorld, duration, [p](Vec3 v) { p->setPosition(v); });
}

TweenHandle LocalRotate(Transform& t, Vec3 toEuler, float duration) {
    // The angles become one quaternion and the shortest arc is taken, so whole turns are lost:
    // from no rotation, 270 degrees about one axis plays as 90 the other way.
    auto tw = std::allocate_shared<RotateTween>(PoolAllocator<RotateTween>{}, t, Quat::Euler(toEuler), duration);
    tw->Link(t.gameObject());
    return Start(std::move(tw));
}

TweenHandle Scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->localScale(); }, to, duration, [p](Vec3 v) { p->setLocalScale(v); });
}

// All three axes end equal, even when the scale started uneven.
TweenHandle Scale(Transform& t, float to, float duration) { return Scale(t, Vec3{to, to, to}, duration); }

TweenHandle Fade(CanvasGroup& g, float to, float duration) {
    CanvasGroup* p = &g;
    return OnWidget<float>(
        g, [p] { return p->alpha; }, to, duration, [p](float a) { p->alpha = a; });
}

TweenHandle Fade(Image& image, float to, float duration) {
    Image* p = &image;
    // Only the alpha is written, so the tint can be changed by other code while the fade runs.
    return OnWidget<float>(
        image, [p] { return p->color.a; }, to, duration, [p](float a) { p->color.a = a; });
}

TweenHandle Fill(Image& image, float to, float duration) {
    Image* p = &image;
    return OnWidget<float>(
        image, [p] { return p->fillAmount; }, to, duration, [p](float f) { p->fillAmount = f; });
}

TweenHandle AnchorPos(RectTransform& rect, Vec2 to, float duration) {
    RectTransform* p = &rect;
    return OnWidget<Vec2>(
        rect, [p] { return p->anchoredPosition(); }, to, duration, [p](Vec2 v) { p->setAnchoredPosition(v); });
}

}  // namespace tween
}  // namespace engine
