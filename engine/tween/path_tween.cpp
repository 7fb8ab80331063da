// Movement along a smooth curve through points, at constant speed along the sampled curve.
#include "engine/scene/game_object.h"
#include "engine/core/block_pool.h"
#include "engine/tween/catmull_rom.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tween.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

constexpr int kSamplesPerSegment = 10;

class PathTween final : public tween_detail::ValueTween {
public:
    PathTween(Transform& t, std::vector<Vec3> points, float duration, bool local)
        : ValueTween(duration), t_(&t), points_(std::move(points)), local_(local) {
        // Everything the curve needs is reserved now, so starting it allocates nothing.
        control_.reserve(points_.size() + 1);
        poly_.reserve(points_.size() * kSamplesPerSegment + 1);
        lengths_.reserve(poly_.capacity());
    }

protected:
    void Begin() override {
        control_.clear();
        control_.push_back(Get());
        for (const Vec3& p : points_)
            if (!NearlyEqual(p, control_.back(), 1e-6f)) control_.push_back(p);
        SampleCatmullRom(control_, kSamplesPerSegment, poly_);
        lengths_.clear();
        float total = 0.f;
        for (size_t i = 0; i < poly_.size(); ++i) {
            if (i > 0) total += Vec3::Distance(poly_[i - 1], poly_[i]);
            lengths_.push_back(total);
        }
    }

    void Apply(float t) override {
        if (poly_.empty()) return;
        if (t >= 1.f || poly_.size() == 1) {
            Set(poly_.back());
            return;
        }
        const float d = Evaluate(ease, t) * lengths_.back();
        // First sample farther along than d; the position lies on the segment before it.
        const size_t hi = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin());
        if (hi >= poly_.size()) {
            Set(poly_.back());
            return;
        }
        const size_t lo = hi - 1;
        const float seg = lengths_[hi] - lengths_[lo];
        Set(seg > 0.f ? Vec3::Lerp(poly_[lo], poly_[hi], (d - lengths_[lo]) / seg) : poly_[lo]);
    }

private:
    Vec3 Get() const { return local_ ? t_->localPosition() : t_->position(); }
    void Set(Vec3 p) {
        if (local_)
            t_->setLocalPosition(p);
        else
            t_->setPosition(p);
    }

    Transform* t_;
    std::vector<Vec3> points_;
    bool local_;
    std::vector<Vec3> control_;
    std::vector<Vec3> poly_;
    std::vector<float> lengths_;  // distance along the polyline at each sample
};

}  // namespace

namespace tween {

TweenHandle Path(Transform& t, std::vector<Vec3> points, float duration, bool local) {
    auto tw = std::allocate_shared<PathTween>(PoolAllocator<PathTween>{}, t, std::move(points), duration, local);
    tw->Link(t.gameObject());
    return tween_detail::Start(std::move(tw));
}

}  // namespace tween
}  // namespace engine
