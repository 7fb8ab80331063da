// The living scene at full load: world 1 with all ten rooms at level 45 (tier 4, so every
// point and desk is in use), a guard posted in each room and an uprising under way. One frame
// update without drawing, and one frame drawn offscreen at 540x960 as the player sees it.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_info.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "fight/enemy_view_mgr.h"
#include "framework/local_save.h"
#include "framework/send.h"
#include "framework/window_mgr.h"
#include "guards/soldier_mgr.h"
#include "prison/prisoner_mgr.h"
#include "staff/staff_view_mgr.h"
#include "uprising/enemy_mgr.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace warden;

class LivingWorld {
public:
    LivingWorld() {
        engine::Log::SetConsoleEnabled(false);
        host = std::make_unique<engine::HeadlessHost>();
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 10);
        CurrencyMgr& gold = CurrencyMgr::Instance();
        for (int position = 1; position <= 10; ++position) {
            RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(1, position);
            if (room->State() == ROOM_STATE::UNLOCKING) {
                gold.AddCoin(room->roomData->UnlockBarrierCost() + 1);
                room->TryUnlockBarrier();
                room->timeStart = 0;  // the countdown is over
                host->RunFrames(70);
                room->TryOpenBarrier();
            }
            gold.AddCoin(room->roomData->UnlockRoomCost() + 1);
            room->TryUnlockRoom();
            while (room->roomData->GetUpgradeTime() < 45) {
                gold.AddCoin(1e300);
                if (!room->UpgradeRoom()) break;
            }
        }
        // Every room guarded, the strongest at the top so fights last.
        int position = 1;
        for (int id = 1016; id >= 1001 && position <= 10; --id) {
            SoldierInfo* guard = SoldierMgr::Instance().Find(id);
            if (!guard) continue;
            guard->SetIsSoldierUnlock(true);
            guard->RefreshState();
            RoomMgr::Instance().GetRoomInfoFormID(1, position++)->AddSoldier(guard);
        }
        CloseWindows();
        host->RunFrames(600);  // people walk in and settle
        StartUprising();
    }
    ~LivingWorld() {
        GameBoot::Shutdown();
        LocalSave::SetStore(nullptr);
        host.reset();
    }

    // Offers and accepts an uprising, then lets the attackers come in.
    void StartUprising() {
        EnemyMgr& director = EnemyMgr::Instance();
        host->RunUntil([&director] { return director.FightState() == EnemyFightState::WaitAttack; }, 60 * 120);
        Send::SendMsg(SendType::TryStartFight, director.GetRewardGold(), director.DayEventBonusExpValue(),
                      director.GetRewardCard());
        CloseWindows();
        host->RunFrames(90);
    }
    bool Fighting() const { return !EnemyViewMgr::Instance().useEnemyViewList.empty(); }
    static void CloseWindows() {
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
    }
    void Counters(benchmark::State& state) const {
        state.counters["prisoners"] = static_cast<double>(PrisonerMgr::Instance().UseViewList.size());
        state.counters["staff"] = static_cast<double>(StaffViewMgr::Instance().UseViewList.size());
        state.counters["attackers"] = static_cast<double>(EnemyViewMgr::Instance().useEnemyViewList.size());
    }

    std::unique_ptr<engine::HeadlessHost> host;
};

// A frame of game logic, scene and navigation, without drawing. A finished uprising is
// followed by a new one outside the timing.
void BM_LivingFrameUpdate(benchmark::State& state) {
    LivingWorld world;
    for (auto _ : state) {
        world.host->Step();
        if (!world.Fighting()) {
            state.PauseTiming();
            world.StartUprising();
            state.ResumeTiming();
        }
    }
    world.Counters(state);
}
BENCHMARK(BM_LivingFrameUpdate)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_LivingFrameRenderOffscreen(benchmark::State& state) {
    LivingWorld world;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (int i = 0; i < 5; ++i) renderer->Render();  // warm the caches
    // The measured frame, for a look: in WARDEN_BENCH_PNG=<dir>, or beside the benchmark program.
    const char* dir = std::getenv("WARDEN_BENCH_PNG");
    renderer->SavePng(std::string(dir ? dir : WARDEN_BENCH_OUT_DIR) + "/living.png");
    for (auto _ : state) {
        state.PauseTiming();
        world.host->Step();  // the figures move between drawn frames
        if (!world.Fighting()) world.StartUprising();
        state.ResumeTiming();
        renderer->Render();
    }
    world.Counters(state);
}
BENCHMARK(BM_LivingFrameRenderOffscreen)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
