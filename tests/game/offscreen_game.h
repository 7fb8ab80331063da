#pragma once
// A fresh game booted headless and drawn offscreen at phone size (540x960), for the tests that
// draw pictures: start-up to the main screen, frame stepping, room unlocking, closing the
// windows that pop up, and saving a frame as a PNG.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/window_mgr.h"
#include "game/booted_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace warden::testing {

class OffscreenGame : public BootedGame {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // The folder named by WARDEN_SCREENSHOT_DIR, or none.
    static std::filesystem::path ScreenshotDir() {
        const char* keep = std::getenv("WARDEN_SCREENSHOT_DIR");
        return keep && *keep ? std::filesystem::path(keep) : std::filesystem::path();
    }

    // Each test boots when it knows where its pictures go.
    void SetUp() override {
        setup.bootInSetUp = false;
        BootedGame::SetUp();
    }
    // Boots the game into the main screen; the pictures go to `pictures` (created).
    void Boot(const std::filesystem::path& pictures) {
        dir = pictures;
        std::filesystem::create_directories(dir);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        renderer = engine::SdlRenderer::Offscreen(kWidth, kHeight);
        ASSERT_NE(renderer, nullptr);
        setup.renderer = renderer.get();
        BootedGame::Boot();
        ASSERT_TRUE(EnterMain(600));
    }
    void TearDown() override {
        BootedGame::TearDown();
        renderer.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Step();
    }
    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    // Pays for and unlocks the room of world 1 at `position`.
    static void Unlock(int position) {
        RoomInfo* room = Room(position);
        CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
        room->TryUnlockRoom();
    }
    static void CloseAll() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    // Saves the current frame as <name>.png in the pictures folder.
    void Capture(const std::string& name) {
        const std::filesystem::path png = dir / (name + ".png");
        ASSERT_TRUE(host->Capture(png.string())) << png;
    }

    std::unique_ptr<engine::SdlRenderer> renderer;
    std::filesystem::path dir;
};

}  // namespace warden::testing
