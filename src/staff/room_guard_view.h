#pragma once
// The guard room (room kind 10): cleaners visit the spots of "Root/Room/points", all of
// them usable at every level. An upgrade first tops the room up against the number of
// cleaners the view has ever created (so it rarely adds any); the level refresh that follows
// staffs the room as in the other staff rooms.
#include "staff/room_staff_view.h"

namespace warden {

class RoomGuardView : public RoomStaffView {
public:
    static constexpr const char* kStaffName = "cleaner";
    static constexpr const char* kPointFolder = "Root/Room/points";

    RoomGuardView(engine::GameObject* itemGO, int kind) : RoomStaffView(itemGO, kind, kStaffName) {
        BuildPoints<GuardRoomPointView>(kPointFolder);
    }

    void RefreshRoomUpgrade() override;
};

}  // namespace warden
