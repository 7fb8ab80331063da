/*
 * Plays a pooled particle effect and sends its object back to the pool when the effect has run its
 * course. Play starts a delayed callback whose handle sits in wait_, and Recycle, OnDestroy and a
 * further Play cancel it first, so at most one return is pending per object.
 */
#include "framework/recycle_particle.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/game_object.h"
#include "framework/co_delegator.h"
#include "framework/object_pool.h"

namespace warden {

void RecycleParticle::Awake() { ps = gameObject().GetComponent<engine::ParticleSystem>(); }

void RecycleParticle::StopAndClear() {
    if (!ps) return;
    ps->Stop(true);
    ps->Clear(true);
}

void RecycleParticle::Play() {
    // Looks the component up again in case Play runs before Awake has set ps.
    if (!ps) ps = gameObject().GetComponent<engine::ParticleSystem>();
    if (!ps) return;
    ps->Play();
    // A replay restarts the wait instead of adding a second return to the pool.
    CancelWait();
    // With a duration of 2 and a start lifetime of 1, the callback fires after 3.
    wait_ = CoDelegator::Instance().Delay(ps->duration + ps->startLifetime, [this] {
        // The wait has ended by now, so the handle is dropped before Recycle, whose CancelWait
        // would otherwise stop the routine that is calling it.
        wait_ = {};
        if (!ObjectPool::Instance().IsFree(&gameObject())) Recycle();
    });
}

void RecycleParticle::Recycle() {
    CancelWait();
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void RecycleParticle::CancelWait() {
    // OnDestroy can run when the delegator no longer exists, hence the HasInstance test.
    if (wait_ && CoDelegator::HasInstance()) CoDelegator::Instance().StopCoroutineEx(wait_);
    wait_ = {};
}

void RecycleParticle::OnDestroy() { CancelWait(); }

}  // namespace warden
