#pragma once
// Starting and tearing down a whole game in this process: asset roots, component types,
// the save store, the user-interface root and the start-up object. The desktop game, the
// headless runner and the tests all start the game through here.
#include "engine/prefs/prefs_store.h"

#include <memory>
#include <string>
#include <vector>

namespace warden {

struct GameBootOptions {
    // Asset roots, searched in order; empty: the shipped assets and the build's art.
    std::vector<std::string> assetRoots;
    // The save store; null keeps the installed one (a restart on the same save), which is a
    // memory store when none was installed.
    std::unique_ptr<engine::PrefsStore> store;
    // Fights play in the scene through the guard and attacker figures; false (the balance
    // simulator) plays them through the stand-in, which needs no scene.
    bool sceneFights = true;
    // Rooms run their prisoners and staff; false (the balance simulator) shows plain rooms.
    bool scenePeople = true;
};

class GameBoot {
public:
    // The shipped asset roots (tables, templates and fonts; rasterised art).
    static std::vector<std::string> DefaultAssetRoots();
    // Registers every component type that templates may name (once per process).
    static void RegisterComponents();
    // Creates the interface root and the start-up object; the game then runs frame by frame.
    static void Start(GameBootOptions options);
    // Destroys every manager, window and scene object, stops routines and tweens, and
    // forgets the reference tables, so that a clean game can start again.
    static void Shutdown();
    // The part of the teardown that empties the running world: managers, scene objects,
    // tweens, routines, the clock, cached lookups and the navigation and physics worlds.
    // Shutdown runs it; test fixtures run it alone between cases.
    static void ClearWorld();
};

}  // namespace warden
