#include "engine/render/figure_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

// A stride: a hop on every step and a side-to-side waddle; `rate` is the waddle's angular
// speed (radians per second, two steps per cycle).
FigurePose Stride(float t, float rate, float hop, float waddle) {
    const float s = std::sin(t * rate);
    return {hop * std::fabs(s), waddle * s, 1.f};
}

// A lunge repeating every `period` seconds: 0 at the start of each period, rising fast to 1
// at fraction `peak` of it, settling back to 0 by fraction `back`, then resting.
float Lunge(float t, float period, float peak, float back) {
    const float p = std::fmod(std::max(t, 0.f), period) / period;
    if (p < peak) {
        const float u = p / peak;
        return 1.f - (1.f - u) * (1.f - u);  // fast start, eases into the hit
    }
    if (p < back) return 1.f - (p - peak) / (back - peak);
    return 0.f;
}

}  // namespace

FigurePose PoseFor(std::string_view state, float t) {
    FigurePose pose;
    if (state == "Idle") {
        // Slow breathing: a slight rise and stretch every 1.8 s.
        const float breath = 0.5f - 0.5f * std::cos(t * kTwoPi / 1.8f);
        pose.lift = 0.012f * breath;
        pose.scaleY = 1.f + 0.02f * breath;
    } else if (state == "Walk" || state == "Move") {
        pose = Stride(t, 10.f, 0.05f, 4.f);
    } else if (state == "Run") {
        pose = Stride(t, 15.f, 0.08f, 7.f);
    } else if (state == "Hold") {
        pose = Stride(t, 10.f, 0.035f, 1.5f);  // carrying something: steadier
    } else if (state == "ATK" || state == "Attack" || state == "Fight" || state == "Hit") {
        const float a = Lunge(t, 0.6f, 0.2f, 0.55f);
        pose.angle = 16.f * a;
        pose.lift = 0.03f * a;
    } else if (state == "BossATK") {
        const float a = Lunge(t, 0.6f, 0.25f, 0.58f);
        pose.angle = 12.f * a;  // a heavy body leans less, lifts more before the blow
        pose.lift = 0.05f * a;
        pose.scaleY = 1.f - 0.06f * a;
    } else if (state == "Death" || state == "Die" || state == "Dead") {
        // "Dead" is the fallen pose itself (a figure shown already dead does not fall again).
        const float u = state == "Dead" ? 1.f : std::min(1.f, std::max(t, 0.f) / 0.3f);
        pose.angle = 90.f * (1.f - (1.f - u) * (1.f - u));
        pose.lift = 0.12f * u;  // lies on the floor instead of half through it
    } else if (state == "Down") {
        // Cowering: crouched low, trembling.
        pose.scaleY = 0.85f;
        pose.lift = -0.02f;
        pose.angle = 2.f * std::sin(t * 45.f);
    } else if (state == "Sit") {
        pose.lift = -0.1f;
        pose.scaleY = 0.92f;
    } else if (state == "Eat") {
        // Seated like "Sit", nodding over the plate.
        pose.lift = -0.1f;
        pose.scaleY = 0.92f;
        pose.angle = 5.f * std::max(0.f, std::sin(t * kTwoPi / 0.8f));
    } else if (state == "Train") {
        // Jumping up and down; squashed a little on each landing.
        const float air = std::fabs(std::sin(t * kTwoPi / 0.9f));
        pose.lift = 0.14f * air;
        pose.scaleY = 0.92f + 0.08f * air;
    } else if (state == "Bath") {
        pose.angle = 3.f * std::sin(t * kTwoPi / 1.6f);
    } else if (state == "Work") {
        const float s = std::sin(t * 8.f);
        pose.lift = 0.025f * std::fabs(s);
        pose.angle = 3.f * s;
    } else if (state == "Put") {
        // One short bow toward what is put down, then upright again.
        const float u = std::min(1.f, std::max(t, 0.f) / 0.6f);
        pose.angle = u < 1.f ? 18.f * std::sin(u * kTwoPi * 0.5f) : 0.f;
    }
    return pose;
}

}  // namespace engine
