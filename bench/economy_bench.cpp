// Every room of every world is advanced every frame, and with the MAX step every gold change
// re-prices the shown world's rooms by searching their affordable level count. The search
// itself is measured beside a level-by-level search over the same room and balance.
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_data.h"
#include "economy/room_mgr.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/prefs/memory_prefs_store.h"
#include "boot/game_boot.h"
#include "framework/local_save.h"
#include "framework/ref_checks.h"
#include "framework/ref_records.h"
#include "framework/ref_table_load.h"
#include "framework/send.h"
#include "scene/world_mgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using namespace warden;

// Five worlds of ten unlocked rooms at `level`.
void BuildPrison(int level) {
    GameBoot::RegisterComponents();
    engine::AssetStore::Instance().SetRoots({WARDEN_ASSET_DIR, WARDEN_GEN_ASSET_DIR});  // as the game has them
    LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
    ClearAllRefTables();
    int gid = 1001;
    for (int world = 1; world <= 5; ++world) {
        for (int pos = 1; pos <= 10; ++pos, ++gid) {
            auto ref = std::make_unique<RefGenerator>();
            ref->GeneratorID = gid;
            ref->Index = world == 1 ? pos : 10 * world + pos - 1;
            ref->WorldID = world;
            ref->NameIndex = pos;
            ref->BaseCost = 10.0 * pos;
            ref->BaseIncome = pos;
            ref->MultFactor = 1.07f;
            ref->BaseCostInc = 0.002f;
            ref->WorkingTime = pos;
            LocalSave::SetInt("ROOM_STATE_KEY_" + std::to_string(ref->Index - 1), 3);
            LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(ref->Index), level);
            RefGenerator::cacheMap[gid] = std::move(ref);
        }
    }
    WorldMgr::Instance().Init();
    BattleMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    RoomMgr::Instance().Init();
}

// Singletons go first, while the tables and the store they were built on are still there.
void TearDown() {
    SingletonRegistry::DestroyAll();
    ClearAllRefTables();
    LocalSave::SetStore(nullptr);
}

void BM_RoomFrame(benchmark::State& state) {
    BuildPrison(1);
    for (auto _ : state) {
        // No host runs here, so the clock is moved by hand.
        engine::Time::BeginFrame(1.f / 60.f);
        RoomMgr::Instance().Update();
    }
    TearDown();
}
BENCHMARK(BM_RoomFrame);

void BM_MaxRepriceOnGoldChange(benchmark::State& state) {
    BuildPrison(static_cast<int>(state.range(0)));
    BattleMgr::Instance().SetUpgradeType(UPGRADE_TYPE::MAX);
    CurrencyMgr& gold = CurrencyMgr::Instance();
    // A payout of 1 is far below the precision of a balance this large, so each pass searches with
    // the same figure.
    gold.SetGold(1e300);
    for (auto _ : state) gold.AddCoin(1);  // one payout: ten rooms re-priced
    TearDown();
}
// The argument is the level at which all rooms start.
BENCHMARK(BM_MaxRepriceOnGoldChange)->Arg(1)->Arg(1000);

// The first shipped room (generator.txt) at level 1, with a balance of exactly the price of
// `levels` levels.
struct ShippedRoom {
    std::unique_ptr<RoomData> room;
    double gold = 0.0;

    explicit ShippedRoom(int levels) {
        engine::Log::SetConsoleEnabled(false);  // the table loader's progress lines
        LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
        ClearAllRefTables();
        std::ifstream file(std::string(WARDEN_ASSET_DIR) + "/refdata/generator.txt");
        std::stringstream text;
        text << file.rdbuf();
        const std::string table = text.str();
        if (!LoadRefTable<RefGenerator>("generator", &table) || RefGenerator::cacheMap.empty()) return;
        CheckRefTable<RefGenerator>();
        room = std::make_unique<RoomData>(*RefGenerator::cacheMap.begin()->second);
        gold = room->EconomyMutipleUpgradeCost(1, 1 + levels);
    }
    ~ShippedRoom() {
        room.reset();
        ClearAllRefTables();
        LocalSave::SetStore(nullptr);
    }
};

// The largest count found by asking the price of one, two, three ... levels until one is not
// affordable.
int LevelByLevelMax(const RoomData& room, double gold) {
    const int n = room.GetUpgradeTime();
    int count = 0;
    for (int next = 1; next <= 10000; ++next) {
        const double price = room.EconomyMutipleUpgradeCost(n, n + next);
        if (!(std::isfinite(price) && price > 0.0 && price <= gold)) break;
        count = next;
    }
    return std::max(count, 1);
}

template <int (*Search)(const RoomData&, double)>
void MaxStep(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    ShippedRoom shipped(levels);
    if (!shipped.room || Search(*shipped.room, shipped.gold) != levels) {
        state.SkipWithError("the room does not afford exactly the asked levels");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(Search(*shipped.room, shipped.gold));
    state.counters["levels"] = levels;
}

int GameSearch(const RoomData& room, double gold) { return room.GetMaxUpgrade(gold); }

void BM_MaxStepSearch(benchmark::State& state) { MaxStep<&GameSearch>(state); }
BENCHMARK(BM_MaxStepSearch)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MaxStepLinear(benchmark::State& state) { MaxStep<&LevelByLevelMax>(state); }
BENCHMARK(BM_MaxStepLinear)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
