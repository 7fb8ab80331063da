#pragma once
// Guard abilities and qualities as the guard table names them.
#include <array>
#include <cstdint>
#include <span>

#include "framework/enum_names.h"

namespace warden {

enum class SoldierAbillity : std::int32_t {
    None = 0,
    DAMGETAP_BOOST = 1,   // tap damage of the guarded room
    DAMAGE_BOOST = 2,     // attack power
    HEAL_BLOOAD = 3,      // healing on each attack
    INCOME_BOOST = 4,     // shown to the player only
    BLOOAD_BOOST = 5,     // hit points
    DECREASE_DAMAGE = 6,  // damage taken
};

enum class SoldierQuality : std::int32_t {
    Common = 0,
    Rare = 1,
    Legend = 2,
};

inline constexpr std::array<EnumMember<SoldierAbillity>, 7> kSoldierAbillityMembers{{
    {"None", SoldierAbillity::None},
    {"DAMGETAP_BOOST", SoldierAbillity::DAMGETAP_BOOST},
    {"DAMAGE_BOOST", SoldierAbillity::DAMAGE_BOOST},
    {"HEAL_BLOOAD", SoldierAbillity::HEAL_BLOOAD},
    {"INCOME_BOOST", SoldierAbillity::INCOME_BOOST},
    {"BLOOAD_BOOST", SoldierAbillity::BLOOAD_BOOST},
    {"DECREASE_DAMAGE", SoldierAbillity::DECREASE_DAMAGE},
}};

inline constexpr std::array<EnumMember<SoldierQuality>, 3> kSoldierQualityMembers{{
    {"Common", SoldierQuality::Common},
    {"Rare", SoldierQuality::Rare},
    {"Legend", SoldierQuality::Legend},
}};

constexpr std::span<const EnumMember<SoldierAbillity>> EnumMembers(SoldierAbillity) {
    return kSoldierAbillityMembers;
}

constexpr std::span<const EnumMember<SoldierQuality>> EnumMembers(SoldierQuality) {
    return kSoldierQualityMembers;
}

}  // namespace warden
