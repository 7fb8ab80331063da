#pragma once
// The particle templates (under "Prefab/Particles/"); a value's name is its template name.
#include <array>
#include <cstdint>
#include <span>

#include "framework/enum_names.h"

namespace warden {

enum class ParticleType : std::int32_t {
    None = 0,
    Click = 1,
    Upgrade = 2,
    FX_getCoin2 = 3,
};

inline constexpr std::array<EnumMember<ParticleType>, 4> kParticleTypeMembers{{
    {"None", ParticleType::None},
    {"Click", ParticleType::Click},
    {"Upgrade", ParticleType::Upgrade},
    {"FX_getCoin2", ParticleType::FX_getCoin2},
}};

constexpr std::span<const EnumMember<ParticleType>> EnumMembers(ParticleType) { return kParticleTypeMembers; }

}  // namespace warden
