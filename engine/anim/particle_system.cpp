/*
 * Simulates particle emitters on the CPU. Play resets the cycle and emits the first burst, then
 * Update feeds frame time to Simulate, which ages and moves the living particles before it emits
 * new ones. Living particles fill the front of particles_ up to count_, and Emit, Simulate and
 * Clear keep to that layout. EnsureCapacity has to size the buffer before Emit can add anything,
 * so Load and Play both call it.
 */
#include "engine/anim/particle_system.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/json_fields.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

void VisitSystems(GameObject& go, const auto& fn) {
    for (const auto& c : go.components())
        if (!c->destroyed())
            if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) fn(*ps);
    for (int i = 0; i < go.childCount(); ++i) VisitSystems(*go.child(i), fn);
}

}  // namespace

template <typename Fn>
void ParticleSystem::ForEachInTree(bool withChildren, Fn fn) {
    if (withChildren)
        VisitSystems(gameObject(), fn);
    else
        fn(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& ps) {
        // maxParticles is public and may have changed since Load, so the buffer is matched to it
        // again here.
        ps.EnsureCapacity();
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.time_ = 0.f;
        ps.emitCarry_ = 0.f;
        ps.Emit(ps.burst);
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& ps) {
        // Simulate does not look at playing_, so living particles go on moving and ageing after
        // this.
        ps.playing_ = false;
        ps.emitting_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachInTree(withChildren, [](ParticleSystem& ps) { ps.count_ = 0; });
}

void ParticleSystem::EnsureCapacity() {
    const auto capacity = static_cast<size_t>(std::clamp(maxParticles, 0, kMaxCapacity));
    if (particles_.size() == capacity) return;
    particles_.resize(capacity);
    // When the buffer shrinks, the particles past the new end are lost and count_ must follow, or
    // particles() would reach outside the vector.
    count_ = std::min(count_, static_cast<int>(capacity));
}

Vec3 ParticleSystem::RandomDirection() {
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::uniform_real_distribution<float> turn(0.f, 6.2831853f);
    // An even height z and an even turn around the axis give directions spread evenly over the
    // sphere.
    const float z = unit(random_);
    const float phi = turn(random_);
    const float r = std::sqrt(std::max(0.f, 1.f - z * z));
    const Vec3 any{r * std::cos(phi), r * std::sin(phi), z};
    const float s = Clamp01(spread);
    const Vec3 d = direction.Normalized() * (1.f - s) + any * s;
    const float len = d.Length();
    // A blend can cancel out: at spread 0.5, direction (0, 1, 0) and a random (0, -1, 0) sum to
    // zero, which cannot be normalized, so the random direction is used.
    return len > 1e-4f ? d / len : any;
}

void ParticleSystem::Emit(int count) {
    const int capacity = static_cast<int>(particles_.size());
    for (int n = 0; n < count && count_ < capacity; ++n) {
        Particle& p = particles_[static_cast<size_t>(count_++)];
        p.position = Vec3{};
        p.velocity = RandomDirection() * startSpeed;
        p.age = 0.f;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.f) return;
    // Age and move; a dead particle takes the place of the last one.
    for (int i = 0; i < count_;) {
        Particle& p = particles_[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // i stays put because the particle moved in has not been aged yet. With five alive and
            // index 1 dying, particle 4 moves to slot 1 and count_ becomes 4.
            p = particles_[static_cast<size_t>(--count_)];
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    // Emit across cycle ends: a looping system bursts again at each new cycle.
    float left = dt;
    // Each pass runs to the cycle end or the end of dt. With duration 1, time_ 0.75 and dt 0.5,
    // the first pass takes 0.25 and, if looping, the second spends the other 0.25 in a new cycle.
    while (emitting_ && left > 0.f) {
        const float remaining = std::max(0.f, duration - time_);
        float step = left;
        if (left >= remaining) {
            step = remaining;
            time_ = std::max(duration, 0.f);
        } else {
            time_ += left;
        }
        left -= step;
        emitCarry_ += std::max(0.f, emissionRate) * step;
        const float whole = std::floor(emitCarry_);
        // The fraction is kept for later: at 10 per second a step of 0.25 s gives 2.5, so 2 are
        // emitted and 0.5 is carried, and the next such step emits 3.
        emitCarry_ -= whole;
        Emit(static_cast<int>(whole));
        if (time_ >= duration) {
            // A duration above 0 is required, since a cycle of no length would take nothing from
            // left and loop forever.
            if (loop && duration > 0.f) {
                time_ = 0.f;
                Emit(burst);
            } else {
                emitting_ = false;
            }
        }
    }
    if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Load(const nlohmann::json& fields) {
    namespace jf = json_fields;
    duration = jf::Float(fields, "duration", duration);
    startLifetime = jf::Float(fields, "startLifetime", startLifetime);
    loop = jf::Bool(fields, "loop", loop);
    emissionRate = jf::Float(fields, "emissionRate", emissionRate);
    burst = jf::Int(fields, "burst", burst);
    startSpeed = jf::Float(fields, "startSpeed", startSpeed);
    startSize = jf::Float(fields, "startSize", startSize);
    startColor = jf::Col(fields, "startColor", startColor);
    gravity = jf::V3(fields, "gravity", gravity);
    direction = jf::V3(fields, "direction", direction);
    spread = jf::Float(fields, "spread", spread);
    maxParticles = jf::Int(fields, "maxParticles", maxParticles);
    playOnAwake = jf::Bool(fields, "playOnAwake", playOnAwake);

    const std::string where = "ParticleSystem on " + gameObject().name() + ": ";
    if (maxParticles < 0 || maxParticles > kMaxCapacity) {
        const int fixed = std::clamp(maxParticles, 0, kMaxCapacity);
        Log::Warning(where + "maxParticles " + std::to_string(maxParticles) + " out of range, using " +
                     std::to_string(fixed));
        maxParticles = fixed;
    }
    // Written as a negated test so that NaN is caught too.
    if (!(duration > 0.f)) {
        Log::Warning(where + "duration must be above 0, using 1");
        duration = 1.f;
    }
    if (!(startLifetime >= 0.f)) {
        Log::Warning(where + "startLifetime must not be negative, using 0");
        startLifetime = 0.f;
    }
    burst = std::max(burst, 0);
    // The particles' room is made with the object, not on its first play in the middle of a game.
    EnsureCapacity();
}

}  // namespace engine
