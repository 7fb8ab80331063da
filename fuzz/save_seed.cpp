// Writes a small save through the store, as the game leaves one: the seed of the save
// target. Usage: fuzz_save_seed FILE (an existing file is replaced).
#include <cstdio>
#include <filesystem>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs_store.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix, ec);
    engine::Log::SetConsoleEnabled(false);
    {
        auto store = engine::SqlitePrefsStore::Open(path);
        if (!store->IsPersistent()) return 1;
        store->SetString("Gold", "123456");
        store->SetString("Diamond", "0");
        store->SetString("OfflineDate", "1798761600");
        store->SetInt("WORLD_ID", 1);
        store->SetInt("ROOM_COUNT_1", 3);
        store->SetInt("ROOM_STATE_KEY_0", 2);
        store->SetInt("RoomUpgradeTime_1", 25);
        store->SetFloat("RoomLastBoost_1", 1.5f);
        store->SetFloat("RoomLastBoost_2", std::numeric_limits<float>::quiet_NaN());
        store->SetFloat("RoomLastBoost_3", -0.0f);
        store->SetInt("ADS_COUNT_0", 2);
        store->SetString("ADS_TIME_0", "1/2/2027 3:04:05 PM");
        store->SetString("BARRIER_TIME_START_0", "12/31/2026 11:59:59 PM");
        store->SetString("SOLDIER_DEATH_TIME_1001", "0");
        if (!store->Commit()) return 1;
    }
    // Closing the last connection folds the write-ahead log into the file.
    return std::filesystem::exists(path + "-wal") ? 1 : 0;
}
