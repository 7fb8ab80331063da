/*
 * Animates a fixed pool of coins from a point on the screen to a target widget and makes that
 * widget bump as they land. SetTarget must come first, since Launch refuses without a target.
 * Launch only claims free coins and gives each a start time, a burst point and a bend; Update then
 * moves every busy coin through waiting, burst and curved flight, and frees it on arrival. All
 * positions are in canvas units, converted from screen pixels by UiInput.
 */
#include "screens/coin_flight_view.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "framework/local_asset_mgr.h"
#include "framework/ui_root_two_d.h"
#include "framework/util.h"
#include "framework/view_bindings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace warden {

namespace {

// In radians, about 137.5 degrees.
constexpr float kGoldenAngle = 2.39996323f;
constexpr float kBurstRadius = 120.f;  // canvas units
// The bump runs from 1 down to 0, so at this rate it lasts 0.2 seconds.
constexpr float kBumpDecay = 5.f;      // per second
constexpr float kBumpScale = 0.22f;

// Fast at first and slowing to a stop: halfway through the time, 0.75 of the way is done.
float EaseOut(float t) { return 1.f - (1.f - t) * (1.f - t); }
// Leaves at a fair speed and speeds up into the counter.
float EaseIn(float t) { return t * (0.4f + 0.6f * t); }

// A quadratic curve that starts at a and ends at b. The control point c only pulls on it: at t =
// 0.5 the result is a quarter of a, half of c and a quarter of b.
engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 c, engine::Vec2 b, float t) {
    const float u = 1.f - t;
    return a * (u * u) + c * (2.f * u * t) + b * (t * t);
}

}  // namespace

CoinFlightView* CoinFlightView::EnsureCreated() {
    if (instance_) return instance_;
    UIRootTwoD* root = UIRootTwoD::EnsureCreated();
    if (!root || !root->tipCanvas) {
        engine::Log::Error("the coin flight has no Tips layer to fly on");
        return nullptr;
    }
    TemplatePtr tpl = LocalAssetMgr::Instance().Load_UIPrefab(kTemplateName);
    if (!tpl) {
        engine::Log::Error("coin flight template ui/Prefab/CoinFlight is missing");
        return nullptr;
    }
    engine::GameObject* go =
        engine::Prefab::Instantiate(tpl, LocalAssetMgr::UiPrefabPath(kTemplateName), &root->tipCanvas->transform());
    if (!go || !go->GetComponent<CoinFlightView>()) {
        engine::Log::Error("coin flight template carries no CoinFlightView");
        return nullptr;
    }
    go->setName(std::string(kTemplateName));
    // Set by Awake, which must have run during Instantiate for the caller to get the new view.
    return instance_;
}

std::span<const ViewBinding> CoinFlightView::Bindings() {
    static constexpr ViewBinding kBindings[] = {BindPath<&CoinFlightView::pool_>("Coins")};
    return kBindings;
}

void CoinFlightView::Awake() {
    if (!instance_) instance_ = this;
    coinCount_ = 0;
    Bind(this, &gameObject(), "ui/Prefab/CoinFlight", Bindings());
    if (pool_) {
        // Takes children in order until the array is full; any beyond kMaxCoins are not used.
        for (int i = 0; i < pool_->childCount() && coinCount_ < kMaxCoins; ++i) {
            Coin& c = coins_[static_cast<size_t>(coinCount_)];
            c.go = pool_->child(i);
            c.rect = c.go->GetComponent<engine::RectTransform>();
            // The count is not raised here, so the next child overwrites this slot and every slot
            // below coinCount_ has a rect that Place can use.
            if (!c.rect) continue;
            Util::SetExpandActive(c.go, false);
            ++coinCount_;
        }
    }
}

void CoinFlightView::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

CoinFlightView::~CoinFlightView() {
    if (instance_ == this) instance_ = nullptr;
}

void CoinFlightView::SetTarget(engine::RectTransform* target) {
    // The old target may be in the middle of a bump, so it gets its resting scale back before it
    // is let go.
    if (target_ && target_ != target) target_->transform().setLocalScale(targetRest_);
    target_ = target;
    bump_ = 0.f;
    // Every bump is a multiple of this scale, so a widget that rests at a size other than 1
    // returns to that size.
    if (target_) targetRest_ = target_->transform().localScale();
}

engine::Vec2 CoinFlightView::TargetCanvas() const {
    engine::Rect r;
    // Gives the zero vector when there is no target or it has no place on the screen.
    if (!target_ || !engine::UiInput::Instance().ScreenRect(*target_, r)) return {};
    return engine::UiInput::Instance().ScreenToCanvas(r.center());
}

int CoinFlightView::flying() const {
    int n = 0;
    // Busy includes coins still waiting for their start, so a flight counts in full from the
    // moment it is launched.
    for (int i = 0; i < coinCount_; ++i) n += coins_[static_cast<size_t>(i)].busy ? 1 : 0;
    return n;
}

bool CoinFlightView::LaunchFrom(const engine::GameObject* widget, int count) {
    const auto* rect = widget ? widget->GetComponent<engine::RectTransform>() : nullptr;
    engine::Rect r;
    if (!rect || !engine::UiInput::Instance().ScreenRect(*rect, r)) return false;
    return Launch(r.center(), count);
}

