/*
 * Holds one bench seat's place, state and required tier; the seat has no clock and leaves State to
 * its users.
 */
#include "prison/laundry_sit_point.h"

#include "economy/room_info.h"
#include "engine/scene/game_object.h"
#include "scene/point_level_proxy.h"
#include "scene/room_view.h"

namespace warden {

LaundrySitPoint::LaundrySitPoint(engine::GameObject* itemGO, RoomView* room)
    : ItemGO(itemGO), Trans(&itemGO->transform()), room_(room) {
    if (auto* proxy = itemGO->GetComponent<PointLevelProxy>()) level = proxy->PointLevel;
}

void LaundrySitPoint::RefreshLevel() {
    // The null test comes first, because LevelTier needs a room.
    IsUnlock = room_->roomInfo && RoomView::LevelTier(*room_->roomInfo) >= level;
}

}  // namespace warden
