#pragma once
// The kitchen (room kind 4): cooks work at the points of "Root/Points", each point serving
// from the level tier of its PointLevelProxy.
#include "staff/room_staff_view.h"

namespace warden {

class RoomKitchenView : public RoomStaffView {
public:
    static constexpr const char* kStaffName = "cook";
    static constexpr const char* kPointFolder = "Root/Points";

    RoomKitchenView(engine::GameObject* itemGO, int kind) : RoomStaffView(itemGO, kind, kStaffName) {
        BuildPoints<KitchenPointView>(kPointFolder);
    }
};

}  // namespace warden
