// Every room of every world is advanced every frame, and with the MAX step every gold change
// re-prices the shown world's rooms by searching their affordable level count.
#include "economy/battle_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/clock.h"
#include "engine/prefs/memory_prefs_store.h"
#include "framework/local_save.h"
#include "framework/ref_records.h"
#include "framework/send.h"
#include "scene/world_mgr.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace warden;

// Five worlds of ten unlocked rooms at `level`.
void BuildPrison(int level) {
    // The store has to be in place before the SetInt calls below, and the tables are emptied so
    // that no records from an earlier benchmark remain.
    LocalSave::SetStore(std::make_unique<engine::MemoryPrefsStore>());
    ClearAllRefTables();
    int gid = 1001;
    for (int world = 1; world <= 5; ++world) {
        for (int pos = 1; pos <= 10; ++pos, ++gid) {
            auto ref = std::make_unique<RefGenerator>();
            ref->GeneratorID = gid;
            // World 1 takes 1 to 10, world 2 takes 20 to 29 and world 5 takes 50 to 59, so no two
            // rooms share a save key.
            ref->Index = world == 1 ? pos : 10 * world + pos - 1;
            ref->WorldID = world;
            ref->NameIndex = pos;
            ref->BaseCost = 10.0 * pos;
            ref->BaseIncome = pos;
            ref->MultFactor = 1.07f;
            ref->BaseCostInc = 0.002f;
            ref->WorkingTime = pos;
            // The state key counts from one less than the level key: the room with Index 20 uses
            // ROOM_STATE_KEY_19 and RoomUpgradeTime_20.
            LocalSave::SetInt("ROOM_STATE_KEY_" + std::to_string(ref->Index - 1), 3);
            LocalSave::SetInt("RoomUpgradeTime_" + std::to_string(ref->Index), level);
            RefGenerator::cacheMap[gid] = std::move(ref);
        }
    }
    // Initialised only after the records and saved values exist.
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

}  // namespace
