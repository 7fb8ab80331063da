// warden: the game. In a window by default; --headless runs without one (tests,
// screenshots, reports), taking fixed frames of 1/60 s as fast as the machine allows.
#include "boot/game_boot.h"
#include "boot/run_report.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/headless_host.h"
#include "engine/platform/sdl/desktop_host.h"
#include "engine/prefs/save_path.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/local_save.h"
#include "screens/back_key.h"
#include "services/ad_manager.h"
#include "services/json_lines_analytics_sink.h"
#include "sim/autoplay_bot.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// The run's settings, filled once in main() and only read after that. The parser writes straight
// into these fields, so a field whose option was not given keeps the default here; --size alone
// takes a detour through ParseSize.
struct Args {
    std::string save;
    // Asset roots, searched in order; empty: the ones the build knows (GameBoot::DefaultAssetRoots).
    std::vector<std::string> assets;
    bool headless = false;
    // Negative stands for "not given", for frames and seconds alike. The parser refuses negative
    // input, so the marker cannot clash with a value from the command line, and 0 stays a real
    // request for no frames.
    std::int64_t frames = -1;
    double seconds = -1.0;
    std::string screenshot;
    // Optional, because 0 is a valid seed and no number is left over to mean "not given".
    std::optional<std::uint64_t> seed;
    double adSeconds = 3.0;
    std::string report;
    bool autoplay = false;
    double autoplayTaps = 3.0;
    // Window size (headless: the size of the screenshot); the game keeps its 9:16 shape inside.
    int width = 540;
    int height = 960;
};

// The game's shape: a portrait phone screen.
constexpr int kAspectW = 9;
constexpr int kAspectH = 16;

// Splits at the first lowercase x: "540x960" gives 540 and 960. Both numbers are read and checked
// before either is stored, so a refused text leaves args as it was. False covers a missing x, text
// that is no number and a side out of range.
bool ParseSize(const std::string& text, Args& args) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        const int w = std::stoi(text.substr(0, x));
        const int h = std::stoi(text.substr(x + 1));
        // Both bounds are allowed: 64 and 8192 pass, 63 and 8193 do not.
        if (w < 64 || h < 64 || w > 8192 || h > 8192) return false;
        args.width = w;
        args.height = h;
        return true;
    } catch (...) {
        // std::stoi throws on text without a number and on values too big for int; here both
        // become a plain refusal.
        return false;
    }
}

// Shared end of both kinds of run. It has to be called before main() shuts the game down and takes
// the store away, since the commit needs that store.
void FinishRun(const Args& args) {
    warden::LocalSave::Commit();
    if (!args.report.empty()) warden::RunReport::Write(args.report);
}

// Runs the asked frames, sends the quit, then captures and saves. Returns 1 only when a requested
// screenshot could not be written.
int RunHeadless(const Args& args) {
    engine::HeadlessHost::Options options;
    options.screenSize = {static_cast<float>(args.width), static_cast<float>(args.height)};
    options.aspectW = kAspectW;
    options.aspectH = kAspectH;
    engine::HeadlessHost host(options);
    std::unique_ptr<engine::SdlRenderer> renderer;
    if (!args.screenshot.empty()) {
        renderer = engine::SdlRenderer::Offscreen(args.width, args.height);
        if (!renderer) engine::Log::Error("offscreen renderer could not be created; no screenshot will be written");
        if (renderer) renderer->SetGameAspect(kAspectW, kAspectH);
        // The host gets a bare pointer while this function keeps ownership, so the renderer has to
        // live until Capture below. After a failed Offscreen the pointer is null and the frames
        // still run.
        host.SetRenderer(renderer.get());
    }
    // A real platform reports focus once at start, before the game has loaded.
    host.SendFocus(true);
    // --frames wins when both limits are given. With neither, the run lasts five seconds of game
    // time, about 300 frames, so a headless run ends by itself.
    if (args.frames >= 0)
        host.RunFrames(args.frames);
    else if (args.seconds >= 0)
        host.RunSeconds(args.seconds);
    else
        host.RunSeconds(5.0);
    // Quit goes out before the capture and the commit, so anything the game changes in answer to
    // it comes ahead of both.
    host.SendQuit();
    int rc = 0;
    if (!args.screenshot.empty()) {
        if (!host.Capture(args.screenshot)) {
            engine::Log::Error("screenshot " + args.screenshot + " could not be written");
            // Only the exit code changes; the save and the report below are still written.
            rc = 1;
        }
    }
    FinishRun(args);
    return rc;
}

