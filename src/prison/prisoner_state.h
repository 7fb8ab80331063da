#pragma once
// What a prisoner is doing. The member name is also the trigger set on the prisoner's
// animator (and the name of the animator state it jumps to).
#include "framework/enum_names.h"

#include <array>
#include <cstdint>
#include <span>

namespace warden {

enum class PrisonerState : std::int32_t {
    None = 0,  // recycled
    Idle = 1,
    Walk = 2,
    Run = 3,  // fleeing a fight
    Eat = 4,
    Sit = 5,
    Sleep = 6,
    ATK = 7,
    Death = 8,
    Down = 9,  // cowering during a fight
    Escape = 10,
    Train = 11,
    Hold = 12,  // walking while carrying
    Bath = 13,
};

inline constexpr std::array<EnumMember<PrisonerState>, 14> kPrisonerStateMembers{{
    {"None", PrisonerState::None},
    {"Idle", PrisonerState::Idle},
    {"Walk", PrisonerState::Walk},
    {"Run", PrisonerState::Run},
    {"Eat", PrisonerState::Eat},
    {"Sit", PrisonerState::Sit},
    {"Sleep", PrisonerState::Sleep},
    {"ATK", PrisonerState::ATK},
    {"Death", PrisonerState::Death},
    {"Down", PrisonerState::Down},
    {"Escape", PrisonerState::Escape},
    {"Train", PrisonerState::Train},
    {"Hold", PrisonerState::Hold},
    {"Bath", PrisonerState::Bath},
}};

constexpr std::span<const EnumMember<PrisonerState>> EnumMembers(PrisonerState) { return kPrisonerStateMembers; }

}  // namespace warden
