// Shakes: the local position or scale jumps between random offsets around its start and
// comes back to the start at the end.
#include "engine/scene/game_object.h"
#include "engine/core/block_pool.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

namespace engine {

namespace {

constexpr float kMaxShakes = 10000.f;

// Shakes are decoration: they draw from their own generator so that they never change the
// game's shared random sequence (which some rules re-seed to replay the same draws).
std::minstd_rand& ShakeRandom() {
    static std::minstd_rand gen(0x5eed);
    return gen;
}

float Magnitude() {
    // Each shake moves at least a third of the strength, so a shake is always visible.
    return std::uniform_real_distribution<float>(0.33f, 1.f)(ShakeRandom());
}

class ShakeTween final : public tween_detail::ValueTween {
public:
    enum class Channel { Position, Scale };

    ShakeTween(Transform& t, Channel channel, float duration, Vec3 strength, int vibrato, bool fadeOut)
        : ValueTween(duration), t_(&t), channel_(channel), strength_(strength), fadeOut_(fadeOut) {
        // Points: the start, one per shake, the start again.
        const float wanted = std::max(0.f, duration) * static_cast<float>(std::max(1, vibrato));
        const auto shakes = static_cast<size_t>(std::clamp(std::round(wanted), 1.f, kMaxShakes));
        offsets_.resize(shakes + 2);
    }

protected:
    void Begin() override {
        start_ = channel_ == Channel::Position ? t_->localPosition() : t_->localScale();
        const size_t shakes = offsets_.size() - 2;
        offsets_.front() = Vec3{};
        offsets_.back() = Vec3{};
        for (size_t k = 1; k <= shakes; ++k) {
            // Alternate the side each shake so the value swings back and forth.
            const float side = (k % 2 == 1) ? 1.f : -1.f;
            const float fade = fadeOut_ ? 1.f - static_cast<float>(k - 1) / static_cast<float>(shakes) : 1.f;
            offsets_[k] = Vec3{strength_.x * side * Magnitude(), strength_.y * side * Magnitude(),
                               strength_.z * side * Magnitude()} *
                          fade;
        }
    }

    // Shakes ignore the ease: the swings keep an even rhythm.
    void Apply(float t) override {
        if (t >= 1.f) {
            Set(start_);
            return;
        }
        const float pos = Clamp01(t) * static_cast<float>(offsets_.size() - 1);
        const size_t i = std::min(static_cast<size_t>(pos), offsets_.size() - 2);
        Set(start_ + Vec3::Lerp(offsets_[i], offsets_[i + 1], pos - static_cast<float>(i)));
    }

private:
    void Set(Vec3 v) {
        if (channel_ == Channel::Position)
            t_->setLocalPosition(v);
        else
            t_->setLocalScale(v);
    }

    Transform* t_;
    Channel channel_;
    Vec3 strength_;
    bool fadeOut_;
    Vec3 start_{};
    std::vector<Vec3, PoolAllocator<Vec3>> offsets_;  // pooled like the tween itself
};

TweenHandle StartShake(Transform& t, ShakeTween::Channel channel, float duration, Vec3 strength, int vibrato,
                       bool fadeOut) {
    auto tw = std::allocate_shared<ShakeTween>(PoolAllocator<ShakeTween>{}, t, channel, duration, strength, vibrato, fadeOut);
    tw->ease = Ease::Linear;
    tw->Link(t.gameObject());
    return tween_detail::Start(std::move(tw));
}

}  // namespace

namespace tween {

TweenHandle ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, bool fadeOut) {
    return StartShake(t, ShakeTween::Channel::Position, duration, strength, vibrato, fadeOut);
}

TweenHandle ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, bool fadeOut) {
    return StartShake(t, ShakeTween::Channel::Scale, duration, strength, vibrato, fadeOut);
}

}  // namespace tween
}  // namespace engine
