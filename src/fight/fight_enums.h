#pragma once
// Animation states of the fight figures. The figure's animator has a trigger named after each
// value (a boss uses "BossATK" for its attack).
#include <cstdint>
#include <string_view>

namespace warden {

enum class SoldierAnimState : std::int32_t { Idle = 0, Run = 1, Walk = 2, ATK = 3, Death = 4 };
enum class EnemyAnimState : std::int32_t { Idle = 0, Run = 1, ATK = 2, Death = 3 };

constexpr std::string_view TriggerName(SoldierAnimState s) {
    switch (s) {
        case SoldierAnimState::Idle: return "Idle";
        case SoldierAnimState::Run: return "Run";
        case SoldierAnimState::Walk: return "Walk";
        case SoldierAnimState::ATK: return "ATK";
        case SoldierAnimState::Death: return "Death";
    }
    return "Idle";
}

constexpr std::string_view TriggerName(EnemyAnimState s) {
    switch (s) {
        case EnemyAnimState::Idle: return "Idle";
        case EnemyAnimState::Run: return "Run";
        case EnemyAnimState::ATK: return "ATK";
        case EnemyAnimState::Death: return "Death";
    }
    return "Idle";
}

}  // namespace warden
