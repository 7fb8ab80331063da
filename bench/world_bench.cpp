// The real game's world 1 with all ten rooms unlocked: one frame update without drawing, and
// one frame drawn offscreen at 540x960, as the player's window shows it.
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "framework/game_boot.h"
#include "framework/game_state_mgr.h"
#include "framework/local_save.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace warden;

// Boots a game and unlocks every room of world 1 (with granted gold), then lets the views build.
struct TenRoomWorld {
    std::unique_ptr<engine::HeadlessHost> host;
    TenRoomWorld() {
        engine::Log::SetConsoleEnabled(false);
        host = std::make_unique<engine::HeadlessHost>();
        GameBootOptions boot;
        boot.store = std::make_unique<engine::MemoryPrefsStore>();
        GameBoot::Start(std::move(boot));
        host->SendFocus(true);
        host->RunUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 10);
        for (int position = 1; position <= 10; ++position) {
            RoomInfo* room = RoomMgr::Instance().GetRoomInfoFormID(1, position);
            if (room->State() == ROOM_STATE::UNLOCKING) {
                CurrencyMgr::Instance().AddCoin(room->roomData->UnlockBarrierCost() + 1);
                room->TryUnlockBarrier();
                room->timeStart = 0;  // the countdown is over
                host->RunFrames(70);
                room->TryOpenBarrier();
            }
            CurrencyMgr::Instance().AddCoin(room->roomData->UnlockRoomCost() + 1);
            room->TryUnlockRoom();
        }
        host->RunFrames(120);
    }
    ~TenRoomWorld() {
        GameBoot::Shutdown();
        LocalSave::SetStore(nullptr);
        host.reset();
    }
};

void BM_WorldFrameUpdate(benchmark::State& state) {
    TenRoomWorld world;
    for (auto _ : state) world.host->Step();
    state.counters["rooms"] = RoomMgr::Instance().GetUnlockRoomCount();
}
BENCHMARK(BM_WorldFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_WorldFrameRenderOffscreen(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    TenRoomWorld world;
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    renderer->Render();  // warm the texture caches
    for (auto _ : state) renderer->Render();
}
BENCHMARK(BM_WorldFrameRenderOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
