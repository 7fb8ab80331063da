#pragma once
// The loading step that builds ahead the scene objects the shown world will take from the
// pool during play: the rooms it has no view for yet, its prisoners and their props, the
// floating texts and click bursts, the figures of the guards the player can still win and
// the attackers of its uprisings. Taking them later only attaches them, so a new room or a
// new prisoner costs no building in the middle of play. It runs when the game has loaded
// and again when the player moves to another world.
#include <cstddef>

namespace warden {

struct WorldPrebuildCounts {
    // Trees of each prisoner template (the template of a new prisoner is drawn at random).
    std::size_t prisonersPerTemplate = 0;
    // Clothes and plates carried at once.
    std::size_t propsEach = 0;
    // Level tips and click bursts of upgrade taps on screen at once.
    std::size_t tapTipsEach = 0;
    // Gold tips on screen at once, per room of the world.
    std::size_t goldTipsPerRoom = 0;
    // Damage texts of a fight on screen at once.
    std::size_t fightTips = 0;
    // Each of the rarer texts (revenue, guard level) on screen at once.
    std::size_t rareTipsEach = 0;
};

// The counts the running game uses.
WorldPrebuildCounts DefaultWorldPrebuildCounts();

// Tops the pool's stock up for the shown world. Rooms need the room models; prisoners and
// props are built only when rooms run their people, figures only when fights play in the
// scene.
void PrebuildWorld(const WorldPrebuildCounts& counts = DefaultWorldPrebuildCounts());

}  // namespace warden
