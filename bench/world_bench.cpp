// The real game's world 1 with all ten rooms unlocked: one frame update without drawing, and
// one frame drawn offscreen at 540x960, as the player's window shows it, alone and with sixty
// figures walking in the rooms. The first measured frame of each drawing benchmark is saved
// (in WARDEN_BENCH_PNG=<dir>, or beside the benchmark program), for checking what is drawn
// and comparing pictures across renderer changes.
#include "boot/game_boot.h"
#include "boot/game_state_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/room_mgr.h"
#include "engine/core/log.h"
#include "engine/platform/frame_loop.h"
#include "engine/platform/headless_host.h"
#include "engine/prefs/memory_prefs_store.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/local_save.h"
#include "framework/window_mgr.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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
        // The rooms, not the windows the unlocks opened ("New Guard!" over a dimmed screen).
        const std::vector<std::string> open = WindowMgr::Instance().openList;
        for (const std::string& name : open)
            if (name != "MainWindow") WindowMgr::Instance().CloseWindow(name);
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
    // No renderer is attached to the host, so the time is that of the update alone.
    for (auto _ : state) world.host->Step();
    // Reported so that a setup which failed to unlock all ten rooms shows in the results.
    state.counters["rooms"] = RoomMgr::Instance().GetUnlockRoomCount();
}
BENCHMARK(BM_WorldFrameUpdate)->Unit(benchmark::kMicrosecond);

// Returns null after marking the benchmark as skipped; the caller must then return before its
// timing loop.
std::unique_ptr<engine::SdlRenderer> BenchRenderer(benchmark::State& state) {
    // Has to be set before the renderer is created, so that no display is needed.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    if (!renderer) state.SkipWithError("no offscreen renderer");
    return renderer;
}

// The frame a drawing benchmark measures, written once: to WARDEN_BENCH_PNG=<dir> when set,
// otherwise beside the benchmark program.
void SaveShot(engine::SdlRenderer& renderer, const char* name) {
    const char* dir = std::getenv("WARDEN_BENCH_PNG");
    renderer.SavePng(std::string(dir ? dir : WARDEN_BENCH_OUT_DIR) + "/" + name + ".png");
}

void BM_WorldFrameRenderOffscreen(benchmark::State& state) {
    TenRoomWorld world;
    auto renderer = BenchRenderer(state);
    if (!renderer) return;
    renderer->Render();  // warm the texture caches
    renderer->Render();
    renderer->Render();
    SaveShot(*renderer, "world");
    // The host is not stepped here, so the same picture is drawn each time and only drawing is
    // measured.
    for (auto _ : state) renderer->Render();
}
BENCHMARK(BM_WorldFrameRenderOffscreen)->Unit(benchmark::kMillisecond);

// Simple walking figures: a shadow and a body sprite, some with a hit-point bar and a fading
// damage number on a small world-space canvas above the head.
class FigureCrowd {
public:
    explicit FigureCrowd(int count) {
        using namespace engine;
        const Sprite* body = AssetStore::Instance().FindAtlasSprite("UI/soldier1001");
        for (int i = 0; i < count; ++i) {
            Figure f;
            const int room = i % 10;  // the room of kind n sits at world X = -4 - 5.6 (n - 1)
            f.baseX = -4.f - 5.6f * static_cast<float>(room) + 4.9f + 0.45f * static_cast<float>((i / 10) % 6);
            f.phase = 0.37f * static_cast<float>(i);
            f.root = Scene::Current().CreateObject("figure");
            GameObject* shadow = Scene::Current().CreateObject("shadow", &f.root->transform());
            auto* shape = shadow->AddComponent<ShapeRenderer>();
            shape->shape = ShapeKind::Ellipse;
            shape->size = {0.55f, 0.16f};
            shape->color = Color(0.f, 0.f, 0.f, 0.3f);
            GameObject* bodyGo = Scene::Current().CreateObject("body", &f.root->transform());
            auto* sprite = bodyGo->AddComponent<SpriteRenderer>();
            sprite->sprite = body;
            sprite->size = {0.62f, 1.f};
            sprite->pivot = {0.5f, 0.f};
            sprite->sortingOrder = 1;
            if (i % 6 == 0) AddBar(f, i % 12 == 0);
            figures_.push_back(f);
        }
        Step();
    }

