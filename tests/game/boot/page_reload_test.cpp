// A browser page that is reloaded or closed gets no focus loss and no quit: only what was in
// the page's storage when it went comes back. Hiding the page is the leaving, so a reload
// right after a long session pays no offline time for that session.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/room_mgr.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/page_lifecycle.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "framework/local_save.h"
#include "framework/window_mgr.h"
#include "tests/engine/prefs/prefs_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace warden {
namespace {

namespace fs = std::filesystem;

constexpr engine::UtcMicros kStart = 1'800'000'000LL * 1'000'000;
constexpr engine::UtcMicros kSecond = 1'000'000;

class PageReloadTest : public ::testing::Test {
protected:
    void Boot(const fs::path& save, engine::UtcMicros wallStart) {
        engine::HeadlessHost::Options options;
        options.wallStart = wallStart;
        host = std::make_unique<engine::HeadlessHost>(options);
        GameBootOptions boot;
        boot.store = engine::SqlitePrefsStore::Open(save.string());
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        host->Step();
        ASSERT_EQ(GameStateMgr::Instance().curState, GameState::Main);
    }
    // The tab goes away: no quit reaches the game; the live store is dropped unseen.
    void CloseTab() {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    // What the browser's storage holds: a copy of the save folder as it was when written out.
    void WriteOut() {
        fs::remove_all(stored());
        fs::create_directories(stored());
        for (const auto& entry : fs::directory_iterator(live()))
            fs::copy_file(entry.path(), stored() / entry.path().filename());
    }

    fs::path live() const { return fs::path(dir.File("live")); }
    fs::path stored() const { return fs::path(dir.File("stored")); }

    prefs_test::ScratchDir dir;
    std::unique_ptr<engine::HeadlessHost> host;
};

TEST_F(PageReloadTest, OnlyAHiddenPageStoresItsLeavingSoAReloadPaysNoOfflineTime) {
    struct Case {
        const char* what;
        bool pageHidden;  // false: the save was written out after the last commit, nothing more
        bool offlineWindow;
    };
    const Case cases[] = {
        {"hidden before the reload", true, false},
        {"closed without a hidden page (the session counts as time away)", false, true},
    };
    for (const Case& c : cases) {
        fs::remove_all(live());
        fs::create_directories(live());
        Boot(live() / "save.db", kStart);
        RoomMgr& rooms = RoomMgr::Instance();
        const int unlockedAtStart = rooms.GetUnlockRoomCount();
        rooms.RoomInfoDic().begin()->second.front()->TryUnlockRoom();
        host->RunSeconds(120.0);  // longer than the least time away that opens the window
        ASSERT_EQ(rooms.GetUnlockRoomCount(), unlockedAtStart + 1) << c.what;
        const engine::UtcMicros closedAt = host->wallClock().NowUtc();
        if (c.pageHidden) {
            engine::PageLifecycle page{{engine::FrameLoop::Hooks().commit, [this] { WriteOut(); }}};
            page.Hidden();
        } else {
            WriteOut();
        }
        CloseTab();

        Boot(stored() / "save.db", closedAt + 2 * kSecond);
        EXPECT_EQ(RoomMgr::Instance().GetUnlockRoomCount(), unlockedAtStart + 1) << c.what;
        EXPECT_EQ(WindowMgr::Instance().IsOpen("OfflineWindow"), c.offlineWindow) << c.what;
        CloseTab();
    }
}

}  // namespace
}  // namespace warden
