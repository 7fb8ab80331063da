#pragma once
// One seat of the dining room (a child of "Root/Points"): the eater sits at "PrisonPoint"
// with its facing, its plate stands at "PlatePoint". Seats named "Chair1..." serve from
// tier 0, every other seat from tier 1. The room hands a seat out from its free list; the
// seat counts the eating time and sends the eater out after WaitTime seconds.
#include "framework/item_state.h"
#include "framework/view_bindings.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace warden {

class PrisonerView;
class RoomDiningView;

class DiningPointView {
public:
    // The template paths it binds below its root, for Bind and the template test.
    static std::span<const ViewBinding> Bindings();
    static constexpr float kWaitTime = 4.f;

    DiningPointView(engine::GameObject* itemGO, RoomDiningView* room);

    // isUnlock = the room's level tier >= Index (false without a room).
    void RefreshLevel();
    // Per frame: the eating time of a seat in use; when it is up the eater leaves through
    // the room's MoveToEnd and the seat is released.
    void Update();
    // The eater has sat down: a plate on the table, the timer from 0, Use.
    void TakePrisoner(PrisonerView* prisoner);
    // The plate back to the pool, the eater forgotten, None. The room puts the seat back on
    // its free list.
    void Release();

    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    engine::Transform* PrisonPoint = nullptr;
    engine::Transform* PlatePoint = nullptr;
    ItemState State = ItemState::None;
    PrisonerView* prisonerView = nullptr;
    engine::GameObject* plateGO = nullptr;
    bool isUnlock = false;
    int Index = 0;
    float curWaitTime = 0.f;
    float WaitTime = kWaitTime;

private:
    RoomDiningView* room_ = nullptr;
};

}  // namespace warden
