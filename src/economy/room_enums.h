#pragma once
#include <cstdint>

namespace warden {

// A room counts as unlocked when its state is above CLOSE, and as locked when below NORMAL.
enum class ROOM_STATE : std::int32_t {
    LOCK = 0,
    UNLOCKING = 1,
    CLOSE = 2,
    NORMAL = 3,
    ERROR = 4,
    STOP = 5,
    SLEEP = 6,
    FIGHT = 7,
    FAIL = 8,
    BOOST = 9,
    MAX = 10
};

enum class BARRIER_STATE : std::int32_t { LOCK = 0, UNLOCKING = 1, WAIT_OPEN = 2, OPEN = 3 };

enum class SKILL_TYPE : std::int32_t {
    VALUE_ONLINE = 0,
    VALUE_OFFLINE = 1,
    TIME_OFFLINE = 2,
    UPGRADE_DISCOUNT = 3,
    PRISONER_NUMBER = 4,
    HAPPY_VALUE = 5,
    TAP_DAMAGE = 6,
    MANAGER_DAMAGE = 7,
    MANAGER_HP = 8,
    MAX = 9
};

}  // namespace warden