bool CoinFlightView::Launch(engine::Vec2 fromScreenPx, int count) {
    engine::Rect r;
    // Checked before any coin is claimed, so a refused launch leaves the pool and awaitingFirst_
    // as they were.
    if (!target_ || !engine::UiInput::Instance().ScreenRect(*target_, r) || !gameObject().activeInHierarchy()) return false;
    const engine::Vec2 from = engine::UiInput::Instance().ScreenToCanvas(fromScreenPx);
    int started = 0;
    // Uses whatever coins are free: asked for 10 with 4 free, it starts 4 and still reports
    // success.
    for (int i = 0; i < coinCount_ && started < count; ++i) {
        Coin& c = coins_[static_cast<size_t>(i)];
        if (c.busy) continue;
        // Spread over a ring by the golden angle: no two coins burst the same way.
        const float angle = static_cast<float>(launches_ * 3 + started) * kGoldenAngle;
        // The factor 7 modulo 5 steps through 0, 2, 4, 1, 3, so neighbouring coins get unlike
        // distances: 66, 93, 120, 79.5 and 106.5 units, then again from 66.
        const float radius = kBurstRadius * (0.55f + 0.45f * static_cast<float>((started * 7) % 5) / 4.f);
        c.busy = true;
        c.first = started == 0;
        // Negative time is the wait before the start. The third coin begins at -0.09; the tenth
        // waits 0.405 seconds and lands about 1.135 seconds after the launch.
        c.t = -kStagger * static_cast<float>(started);
        c.from = from;
        c.burst = from + engine::Vec2{std::cos(angle), std::sin(angle)} * radius;
        // Sides alternate and the strength varies: 140, -170, 200, -140, 170 and so on.
        c.bend = (started % 2 == 0 ? 1.f : -1.f) * (140.f + 30.f * static_cast<float>(started % 3));
        Place(c, from, 0.6f);
        // Only the first coin shows at once; the others stay hidden until Update brings their time
        // up to zero.
        Util::SetExpandActive(c.go, c.t >= 0.f);
        ++started;
    }
    if (started == 0) return false;
    awaitingFirst_ = true;
    // Moves the starting angle of the next launch on by three golden steps. A launch that started
    // nothing does not count.
    ++launches_;
    return true;
}

void CoinFlightView::Place(Coin& c, engine::Vec2 at, float scale) {
    c.rect->setAnchoredPosition(at);
    c.go->transform().setLocalScale(engine::Vec3::One() * scale);
}

void CoinFlightView::Update() {
    // Unscaled time keeps the coins moving while the game's time scale is slowed or stopped.
    const float dt = engine::Time::unscaledDeltaTime();
    if (target_ && bump_ > 0.f) {
        bump_ = std::max(0.f, bump_ - kBumpDecay * dt);
        // The sine is zero at both ends, so the target swells from rest to 1.22 times its size at
        // bump 0.5 and settles without a jump.
        target_->transform().setLocalScale(targetRest_ * (1.f + kBumpScale * std::sin(bump_ * 3.14159265f)));
    }
    // The counter's place is read only while a coin is on its way: the lookup walks up to
    // its canvas and only reads the layout (a grid it passes is arranged again when drawn).
    const engine::Vec2 to = flying() > 0 ? TargetCanvas() : engine::Vec2{};
    for (int i = 0; i < coinCount_; ++i) {
        Coin& c = coins_[static_cast<size_t>(i)];
        if (!c.busy) continue;
        c.t += dt;
        if (c.t < 0.f) continue;
        Util::SetExpandActive(c.go, true);
        if (c.t < kBurstTime) {
            const float k = EaseOut(c.t / kBurstTime);
            // Grows from 0.6 to 1.1, the size at which the flight below takes over.
            Place(c, c.from + (c.burst - c.from) * k, 0.6f + 0.5f * k);
            continue;
        }
        // The cap makes the last step land exactly on the target, however long the frame was. At t
        // = 0.455 the value is 0.5, and EaseIn turns that into 0.35 of the curve.
        const float f = std::min(1.f, (c.t - kBurstTime) / kFlightTime);
        // The arc bends sideways from the straight line between the burst and the counter.
        const engine::Vec2 d = to - c.burst;
        // At least 1, so a burst point right on the target does not divide by zero.
        const float len = std::max(1.f, std::sqrt(d.x * d.x + d.y * d.y));
        // The direction turned by a quarter: d = (300, 400) has length 500 and gives (-0.8, 0.6).
        const engine::Vec2 side{-d.y / len, d.x / len};
        const engine::Vec2 control = c.burst + d * 0.35f + side * c.bend;
        Place(c, Bezier(c.burst, control, to, EaseIn(f)), 1.1f - 0.35f * f);
        if (f < 1.f) continue;
        // The slot is free for the next launch from here on.
        c.busy = false;
        Util::SetExpandActive(c.go, false);
        ++arrivals_;
        // Restarts the bump at each landing; it was already stepped above, so the swelling begins
        // in the next frame.
        bump_ = 1.f;
        if (c.first) awaitingFirst_ = false;
    }
    // A flight whose coins were all taken back (a reset) holds nothing.
    if (awaitingFirst_ && flying() == 0) awaitingFirst_ = false;
}

}  // namespace warden
