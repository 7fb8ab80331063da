#pragma once
// One training spot of the playground (a child of "Root/Points"). Spots have no level; a
// spot is in use from the moment a prisoner is sent to it until a fight.
#include "framework/item_state.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class PlaygroundPointView {
public:
    explicit PlaygroundPointView(engine::GameObject* itemGO);

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    ItemState State = ItemState::None;
};

}  // namespace warden
