#pragma once
// The infirmary (room kind 9): doctors check the beds of "Root/Room/CheckPoint", each bed
// serving from the level tier of its PointLevelProxy.
#include "staff/room_staff_view.h"

namespace warden {

class RoomInfirmaryView : public RoomStaffView {
public:
    static constexpr const char* kStaffName = "doctor";
    static constexpr const char* kPointFolder = "Root/Room/CheckPoint";

    RoomInfirmaryView(engine::GameObject* itemGO, int kind) : RoomStaffView(itemGO, kind, kStaffName) {
        BuildPoints<InfirmaryPointView>(kPointFolder);
    }
};

}  // namespace warden
