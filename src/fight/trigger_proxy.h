#pragma once
// Relays the reports of a trigger on its object: the object of every collider that enters or
// leaves it, unfiltered.
#include "engine/physics/colliders.h"
#include "engine/scene/component.h"
#include "fight/subscriber_list.h"

namespace engine {
class GameObject;
}

namespace warden {

class TriggerProxy : public engine::Component, public engine::TriggerListener {
public:
    SubscriberList<engine::GameObject*> onEnter;
    SubscriberList<engine::GameObject*> onLeave;

    void OnTriggerEnter(engine::Collider& other) override { onEnter.Invoke(&other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { onLeave.Invoke(&other.gameObject()); }
};

}  // namespace warden
