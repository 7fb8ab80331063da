#pragma once
// Spawns particle bursts from the pool ("Prefab/Particles/<type name>") and plays them; each
// burst returns itself to the pool when it has finished (RecycleParticle).
#include "engine/core/math.h"
#include "framework/particle_type.h"
#include "framework/singleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace warden {

class ParticleMgr : public Singleton<ParticleMgr> {
public:
    static constexpr const char* kPoolPath = "Particles";

    // Under `parent` at the local position `spawnPos`. None creates nothing (nullptr).
    engine::GameObject* CreateParticle(ParticleType type, engine::Transform* parent, engine::Vec3 spawnPos);
    // Under the pool's "Pool" object at the world position `spawnPos`.
    engine::GameObject* CreateParticle(ParticleType type, engine::Vec3 spawnPos);
    // Under an interface rectangle at the anchored position `spawnPos`.
    engine::GameObject* CreateParticle(ParticleType type, engine::Vec2 spawnPos, engine::RectTransform* parent);

private:
    friend class Singleton<ParticleMgr>;
    ParticleMgr() = default;
    // Takes the burst from the pool under `parent`, lets `place` position it, then plays it.
    template <typename Place>
    engine::GameObject* Spawn(ParticleType type, engine::Transform* parent, Place place);
};

}  // namespace warden