    // Walks every figure a little along its room, turning at the ends; bars drain and the
    // damage numbers fade.
    void Step() {
        // The crowd keeps its own time, because the drawing loop does not step the host.
        t_ += 1.f / 60.f;
        for (Figure& f : figures_) {
            const float s = std::sin(t_ * 0.8f + f.phase);
            // Swings between -3 and 3 and slows down near the ends; a full walk there and back
            // takes about 7.9 s.
            f.root->transform().setLocalPosition({f.baseX, 0.f, 3.f * s});
            // Stays within 0 and 1, from empty to full.
            if (f.fill) f.fill->fillAmount = 0.5f + 0.5f * std::cos(t_ * 0.3f + f.phase);
            if (f.damage) {
                // Falls from 1 towards 0 within a second and then jumps back. The number below
                // changes at that same moment: at time 2.5 with phase 0 the alpha is 0.5 and the
                // text is 12. Texts run from 10 to 16 and repeat after 7 s.
                f.damage->color.a = 1.f - std::fmod(t_ + f.phase, 1.f);
                f.damage->text = std::to_string(10 + static_cast<int>(std::fmod(t_ + f.phase, 7.f)));
            }
        }
    }

private:
    // Plain pointers to objects that live in the scene. fill and damage stay null for figures
    // without a bar or number, so Step tests them.
    struct Figure {
        engine::GameObject* root = nullptr;
        engine::Image* fill = nullptr;
        engine::Text* damage = nullptr;
        float baseX = 0.f, phase = 0.f;
    };

    static engine::GameObject* Widget(engine::GameObject& parent, engine::Vec2 pos, engine::Vec2 size) {
        using namespace engine;
        GameObject* go = Scene::Current().CreateObject("w", &parent.transform());
        auto* r = go->AddComponent<RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = {0.f, 0.f};
        r->sizeDelta = size;
        r->setAnchoredPosition(pos);
        return go;
    }

    static void AddBar(Figure& f, bool withDamage) {
        using namespace engine;
        GameObject* canvasGo = Scene::Current().CreateObject("hp", &f.root->transform());
        // World X points up the screen and the body is 1 high, so this puts the canvas just above
        // the head.
        canvasGo->transform().setLocalPosition({1.15f, 0.f, 0.f});
        auto* rect = canvasGo->AddComponent<RectTransform>();
        // The height is the bar's 14 plus the 26 of the damage text above it.
        rect->sizeDelta = {80.f, 40.f};
        canvasGo->AddComponent<Canvas>()->mode = CanvasMode::WorldSpace;
        auto* bg = Widget(*canvasGo, {0, 0}, {80, 14})->AddComponent<Image>();
        bg->color = Color(0.1f, 0.1f, 0.12f);
        bg->cornerRadius = 5.f;
        // A child of the background with the same size, so the dark bar shows wherever the fill
        // has drained.
        f.fill = Widget(bg->gameObject(), {0, 0}, {80, 14})->AddComponent<Image>();
        f.fill->color = Color(0.85f, 0.2f, 0.2f);
        f.fill->type = ImageType::Filled;
        f.fill->cornerRadius = 5.f;
        if (!withDamage) return;
        f.damage = Widget(*canvasGo, {0, 14}, {80, 26})->AddComponent<Text>();
        f.damage->fontSize = 24;
        f.damage->bold = true;
        f.damage->color = Color(1.f, 0.9f, 0.3f);
        f.damage->outlineColor = Color(0.f, 0.f, 0.f);
        f.damage->outlineWidth = 2.f;
    }

    std::vector<Figure> figures_;
    float t_ = 0.f;
};

void BM_WorldFrameRenderWithFigures(benchmark::State& state) {
    TenRoomWorld world;
    FigureCrowd crowd(60);
    // Declared last, so it is destroyed first, before the world is shut down.
    auto renderer = BenchRenderer(state);
    if (!renderer) return;
    for (int i = 0; i < 3; ++i) {  // warm the texture caches
        crowd.Step();
        renderer->Render();
    }
    SaveShot(*renderer, "figures");
    for (auto _ : state) {
        // Moving the figures is part of the measured time, unlike in the benchmark of the still
        // world.
        crowd.Step();
        renderer->Render();
    }
    state.counters["figures"] = 60;
}
BENCHMARK(BM_WorldFrameRenderWithFigures)->Unit(benchmark::kMillisecond);

}  // namespace
