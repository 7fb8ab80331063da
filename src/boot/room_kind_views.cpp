/*
 * Picks the view class for a room kind and hands the new view to the caller, who owns it. With
 * people switched off, the valid kinds share the plain RoomView.
 */
#include "boot/room_kind_views.h"

namespace warden {

std::unique_ptr<RoomView> MakeRoomView(int kind, engine::GameObject* itemGO) {
    // The range matches the cases below, so kind 11 gives nullptr either way; a new kind must be
    // added in both places.
    if (!g_roomsWithPeople) return kind >= 1 && kind <= 10 ? std::make_unique<RoomView>(itemGO, kind) : nullptr;
    switch (kind) {
        case 1: return std::make_unique<RoomHallView>(itemGO, kind);
        case 2: return std::make_unique<RoomCellView>(itemGO, kind);
        case 3: return std::make_unique<RoomDiningView>(itemGO, kind);
        case 4: return std::make_unique<RoomKitchenView>(itemGO, kind);
        case 5: return std::make_unique<RoomPlaygroundView>(itemGO, kind);
        case 6: return std::make_unique<RoomCell2View>(itemGO, kind);
        case 7: return std::make_unique<RoomBathroomView>(itemGO, kind);
        case 8: return std::make_unique<RoomlaundryView>(itemGO, kind);
        case 9: return std::make_unique<RoomInfirmaryView>(itemGO, kind);
        case 10: return std::make_unique<RoomGuardView>(itemGO, kind);
        default: return nullptr;
    }
}

}  // namespace warden
