// warden in a browser page. The page's script has already mounted the save folder from the
// page's storage (web/save_folder.js) before main() runs; the assets were packed into the
// page's file system at fixed paths. main() starts the game, hands the frames to the browser
// and returns; the game runs on in the page.
#include "boot/game_boot.h"
#include "boot/run_report.h"
#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/log.h"
#include "engine/platform/web/web_host.h"
#include "engine/prefs/commit_notifying_store.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "framework/local_save.h"
#include "framework/window_mgr.h"
#include "screens/back_key.h"
#include "services/ad_manager.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

// The folder the page keeps in its storage: the save and nothing else.
constexpr const char* kSavePath = "/save/save.db";
// The analytics queue stays in the page's memory: written out with the save it would grow
// the page's storage without end, and no back end reads it in a browser.
constexpr const char* kAnalyticsPath = "/tmp/analytics.jsonl";
// Where the packed assets sit in the page's file system (the build packs them there): the
// shipped assets, then the build's art and sounds.
constexpr const char* kAssetRoot = WARDEN_WEB_ASSET_DIR;
constexpr const char* kArtRoot = WARDEN_WEB_GEN_ASSET_DIR;

constexpr int kAspectW = 9;
constexpr int kAspectH = 16;

std::unique_ptr<engine::WebHost>& Host() {
    static std::unique_ptr<engine::WebHost> host;
    return host;
}

}  // namespace

// The run's summary (gold, rooms unlocked, windows opened) as JSON, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* warden_run_report() {
    static std::string text;
    text = warden::RunReport::Build().dump();
    return text.c_str();
}

// The names of the open windows, bottom first, as a JSON list, for the page's tests.
extern "C" EMSCRIPTEN_KEEPALIVE const char* warden_open_windows() {
    static std::string text;
    text = nlohmann::json(warden::WindowMgr::HasInstance() ? warden::WindowMgr::Instance().openList
                                                           : std::vector<std::string>{})
               .dump();
    return text.c_str();
}

int main() {
    engine::Log::Info(std::string("save file: ") + kSavePath);

    warden::AdServiceOptions ads;
    ads.analyticsPath = kAnalyticsPath;
    warden::AdManager::Configure(ads);

    engine::WebHost::Options options;
    options.aspectW = kAspectW;
    options.aspectH = kAspectH;
    Host() = engine::WebHost::Create(options);
    if (!Host()) {
        engine::Log::Error("the game could not draw to the page");
        return 1;
    }
    // The page's sound starts suspended; the page resumes it on the first touch or key.
    engine::Audio::SetDevice(engine::SdlAudioDevice::Open());

    warden::GameBootOptions boot;
    boot.assetRoots = {kAssetRoot, kArtRoot};
    boot.store = std::make_unique<engine::CommitNotifyingStore>(engine::SqlitePrefsStore::Open(kSavePath), [] {
        if (Host()) Host()->SaveChanged();
    });
    warden::GameBoot::Start(std::move(boot));

    // The back action closes the top window, never the main screen.
    Host()->onBack = [] { return warden::PressBackKey(); };
    Host()->Start();
    return 0;
}
