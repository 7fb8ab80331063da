// The feedback a player feels, drawn offscreen at phone size: the room panels with the
// boost running (the doubled income, the x2 chip, the timer in the top bar, the way to the
// next milestone), and coins flying into the gold counter. With WARDEN_SCREENSHOT_DIR set,
// the frames are kept there for a look.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "screens/coin_flight_view.h"
#include "screens/offline_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace warden;

// Boots a separate game for each test on an empty memory store, so unlocked rooms and gold do not
// carry over. The helpers change the economy directly, and frames must then be stepped before the
// screen shows the result.
class FeelScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::HeadlessHost::Options options;
        // A fixed start gives each run the same wall clock. The LL suffix makes the product
        // 64-bit, as 1.8e15 does not fit in 32 bits.
        options.wallStart = 1'800'000'000LL * 1'000'000;
        host = std::make_unique<engine::HeadlessHost>(options);
        renderer = engine::SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        renderer->SetGameAspect(9, 16);
        host->SetRenderer(renderer.get());
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        ASSERT_TRUE(host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 600));
        Frames(30);  // the main screen's fade-in: its boost panel listens from here on
        const char* keep = std::getenv("WARDEN_SCREENSHOT_DIR");
        // An unset and an empty variable both lead to the temporary directory. The null test has
        // to come before the first character is read.
        dir = keep && *keep ? fs::path(keep) : fs::path(::testing::TempDir()) / "warden-feel-shots";
        fs::create_directories(dir);
    }
    // The game shuts down while its host still exists. The host goes before the renderer, because
    // it was given only a raw pointer to it.
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        renderer.reset();
        LocalSave::SetStore(nullptr);
    }
    static RoomInfo* Room(int position) { return RoomMgr::Instance().GetRoomInfoFormID(1, position); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Step();
    }
    static void CloseAll() {
        // Works on a copy, so that closing a window cannot disturb the list being walked.
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    void Unlock(int position) {
        RoomInfo* room = Room(position);
        // Grants one more than the price, so the unlock is affordable whatever the balance was: a
        // price of 100 adds 101.
        CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
        room->TryUnlockRoom();
        CloseAll();
    }
    void Level(int position, int level) {
        RoomInfo* room = Room(position);
        // Upgrade takes a number of steps, not a target. With a count of 1, Level(1, 37) passes
        // 36. The level must therefore be at least the current count.
        room->roomData->Upgrade(level - room->roomData->GetUpgradeTime());
        // The upgrade was made on the room's data directly, so the message is sent by hand to tell
        // the listeners.
        Send::SendMsg(SendType::UpgradeRoomLevel, room);
    }
    fs::path Shoot(const std::string& name) {
        const fs::path png = dir / (name + ".png");
        EXPECT_TRUE(host->Capture(png.string())) << png;
        return png;
    }

    std::unique_ptr<engine::HeadlessHost> host;
    // Declared after the host, so it would be destroyed first by default; TearDown resets both
    // explicitly to reverse that.
    std::unique_ptr<engine::SdlRenderer> renderer;
    fs::path dir;
};

TEST_F(FeelScreenshots, RoomPanelsWhileTheBoostRuns) {
    for (int position = 1; position <= 3; ++position) Unlock(position);
    Level(1, 37);
    Level(2, 12);
    CurrencyMgr::Instance().AddCoin(5e6);
    Send::SendMsg(SendType::OpenBoost);
    Frames(90);
    CloseAll();
    // More frames after closing, so the windows are gone from the picture.
    Frames(30);
    Shoot("room_panels_boost");
}

TEST_F(FeelScreenshots, CoinsFlyIntoTheCounter) {
    for (int position = 1; position <= 3; ++position) Unlock(position);
    Level(1, 37);
    Level(2, 12);
    CurrencyMgr::Instance().AddCoin(2.4e6);
    Frames(60);
    WindowMgr::Instance().OpenWindow<OfflineWindow>();
    OfflineWindow::Instance()->SetData(300, 1.25e6);
    Frames(30);
    // Calls the button's handler directly, so this test does not depend on a tap reaching the
    // button.
    OfflineWindow::Instance()->OnBtnCollectClick();
    CoinFlightView* coins = CoinFlightView::Instance();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->flying(), CoinFlightView::kCoinsPerFlight);
    Frames(36);  // the first coins are on their way, the last still bursting out
    // The full count after 36 frames means no coin has landed yet, so the picture shows them all.
    // By 126 frames after the collect, none may be left.
    EXPECT_EQ(coins->flying(), CoinFlightView::kCoinsPerFlight);
    Shoot("coin_flight");
    Frames(90);
    EXPECT_EQ(coins->flying(), 0);
}

}  // namespace
