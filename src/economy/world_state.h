#pragma once
// The number of the shown world (1..MAX_WORLD), stored under WORLD_ID. The models read it;
// the world views and their slides (WorldMgr) load and change it.
#include "framework/singleton.h"

namespace warden {

class WorldState : public Singleton<WorldState> {
public:
    static constexpr int MAX_WORLD = 5;
    static constexpr const char* WORLD_ID = "WORLD_ID";

    // Reads the stored number; one outside 1..MAX_WORLD is logged and read as world 1.
    void Load();
    int WorldID() const { return worldID_; }
    // Sets the number and stores it.
    void SetWorldID(int id);

private:
    int worldID_ = 1;
};

}  // namespace warden
