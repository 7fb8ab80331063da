#pragma once
// A whole game booted headless, for tests that drive it frame by frame. By default SetUp
// boots it on a fresh memory save at a fixed wall-clock moment; a fixture changes `setup`
// before BootedGame::SetUp() (or clears bootInSetUp and calls Boot itself, once a test or
// again after Shutdown for a restart).
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "engine/core/random.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "engine/prefs/forwarding_prefs_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
}  // namespace engine

namespace warden::testing {

// What the boot varies between tests.
struct BootSetup {
    // Seeds the shared random generator before the boot; none leaves it as it is.
    std::optional<std::uint64_t> seed;
    // Start of the simulated wall clock, and the length of a frame.
    engine::UtcMicros wallStart = 1'800'000'000LL * 1'000'000;
    float step = engine::HeadlessHost::Options{}.step;
    // The (imagined) window; the game keeps its 9:16 area inside it.
    engine::Vec2 windowSize{540.f, 960.f};
    // A save that outlives the game (a restart finds what the last run wrote); null: a fresh
    // memory save for every boot.
    engine::PrefsStore* save = nullptr;
    // Asset roots, searched in order; empty: the shipped assets and the build's art.
    std::vector<std::string> assetRoots;
    // Fights in the scene and rooms with their people (false for both: as the simulator).
    bool sceneFights = true;
    bool scenePeople = true;
    // Draws the frames (null: nothing is drawn).
    engine::Renderer* renderer = nullptr;
    // Whether SetUp boots; false leaves it to the test.
    bool bootInSetUp = true;
};

class BootedGame : public ::testing::Test {
protected:
    static constexpr long long kWallStartMicros = 1'800'000'000LL * 1'000'000;

    void SetUp() override {
        if (setup.bootInSetUp) Boot();
    }
    void TearDown() override {
        Shutdown();
        LocalSave::SetStore(nullptr);
    }

    // Starts the game as `setup` says, on a new host.
    void Boot() {
        if (setup.seed) engine::Random::Seed(*setup.seed);
        engine::HeadlessHost::Options options;
        options.wallStart = setup.wallStart;
        options.step = setup.step;
        options.screenSize = setup.windowSize;
        host = std::make_unique<engine::HeadlessHost>(options);
        if (setup.renderer) host->SetRenderer(setup.renderer);
        GameBootOptions boot;
        if (setup.save) boot.store = std::make_unique<engine::ForwardingPrefsStore>(*setup.save);
        else boot.store = std::make_unique<engine::MemoryPrefsStore>();
        boot.assetRoots = setup.assetRoots;
        boot.sceneFights = setup.sceneFights;
        boot.scenePeople = setup.scenePeople;
        GameBoot::Start(std::move(boot));
        booted_ = true;
    }
    // Shuts the game down and drops its host (a later Boot restarts it).
    void Shutdown() {
        if (booted_) GameBoot::Shutdown();
        booted_ = false;
        host.reset();
    }
    // The platform's first focus report, then frames until the main state (false if it never comes).
    bool EnterMain(int maxFrames = 10) {
        host->SendFocus(true);
        return host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, maxFrames);
    }

    BootSetup setup;
    std::unique_ptr<engine::HeadlessHost> host;

private:
    bool booted_ = false;
};

}  // namespace warden::testing
