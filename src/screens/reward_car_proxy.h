#pragma once
// Shows the head of the guard most recently won as an uprising card on the image it sits
// on, every time its object becomes active; with no such guard the object hides itself.
#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace warden {

class RewardCarProxy : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Image* imgCard = nullptr;
};

}  // namespace warden
