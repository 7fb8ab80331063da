#pragma once
// A whole game booted headless on a fresh memory save, at a fixed wall-clock moment, for
// tests that drive it frame by frame. Derived fixtures call BootedGame::SetUp() first.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"

#include <gtest/gtest.h>

#include <memory>

namespace warden::testing {

class BootedGame : public ::testing::Test {
protected:
    static constexpr long long kWallStartMicros = 1'800'000'000LL * 1'000'000;

    void SetUp() override {
        engine::HeadlessHost::Options options;
        options.wallStart = kWallStartMicros;
        options.screenSize = windowSize;
        host = std::make_unique<engine::HeadlessHost>(options);
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        GameBoot::Start(std::move(boot));
    }
    void TearDown() override {
        GameBoot::Shutdown();
        host.reset();
        LocalSave::SetStore(nullptr);
    }
    // The platform's first focus report, then frames until the main state (false if it never comes).
    bool EnterMain(int maxFrames = 10) {
        host->SendFocus(true);
        return host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, maxFrames);
    }

    // The (imagined) window; the game keeps its 9:16 area inside it. Set before SetUp().
    engine::Vec2 windowSize{540.f, 960.f};
    std::unique_ptr<engine::HeadlessHost> host;
};

}  // namespace warden::testing