int RunDesktop(const Args& args) {
    engine::DesktopHost::Options options;
    options.width = args.width;
    options.height = args.height;
    options.aspectW = kAspectW;
    options.aspectH = kAspectH;
    // Both limits are handed over as they are, -1 when not given. Unlike RunHeadless, nothing here
    // picks one over the other.
    options.maxSeconds = args.seconds;
    options.maxFrames = args.frames;
    auto host = engine::DesktopHost::Create(options);
    if (!host) {
        engine::Log::Error("the game window could not be opened; try --headless");
        // Leaves without FinishRun, so no report is written; main() still does its full teardown.
        return 1;
    }
    // Escape (or the platform's back action) closes the top window, never the main screen.
    host->onBack = [] { warden::PressBackKey(); };
    host->Run();
    int rc = 0;
    if (!args.screenshot.empty() && !host->SaveScreenshot(args.screenshot)) rc = 1;
    FinishRun(args);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    CLI::App app{"Warden: an idle prison-management game"};
    app.add_option("--save", args.save, "Save file (default: $XDG_DATA_HOME/warden/save.db)");
    app.add_option("--assets", args.assets,
                   "Asset folder, searched in the order given (repeatable; default: the source tree's assets, "
                   "then the build's art and sounds)")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--headless", args.headless, "Run without a window");
    app.add_option("--frames", args.frames, "End after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", args.seconds, "End after S seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", args.screenshot, "Write a PNG of the last frame");
    app.add_option("--seed", args.seed, "Seed of every random draw (shared generator and chest stream)");
    app.add_option("--ad-seconds", args.adSeconds, "Length of the local rewarded advertisement")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--report", args.report, "Write a JSON summary of the run when it ends");
    app.add_flag("--autoplay", args.autoplay, "Let a bot play through the buttons (headless or in the window)");
    app.add_option("--autoplay-taps", args.autoplayTaps,
                   "Taps per second the bot makes on attackers during an uprising (0: none; default 3)")
        ->check(CLI::NonNegativeNumber);
    std::string size;
    app.add_option("--size", size, "Window size WxH (headless: the screenshot's size), default 540x960");
    // On a bad option or --help this macro returns from main() with the parser's exit code, before
    // anything has been opened or started.
    CLI11_PARSE(app, argc, argv);
    if (!size.empty() && !ParseSize(size, args)) {
        engine::Log::Error("--size wants WIDTHxHEIGHT, e.g. 540x960: " + size);
        // 2 marks a bad --size, apart from the 1 of a failed run.
        return 2;
    }

    // Set ahead of GameBoot::Start, so draws made while booting follow the seed too.
    if (args.seed) engine::Random::SetRunSeed(*args.seed);
    const std::string savePath = args.save.empty() ? engine::DefaultSavePath() : args.save;
    engine::Log::Info("save file: " + savePath);

    warden::AdServiceOptions ads;
    ads.adSeconds = static_cast<float>(args.adSeconds);
    // Derived from the save path, so --save decides this location as well.
    ads.analyticsPath = warden::JsonLinesAnalyticsSink::PathBeside(savePath);
    warden::AdManager::Configure(ads);

    // Sound through SDL_mixer; a headless run mixes into the dummy driver, so it is heard by
    // nobody but plays the same way. Without an audio device the game runs silent.
    if (args.headless) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The driver hint above has to be in place before the device is opened. Its override priority
    // also beats an audio driver set in the environment.
    engine::Audio::SetDevice(engine::SdlAudioDevice::Open());

    warden::GameBootOptions boot;
    boot.assetRoots = args.assets;
    boot.store = engine::SqlitePrefsStore::Open(savePath);
    warden::GameBoot::Start(std::move(boot));
    // One bot serves both modes, as it is created before the choice between them.
    if (args.autoplay) {
        warden::AutoplayBot::Options bot;
        bot.tapsPerSecond = static_cast<float>(args.autoplayTaps);
        warden::AutoplayBot::Create(bot);
    }

    const int rc = args.headless ? RunHeadless(args) : RunDesktop(args);
    // The order matters: the game goes first, while its store and sound device still exist, then
    // those two, and SDL last because the device is built on it. The host and renderer are already
    // gone, being locals of the run functions.
    warden::GameBoot::Shutdown();
    warden::LocalSave::SetStore(nullptr);
    engine::Audio::SetDevice(nullptr);
    SDL_Quit();
    return rc;
}
