// Frame time of the offscreen SDL renderer at the game's 540x960 window: a canvas of about
// a hundred widgets (panels, rounded buttons, sprites, fills, labels), alone and over a
// scene of shapes, with one counter label changing every frame.
#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace engine;

// Both anchors and the pivot sit on the same corner, so sizeDelta is the widget's whole size and
// pos is its offset from that corner of the parent. The layout numbers in BuildCanvas are
// therefore plain sizes and offsets inside the enclosing widget.
GameObject* Widget(GameObject& parent, Vec2 pos, Vec2 size) {
    GameObject* go = Scene::Current().CreateObject("w", &parent.transform());
    auto* r = go->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0.f, 0.f};
    r->sizeDelta = size;
    r->setAnchoredPosition(pos);
    return go;
}

// A sprite file for the image widgets (written once per run).
const Sprite* BenchSprite() {
    const fs::path dir = fs::temp_directory_path() / "warden-render-bench";
    fs::create_directories(dir / "Atlas/Bench");
    const fs::path file = dir / "Atlas/Bench/icon.png";
    // A file left by an earlier run is used as it is, so a change to the picture below shows only
    // once the old file is deleted.
    if (!fs::exists(file)) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888);
        // SDL_FillRect takes a pixel already packed for the surface, so the colour goes through
        // the surface's own format.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 200, 40, 255));
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
    }
    // The roots must be set before the lookup: "Bench/icon" is found as Atlas/Bench/icon.png under
    // the temporary directory.
    AssetStore::Instance().SetRoots({dir.string(), WARDEN_ASSET_DIR});
    return AssetStore::Instance().FindAtlasSprite("Bench/icon");
}

// Ten room panels of ten widgets each: panel, title, bar with fill and label, button with
// two labels, an icon, the level and a star.
Text* BuildCanvas() {
    const Sprite* icon = BenchSprite();
    GameObject* root = Scene::Current().CreateObject("UI");
    root->AddComponent<Canvas>();
    Text* counter = nullptr;
    for (int i = 0; i < 10; ++i) {
        // Two columns and five rows: i = 7 gives column 1, row 3, at (550, 1150). The steps of 530
        // and 370 leave gaps of 20 and 30 between panels of 510 by 340.
        const Vec2 at{20.f + static_cast<float>(i % 2) * 530.f, 40.f + static_cast<float>(i / 2) * 370.f};
        GameObject* panel = Widget(*root, at, {510, 340});
        auto* bg = panel->AddComponent<Image>();
        bg->color = Color(0.2f, 0.22f, 0.27f, 0.95f);
        bg->cornerRadius = 24.f;
        auto label = [&](GameObject& parent, Vec2 p, Vec2 s, const std::string& txt, int size) {
            auto* t = Widget(parent, p, s)->AddComponent<Text>();
            t->text = txt;
            t->fontSize = size;
            t->bold = true;
            return t;
        };
        label(*panel, {20, 270}, {300, 60}, "Room " + std::to_string(i + 1), 44);
        GameObject* bar = Widget(*panel, {20, 200}, {470, 50});
        auto* barBg = bar->AddComponent<Image>();
        barBg->color = Color(0.05f, 0.05f, 0.08f);
        barBg->cornerRadius = 25.f;
        auto* fill = Widget(*bar, {0, 0}, {470, 50})->AddComponent<Image>();
        fill->color = Color(1.f, 0.78f, 0.15f);
        fill->type = ImageType::Filled;
        // Runs from 0 in the first panel to 0.9 in the last, so the bars cover an empty fill and
        // many partial widths.
        fill->fillAmount = 0.1f * static_cast<float>(i);
        Text* income = label(*bar, {0, 0}, {470, 50}, std::to_string(1250 * (i + 1)), 32);
        // Only the first panel's income label is handed back; the other nine keep their text for
        // the whole run.
        if (i == 0) counter = income;
        GameObject* button = Widget(*panel, {20, 30}, {470, 140});
        auto* btn = button->AddComponent<Image>();
        // Panels 0, 3, 6 and 9 get the grey button, the other six the green one.
        btn->color = i % 3 ? Color(0.25f, 0.75f, 0.3f) : Color(0.55f, 0.57f, 0.6f);
        btn->cornerRadius = 20.f;
        label(*button, {100, 70}, {250, 60}, "Upgrade x10", 30);
        label(*button, {100, 10}, {250, 60}, std::to_string(3 * (i + 1)) + ".42K", 30);
        auto* coin = Widget(*button, {20, 35}, {70, 70})->AddComponent<Image>();
        coin->sprite = icon;
        label(*button, {360, 30}, {100, 80}, std::to_string(27 + i), 52);
    }
    return counter;
}

