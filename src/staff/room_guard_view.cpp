#include "staff/room_guard_view.h"

namespace warden {

void RoomGuardView::RefreshRoomUpgrade() {
    if (!IsRunning()) return;
    // Counted once against every cleaner made so far, including those lost in fights.
    const int missing = GetStaffCount() - staffCount;
    for (int i = 0; i < missing; ++i) CreateStaff();
}

}  // namespace warden
