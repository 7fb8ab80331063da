#pragma once
// One bench seat of the laundry (a child of "Root/Room/sitPoints"), where a prisoner waits
// while its machine runs. Its PointLevelProxy gives the tier from which it serves.
#include "framework/item_state.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class RoomView;

class LaundrySitPoint {
public:
    LaundrySitPoint(engine::GameObject* itemGO, RoomView* room);

    // IsUnlock = the room's level tier >= level (false without a room).
    void RefreshLevel();

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    int level = 0;
    bool IsUnlock = false;
    ItemState State = ItemState::None;

private:
    RoomView* room_ = nullptr;
};

}  // namespace warden
