/*
 * Loads and stores the shown world's number; Load corrects a bad number in memory only, and
 * SetWorldID stores its argument exactly as given.
 */
#include "economy/world_state.h"

#include "engine/core/log.h"
#include "framework/local_save.h"

#include <string>

namespace warden {

void WorldState::Load() {
    worldID_ = LocalSave::GetInt(WORLD_ID, 1);
    if (worldID_ < 1 || worldID_ > MAX_WORLD) {
        engine::Log::Warning("WORLD_ID holds " + std::to_string(worldID_) + ", not a world; showing world 1");
        worldID_ = 1;
    }
}

void WorldState::SetWorldID(int id) {
    worldID_ = id;
    LocalSave::SetInt(WORLD_ID, id);
}

}  // namespace warden
