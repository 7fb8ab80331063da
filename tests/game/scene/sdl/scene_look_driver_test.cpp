// Throwaway: captures the prison scene for looking at.
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/camera.h"
#include "framework/game_boot.h"
#include "framework/game_state_mgr.h"
#include "framework/local_save.h"
#include "scene/camera_view_mgr.h"
#include "framework/window_mgr.h"
#include <iostream>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <string>

using namespace warden;

// Skipped unless LOOK_ROOMS is set, so ordinary test runs take no pictures. The other LOOK_
// variables override the defaults below.
TEST(SceneLookDriver, Capture) {
    const char* env = std::getenv("LOOK_ROOMS");
    if (!env) GTEST_SKIP();
    const int rooms = std::atoi(env);
    engine::HeadlessHost host;
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    host.SetRenderer(renderer.get());
    auto store = std::make_unique<engine::MemoryPrefsStore>();
    // The state keys count from 0, while the upgrade keys further down count from 1: room 1 uses
    // ROOM_STATE_KEY_0 and RoomUpgradeTime_1.
    for (int i = 0; i < rooms; ++i) store->SetInt("ROOM_STATE_KEY_" + std::to_string(i), 3);
    store->SetInt("ROOM_COUNT_1", rooms);
    const int levels[] = {27, 12, 105, 250, 9, 10, 1, 1, 1, 1};
    const int forced = std::getenv("LOOK_LEVEL") ? std::atoi(std::getenv("LOOK_LEVEL")) : 0;
    for (int i = 0; i < rooms; ++i) {
        // A LOOK_LEVEL that is zero, negative or not a number falls back to the table.
        const int lv = forced > 0 ? forced : levels[i];
        store->SetInt("RoomUpgradeTime_" + std::to_string(i + 1), lv);
        // Integer division with a cap: 27 gives 0, 105 gives 1, 250 gives 2, and from 500 on the
        // result stays 5.
        store->SetInt("RoomLevelUpgrade_" + std::to_string(i + 1), std::min(5, lv / 100));
    }
    store->SetString("Gold", std::getenv("LOOK_GOLD") ? std::getenv("LOOK_GOLD") : "12480000");
    store->SetInt("Teach_KEY", std::getenv("LOOK_TEACH") ? std::atoi(std::getenv("LOOK_TEACH")) : 5);
    GameBootOptions boot;
    // The store has to be complete by now, since the move hands it over and leaves the local
    // pointer null.
    boot.store = std::move(store);
    GameBoot::Start(std::move(boot));
    host.SendFocus(true);
    host.RunSeconds(2.5);
    const std::string out = std::getenv("LOOK_OUT") ? std::getenv("LOOK_OUT") : "/tmp/look";
    // Picture 0 shows the start position before any drag, so the default of 7 shots leaves eight
    // files.
    host.Capture(out + "_0.png");
    for (int shot = 1; shot <= (std::getenv("LOOK_SHOTS") ? std::atoi(std::getenv("LOOK_SHOTS")) : 7); ++shot) {
        host.QueueDrag({270, 820}, {270, 268}, 20);
        // Gives the camera time to move on after the drag before the picture is taken.
        host.RunSeconds(1.2);
        host.Capture(out + "_" + std::to_string(shot) + ".png");
        std::cout << "shot " << shot << " cam " << CameraViewMgr::Instance().MainCamera()->transform().position().x << " windows";
        for (auto& w : WindowMgr::Instance().openList) std::cout << " " << w;
        std::cout << "\n";
    }
    // Shutdown comes first, so that whatever it may still save has a store to go to.
    GameBoot::Shutdown();
    LocalSave::SetStore(nullptr);
}
