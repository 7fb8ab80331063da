/*
 * Ties each work point to its scene object and caches whether the room's tier has reached the
 * point's level, so a level change shows in IsUsable only after RefreshLevel.
 */
#include "staff/staff_point_view.h"

#include "engine/scene/game_object.h"
#include "scene/point_level_proxy.h"
#include "scene/room_view.h"

namespace warden {

StaffPointView::StaffPointView(engine::GameObject* itemGO, RoomView* room)
    : ItemGO(itemGO), Point(&itemGO->transform()), roomView(room) {}

LevelPointView::LevelPointView(engine::GameObject* itemGO, RoomView* room) : StaffPointView(itemGO, room) {
    if (const auto* proxy = itemGO->GetComponent<PointLevelProxy>()) level = proxy->PointLevel;
    RefreshLevel();
}

void LevelPointView::RefreshLevel() {
    IsUnlock = roomView && roomView->roomInfo && RoomView::LevelTier(*roomView->roomInfo) >= level;
}

}  // namespace warden
