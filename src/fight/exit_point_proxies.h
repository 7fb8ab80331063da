#pragma once
// The exits of the fight, on trigger volumes of the scene: a room's exit point
// (ExitPointPoroxy posts EnemyHidEnter) and the world gate's hide point (WinPointProxy posts
// EnemyWinEnter), each with the object that walked in. The attacker views ignore objects that
// are not attackers.
#include "engine/physics/colliders.h"
#include "engine/scene/component.h"

namespace warden {

class ExitPointPoroxy : public engine::Component, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

class WinPointProxy : public engine::Component, public engine::TriggerListener {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace warden
