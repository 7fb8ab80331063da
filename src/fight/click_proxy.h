#pragma once
// Relays taps on a collider of its object (a press and a release that both land on it) to
// the subscribers, such as the figure views that own the object.
#include "engine/physics/colliders.h"
#include "engine/scene/component.h"
#include "fight/subscriber_list.h"

namespace warden {

class ClickProxy : public engine::Component, public engine::ColliderTapListener {
public:
    SubscriberList<> onClick;

    void OnColliderTap() override { onClick.Invoke(); }
};

}  // namespace warden
