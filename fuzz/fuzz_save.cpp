// Save files: any bytes put where the save lives are opened by the store, which either
// takes them as a save or moves them aside and starts afresh. The values the game reads at
// start are read and parsed as the game does; a value is then written and committed, and a
// store that took the file must find the file, and the value, there when it opens again.
// Everything happens in a folder of its own under TMPDIR, emptied after each input.
#include <stdlib.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/clock.h"
#include "engine/core/dotnet_format.h"
#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"
#include "framework/util_parse.h"

namespace {

namespace fs = std::filesystem;

// Keys of each kind the game keeps, as fuzz_save_seed writes them: balances and time stamps
// as text, counters as integers, a float.
constexpr std::array<std::string_view, 12> kSaveKeys = {
    "Gold",          "Diamond",          "OfflineDate",          "WORLD_ID",
    "ROOM_COUNT_1",  "ROOM_STATE_KEY_0", "RoomUpgradeTime_1",    "RoomLastBoost_1",
    "ADS_COUNT_0",   "ADS_TIME_0",       "BARRIER_TIME_START_0", "SOLDIER_DEATH_TIME_1001",
};

fs::path g_dir;
// A fixed wall clock: a moved-aside file gets the same name every time.
engine::ManualWallClock g_wall(1798761600LL * 1000000);

void RemoveDir() {
    std::error_code ec;
    fs::remove_all(g_dir, ec);
}

void EmptyDir() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_dir, ec)) fs::remove_all(entry.path(), ec);
}

bool HasMovedAside() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(g_dir, ec))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
}

void ReadAsTheGameDoes(const engine::PrefsStore& store) {
    for (std::string_view key : kSaveKeys) {
        (void)store.HasKey(key);
        (void)store.GetInt(key);
        (void)store.GetFloat(key);
        if (auto text = store.GetString(key)) {
            double amount = 0;
            (void)warden::util::TryDoubleParse(*text, amount);
            engine::UtcMicros when = 0;
            (void)engine::ParseLocalDateTime(*text, when);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);
    engine::Clock::SetWall(&g_wall);
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/warden-save-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    g_dir = pattern;
    std::atexit(RemoveDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = (g_dir / "save.db").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    bool written = false;
    std::int32_t worlds = 0;
    {
        auto store = engine::SqlitePrefsStore::Open(path);
        ReadAsTheGameDoes(*store);
        worlds = store->GetInt("WORLD_ID") == 7 ? 8 : 7;
        store->SetInt("WORLD_ID", worlds);
        store->SetString("Gold", "76");
        store->DeleteKey("Diamond");
        written = store->Commit();
    }
    if (written) {
        const bool asideBefore = HasMovedAside();
        auto again = engine::SqlitePrefsStore::Open(path);
        // The store's own file, just written, is never taken for a damaged one.
        if (!again->IsPersistent() || HasMovedAside() != asideBefore) __builtin_trap();
        if (again->GetInt("WORLD_ID") != worlds || again->GetString("Gold") != "76" || again->HasKey("Diamond"))
            __builtin_trap();
    }
    EmptyDir();
    engine::Log::ResetCounters();
    return 0;
}