// Builds 152 shapes: each of the four rooms has two floor rectangles and twelve figures of three
// shapes. The x axis serves as height here, with body and head placed at growing x above the feet,
// while the figures spread along z.
void BuildScene() {
    auto* cam = Scene::Current().CreateObject("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    for (int room = 0; room < 4; ++room) {
        const float x = 6.f - 5.6f * static_cast<float>(room);
        auto shape = [&](Vec3 p, Vec2 size, Color c, int order, ShapeKind kind, float radius) {
            GameObject* go = Scene::Current().CreateObject("s");
            go->transform().setLocalPosition(p);
            auto* s = go->AddComponent<ShapeRenderer>();
            s->size = size;
            s->color = c;
            // Floor, strip, shadow, body and head overlap, so they take orders 0 to 4 to stack in
            // that sequence.
            s->sortingOrder = order;
            s->shape = kind;
            s->cornerRadius = radius;
        };
        shape({x, 0, 0}, {11, 5.6f}, Color(0.6f, 0.62f, 0.66f), 0, ShapeKind::Rectangle, 0.f);
        shape({x - 2.2f, 0, 0}, {11, 1.6f}, Color(0.85f, 0.78f, 0.66f), 1, ShapeKind::Rectangle, 0.f);
        for (int k = 0; k < 12; ++k) {  // figures: shadow, body, head
            // For k = 5 the feet are at y = 0.2 and z = -0.5; y cycles through 0, 0.1 and 0.2 from
            // one figure to the next.
            const Vec3 feet{x - 2.2f, 0.1f * static_cast<float>(k % 3), -4.5f + 0.8f * static_cast<float>(k)};
            shape(feet, {0.7f, 0.2f}, Color(0, 0, 0, 0.25f), 2, ShapeKind::Ellipse, 0.f);
            shape(feet + Vec3{0.5f, 0, 0}, {0.55f, 0.75f}, Color(0.95f, 0.55f, 0.15f), 3, ShapeKind::Rectangle, 0.2f);
            shape(feet + Vec3{1.05f, 0, 0}, {0.5f, 0.5f}, Color(0.98f, 0.8f, 0.65f), 4, ShapeKind::Ellipse, 0.f);
        }
    }
}

// The current scene is shared by all benchmarks here, so it is emptied both before and after each
// run; widgets left behind would add to the next run's frame time.
class RenderFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        // The final 0 keeps a driver already set in the environment. This has to come before the
        // renderer is created, since SDL reads the variable when its video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Log::SetConsoleEnabled(false);
        Scene::Current().Clear();
        renderer = SdlRenderer::Offscreen(540, 960);
    }
    void TearDown(const benchmark::State&) override {
        renderer.reset();
        Scene::Current().Clear();
    }
    std::unique_ptr<SdlRenderer> renderer;
};

// Only the loop over state is timed, so building the canvas and the first frame stay out of the
// result. The labels never change, which makes this the baseline for the changing counter.
BENCHMARK_F(RenderFixture, Canvas100Widgets)(benchmark::State& state) {
    BuildCanvas();
    renderer->Render();  // warm the texture caches
    for (auto _ : state) renderer->Render();
}

BENCHMARK_F(RenderFixture, Canvas100WidgetsWithChangingCounter)(benchmark::State& state) {
    Text* counter = BuildCanvas();
    long long gold = 1000;
    for (auto _ : state) {
        // The number grows every frame (1000, 1001, ...), so no frame can reuse the text drawn for
        // the one before.
        counter->setText(std::to_string(gold++));
        renderer->Render();
    }
}

// Set against Canvas100Widgets, the extra time is the cost of the shapes under the same canvas.
BENCHMARK_F(RenderFixture, SceneAndCanvas)(benchmark::State& state) {
    BuildScene();
    BuildCanvas();
    renderer->Render();
    for (auto _ : state) renderer->Render();
}

}  // namespace
