// A picture for the documentation: world 1's cell block at level 50, its five prisoners
// strolling behind the bars, drawn offscreen at phone size (540x960) with the camera
// scrolled onto the cells. It runs only with WARDEN_SCREENSHOT_DIR set and keeps the frame
// there as cells_bars.png.
#include "economy/currency_mgr.h"
#include "economy/room_data.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/random.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/game_boot.h"
#include "framework/game_state_mgr.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "scene/camera_view_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace warden;

class CellsScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        const char* keep = std::getenv("WARDEN_SCREENSHOT_DIR");
        if (!keep || !*keep) GTEST_SKIP() << "set WARDEN_SCREENSHOT_DIR to draw the picture";
        dir = keep;
        fs::create_directories(dir);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::Random::Seed(4);  // a stroll that leaves a prisoner behind the bars of each cell
        engine::HeadlessHost::Options options;
        options.wallStart = 1'800'000'000LL * 1'000'000;
        host = std::make_unique<engine::HeadlessHost>(options);
        renderer = engine::SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        host->SetRenderer(renderer.get());
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        GameBoot::Start(std::move(boot));
        booted = true;
        host->SendFocus(true);
        ASSERT_TRUE(host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
    }
    void TearDown() override {
        if (booted) GameBoot::Shutdown();
        host.reset();
        renderer.reset();
        if (booted) LocalSave::SetStore(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Step();
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<engine::SdlRenderer> renderer;
    fs::path dir;
    bool booted = false;
};

TEST_F(CellsScreenshot, PrisonersBehindTheBars) {
    for (int position = 1; position <= 3; ++position) {
        RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(1, position);
        CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
        room->TryUnlockRoom();
    }
    RoomInfo* cells = RoomMgr::Instance().GetRoomInfoFormID(1, 2);
    cells->roomData->Upgrade(50 - cells->roomData->GetUpgradeTime());
    Send::SendMsg(SendType::UpgradeRoomLevel, cells);
    Frames(60);
    const std::vector<std::string> open = WindowMgr::Instance().openList;
    for (const std::string& name : open)
        if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    // Scrolled down to the cells, as a player would with the wheel; then the prisoners stroll.
    CameraViewMgr& camera = CameraViewMgr::Instance();
    for (int i = 0; i < 100 && camera.TargetPos().x > CameraViewMgr::RoomCenterX(2); ++i) {
        camera.OnWheel(-1.f);
        Frames(1);
    }
    Frames(300);
    EXPECT_TRUE(host->Capture((dir / "cells_bars.png").string()));
}

}  // namespace
