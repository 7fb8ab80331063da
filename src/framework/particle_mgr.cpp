/*
 * Spawns a burst in a fixed order: take it from the pool, place it, play it. The public overloads
 * differ only in the parent and in the callable they hand to Spawn for the placing. Spawn can stay
 * a template defined here because its callers are all in this file.
 */
#include "framework/particle_mgr.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/object_pool.h"
#include "framework/recycle_particle.h"
#include "framework/util.h"

namespace warden {

template <typename Place>
engine::GameObject* ParticleMgr::Spawn(ParticleType type, engine::Transform* parent, Place place) {
    if (type == ParticleType::None) return nullptr;
    // No position reset, since place sets the position right after.
    engine::GameObject* go = ObjectPool::Instance().Get(kPoolPath, type, parent, false);
    if (!go) return nullptr;
    place(*go);
    // Played only after placing, so that the burst starts at its final position.
    Util::AddMissingComponent<RecycleParticle>(go)->Play();
    return go;
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, engine::Transform* parent, engine::Vec3 spawnPos) {
    return Spawn(type, parent, [spawnPos](engine::GameObject& go) { go.transform().setLocalPosition(spawnPos); });
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, engine::Vec3 spawnPos) {
    return Spawn(type, ObjectPool::Instance().PoolTrans(),
                 [spawnPos](engine::GameObject& go) { go.transform().setPosition(spawnPos); });
}

engine::GameObject* ParticleMgr::CreateParticle(ParticleType type, engine::Vec2 spawnPos,
                                                engine::RectTransform* parent) {
    engine::Transform* parentTR = parent ? &parent->transform() : nullptr;
    return Spawn(type, parentTR, [spawnPos](engine::GameObject& go) {
        if (auto* rect = go.GetComponent<engine::RectTransform>()) {
            rect->setAnchoredPosition(spawnPos);
        } else {
            // Without a layout rectangle the local x/y is the anchored position.
            const engine::Vec3 p = go.transform().localPosition();
            // Keeps the depth: local z 5 with spawnPos (10, 20) gives (10, 20, 5).
            go.transform().setLocalPosition({spawnPos.x, spawnPos.y, p.z});
        }
    });
}

}  // namespace warden
