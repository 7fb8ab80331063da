// Heap allocations per frame in steady play: the game exactly as `warden --headless --autoplay
// --seed 3` runs it (a save file on disk, sound into the dummy device, the bot tapping three
// times a second), counted over the ten minutes of game time after the first ten. The first
// minutes build the world and fill the pools; what is left in steady play is what a frame
// costs. A separate program, because its allocation counter replaces the C allocator.
#include "boot/game_boot.h"
#include "engine/audio/audio.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "framework/local_save.h"
#include "services/ad_manager.h"
#include "services/json_lines_analytics_sink.h"
#include "sim/autoplay_bot.h"

#include "counting_malloc.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr std::uint64_t kSeed = 3;
constexpr double kWarmUpSeconds = 600.0;
constexpr int kCountedFrames = 600 * 60;

struct SteadyCount {
    std::int64_t allocations = 0;
    int allocatingFrames = 0;
    std::int64_t worstFrame = 0;
};

SteadyCount CountSteadyAutoplay() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("warden-steady-allocations-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
    const std::string savePath = (dir / "save.db").string();

    engine::Log::SetConsoleEnabled(false);
    engine::Random::SetRunSeed(kSeed);
    warden::AdServiceOptions ads;
    ads.analyticsPath = warden::JsonLinesAnalyticsSink::PathBeside(savePath);
    warden::AdManager::Configure(ads);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    engine::Audio::SetDevice(engine::SdlAudioDevice::Open());

    warden::GameBootOptions boot;
    boot.store = engine::SqlitePrefsStore::Open(savePath);
    warden::GameBoot::Start(std::move(boot));
    warden::AutoplayBot::Create(warden::AutoplayBot::Options{});

    engine::HeadlessHost host;
    host.SendFocus(true);
    host.RunSeconds(kWarmUpSeconds);

    SteadyCount count;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
        steady_allocations::allocations = 0;
        steady_allocations::counting = true;
        host.Step();
        steady_allocations::counting = false;
        const std::int64_t n = steady_allocations::allocations.load();
        count.allocations += n;
        if (n > 0) ++count.allocatingFrames;
        count.worstFrame = std::max(count.worstFrame, n);
    }

    host.SendQuit();
    warden::LocalSave::Commit();
    warden::GameBoot::Shutdown();
    warden::LocalSave::SetStore(nullptr);
    engine::Audio::SetDevice(nullptr);
    SDL_Quit();
    fs::remove_all(dir, ignored);
    return count;
}

void BM_SteadyAutoplayAllocations(benchmark::State& state) {
    SteadyCount count;
    for (auto _ : state) count = CountSteadyAutoplay();
    state.counters["allocs_per_frame"] = static_cast<double>(count.allocations) / kCountedFrames;
    state.counters["allocating_frames"] = count.allocatingFrames;
    state.counters["worst_frame"] = static_cast<double>(count.worstFrame);
    state.counters["frames"] = kCountedFrames;
}
BENCHMARK(BM_SteadyAutoplayAllocations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
