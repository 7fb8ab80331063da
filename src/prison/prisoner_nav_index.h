#pragma once
// Avoidance priorities handed out by a room's counter (RoomView::navIndex), so that
// neighbouring agents differ. Each call returns the counter's value and advances it.
namespace warden {

// 99, 98, ... 20, then 99 again (hall, cells, bathroom, laundry, playground).
inline int TakeNavIndexDown(int& navIndex) {
    const int value = navIndex;
    navIndex = value - 1 < 20 ? 99 : value - 1;
    return value;
}

// 20, 21, ... 99, then 21 (dining room and staff rooms, which start the counter at 20).
inline int TakeNavIndexUp(int& navIndex) {
    const int value = navIndex;
    navIndex = value > 98 ? 21 : value + 1;
    return value;
}

}  // namespace warden
