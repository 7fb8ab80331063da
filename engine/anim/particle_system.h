#pragma once
// A particle emitter: a burst at the start of each cycle and a steady rate while it plays,
// every particle living a fixed time. Particles are kept in the object's local space in a
// buffer of fixed capacity (allocated once); the renderer reads them through particles().
//
// Template fields: {"type": "ParticleSystem", "duration": 1.0, "loop": false,
//   "startLifetime": 0.5, "emissionRate": 10, "burst": 8, "startSpeed": 2, "startSize": 0.2,
//   "startColor": "#FFD700", "gravity": [0, -9.8, 0], "direction": [0, 1, 0], "spread": 1,
//   "maxParticles": 64, "playOnAwake": true}
#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace engine {

struct Particle {
    Vec3 position;  // local space of the system's object
    Vec3 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float size = 1.f;
    Color color;
    // 0 when born, 1 when it dies (for fading by age).
    float normalizedAge() const { return lifetime > 0.f ? age / lifetime : 1.f; }
};

class ParticleSystem : public Component {
public:
    static constexpr int kMaxCapacity = 10000;

    float duration = 1.f;       // seconds of one emission cycle
    float startLifetime = 1.f;  // seconds every particle lives
    bool loop = false;
    float emissionRate = 10.f;  // particles per second while emitting
    int burst = 0;              // particles emitted at the start of each cycle
    float startSpeed = 1.f;
    float startSize = 0.1f;
    Color startColor = Color::White();
    Vec3 gravity{};               // acceleration, local space
    Vec3 direction{0.f, 1.f, 0.f};
    float spread = 1.f;           // 0: along direction only, 1: any direction
    int maxParticles = 100;
    bool playOnAwake = true;

    // Starts emitting from the beginning of a cycle (particles already alive stay).
    void Play(bool withChildren = true);
    // Stops emitting; particles already alive live out their time.
    void Stop(bool withChildren = true);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // From Play until it is stopped, or for a non-looping system until its cycle is over
    // and its last particle has died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    std::span<const Particle> particles() const { return {particles_.data(), static_cast<size_t>(count_)}; }
    int particleCount() const { return count_; }

    void Load(const nlohmann::json& fields) override;
    void OnEnable() override;
    void Update() override;

    // Advances the simulation by dt seconds of game time (Update passes the frame's).
    void Simulate(float dt);

private:
    void EnsureCapacity();
    void Emit(int count);
    Vec3 RandomDirection();
    // Every particle system on this object and below it, this one first.
    template <typename Fn>
    void ForEachInTree(bool withChildren, Fn fn);

    std::vector<Particle> particles_;  // alive ones first: [0, count_)
    int count_ = 0;
    float time_ = 0.f;
    float emitCarry_ = 0.f;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    std::minstd_rand random_{0x9a97};
};

}  // namespace engine
