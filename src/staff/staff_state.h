#pragma once
// What a staff member (cook, doctor, cleaner) is doing. The member name is also the trigger
// set on the figure's animator (and the name of the animator state it jumps to).
#include "framework/enum_names.h"

#include <array>
#include <cstdint>
#include <span>

namespace warden {

enum class StaffState : std::int32_t {
    None = 0,  // recycled
    Idle = 1,  // just created
    Walk = 2,  // walking to a work point
    Run = 3,   // fleeing a fight
    Eat = 4,
    Sit = 5,
    Down = 6,
    Escape = 7,
    Hold = 8,
    Work = 9,  // working at a point
};

inline constexpr std::array<EnumMember<StaffState>, 10> kStaffStateMembers{{
    {"None", StaffState::None},
    {"Idle", StaffState::Idle},
    {"Walk", StaffState::Walk},
    {"Run", StaffState::Run},
    {"Eat", StaffState::Eat},
    {"Sit", StaffState::Sit},
    {"Down", StaffState::Down},
    {"Escape", StaffState::Escape},
    {"Hold", StaffState::Hold},
    {"Work", StaffState::Work},
}};

constexpr std::span<const EnumMember<StaffState>> EnumMembers(StaffState) {
    return kStaffStateMembers;
}

}  // namespace warden
