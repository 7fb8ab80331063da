#pragma once
// The ten room kinds by NameIndex (1 hall ... 10 guard room). Each runs its own prisoners
// or staff through the hooks of RoomView; until the agents are in the scene the kinds show
// their room and panel only. The start-up code hands MakeRoomView to the room view manager.
#include "prison/room_bathroom_view.h"
#include "prison/room_cell_view.h"
#include "prison/room_dining_view.h"
#include "prison/room_hall_view.h"
#include "prison/room_laundry_view.h"
#include "prison/room_playground_view.h"
#include "scene/room_view.h"
#include "staff/room_guard_view.h"
#include "staff/room_infirmary_view.h"
#include "staff/room_kitchen_view.h"

#include <memory>

namespace warden {

// The view class of a room kind wrapped around its scene object; nullptr for a kind
// outside 1..10.
std::unique_ptr<RoomView> MakeRoomView(int kind, engine::GameObject* itemGO);

// Whether the rooms run their prisoners and staff. The balance simulator switches them off:
// its rooms are then plain views (panel and guard button), which keeps a day of play fast.
inline bool g_roomsWithPeople = true;

}  // namespace warden
