#pragma once
// On every spawned particle object: plays its particle system and returns the object to the
// pool after the system's duration + start lifetime of game time.
#include "engine/routines/routine_runner.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace warden {

class RecycleParticle : public engine::Component {
public:
    // The particle system on the same object (nullptr when there is none).
    engine::ParticleSystem* ps = nullptr;

    // Starts the system and schedules the return to the pool (once per play).
    void Play();
    // Back to the pool, parked under "Pool".
    void Recycle();

    void Awake() override;
    void OnEnable() override { StopAndClear(); }
    void OnDisable() override { StopAndClear(); }
    void OnDestroy() override;

private:
    void StopAndClear();
    void CancelWait();
    engine::RoutineHandle wait_;
};

}  // namespace warden
