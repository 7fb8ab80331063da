// Pictures for the documentation: an uprising with no guard in world 1's three open rooms,
// drawn offscreen at phone size (540x960) each time the camera has reached the fight, room
// after room, and the gate the attackers escape through. It runs only with
// WARDEN_SCREENSHOT_DIR set and keeps the frames there as Uprising_room<k>.png and
// Uprising_gate.png.
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/game_boot.h"
#include "framework/game_state_mgr.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "scene/camera_view_mgr.h"
#include "uprising/enemy_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace warden;

class UprisingFollowScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        const char* keep = std::getenv("WARDEN_SCREENSHOT_DIR");
        if (!keep || !*keep) GTEST_SKIP() << "set WARDEN_SCREENSHOT_DIR to draw the pictures";
        dir = keep;
        fs::create_directories(dir);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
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

    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    static void CloseAll() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    void Shoot(const std::string& name) {
        const fs::path png = dir / (name + ".png");
        ASSERT_TRUE(host->Capture(png.string())) << png;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<engine::SdlRenderer> renderer;
    fs::path dir;
    bool booted = false;
};

TEST_F(UprisingFollowScreenshots, TheCameraOnTheFightFromRoomToRoom) {
    for (int position = 1; position <= 3; ++position) {
        RoomInfo* room = Room(position);
        CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
        room->TryUnlockRoom();
    }
    for (int i = 0; i < 60; ++i) host->Step();
    CloseAll();
    for (int i = 0; i < 300; ++i) host->Step();  // prisoners settle in

    EnemyMgr& director = EnemyMgr::Instance();
    director.SetEnemyAttackLevel(3);
    Send::SendMsg(SendType::TryStartFight, 0.0, 0, false);
    ASSERT_EQ(director.fightFloor, Room(3));
    CameraViewMgr& camera = CameraViewMgr::Instance();
    std::vector<std::string> taken;
    float shotAt = camera.TargetPos().x + 1.f;  // none yet
    for (int frame = 0; frame < 120 * 60 && !WindowMgr::Instance().IsOpen("FightFailedWindow"); ++frame) {
        host->Step();
        CloseAll();
        const float target = camera.TargetPos().x;
        if (camera.IsStartFight() || target == shotAt) continue;
        // The move has ended: a few frames for the attackers to walk into view.
        for (int i = 0; i < 20; ++i) host->Step();
        shotAt = target;
        const std::string name = target == CameraViewMgr::calcHeigh
                                     ? "Uprising_gate"
                                     : "Uprising_room" + std::to_string(director.fightFloor->roomData->refGenerator->NameIndex);
        Shoot(name);
        taken.push_back(name);
    }
    EXPECT_EQ(taken, (std::vector<std::string>{"Uprising_room3", "Uprising_room2", "Uprising_room1", "Uprising_gate"}));
}

}  // namespace
