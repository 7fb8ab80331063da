// The SDL renderer on a window (dummy video driver) and the steady-state frame, which
// allocates nothing once its caches are warm.
#include "engine/render/sdl/sdl_renderer.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include "counting_new.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>


namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;

// Anchors and pivot keep the component's defaults, so pos is relative to those and not to a corner
// of the parent.
GameObject* Widget(GameObject& parent, engine::Vec2 pos, engine::Vec2 size) {
    GameObject* go = engine::Scene::Current().CreateObject("w", &parent.transform());
    auto* r = go->AddComponent<engine::RectTransform>();
    r->sizeDelta = size;
    r->setAnchoredPosition(pos);
    return go;
}

// The scene and the asset store are shared by the whole process, so the fixture empties the scene
// before and after a test and puts the store's old roots back at the end.
class SdlRendererFrameTest : public testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. This has to run
        // before the video subsystem starts, because SDL reads the variable then.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::Scene::Current().Clear();
        savedRoots_ = engine::AssetStore::Instance().Roots();
        engine::AssetStore::Instance().SetRoots({WARDEN_ASSET_DIR});
    }
    void TearDown() override {
        engine::Scene::Current().Clear();
        engine::AssetStore::Instance().SetRoots(savedRoots_);
    }
    // A panel with a rounded button, a bar, a clipped list and labels over a camera scene.
    static void BuildFrame() {
        auto* cam = engine::Scene::Current().CreateObject("Camera")->AddComponent<engine::Camera>();
        cam->backgroundColor = Color(0.f, 0.f, 1.f);
        for (int i = 0; i < 20; ++i) {
            GameObject* s = engine::Scene::Current().CreateObject("Shape");
            // Five columns by four rows in the x-z plane: i = 7 gives 7 % 5 - 2 = 0 and 7 / 5 - 2
            // = -1, so the shape sits at (0, 0, -1).
            s->transform().setLocalPosition({static_cast<float>(i % 5) - 2.f, 0.f, static_cast<float>(i / 5) - 2.f});
            auto* shape = s->AddComponent<engine::ShapeRenderer>();
            shape->shape = i % 2 ? engine::ShapeKind::Ellipse : engine::ShapeKind::Rectangle;
            shape->cornerRadius = 0.1f;
            shape->color = Color(1.f, 0.5f, 0.f);
        }
        GameObject* root = engine::Scene::Current().CreateObject("UI");
        root->AddComponent<engine::Canvas>();
        GameObject* panel = Widget(*root, {0, 0}, {800, 600});
        panel->AddComponent<engine::Image>()->cornerRadius = 30.f;
        auto* fill = Widget(*panel, {0, 200}, {600, 40})->AddComponent<engine::Image>();
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Radial360;
        fill->fillAmount = 0.6f;
        GameObject* list = Widget(*panel, {0, -100}, {600, 300});
        list->AddComponent<engine::Image>()->color = Color(0.2f, 0.2f, 0.2f);
        list->AddComponent<engine::ScrollRect>();
        GameObject* content = Widget(*list, {0, 0}, {600, 900});
        // Widget() names its objects "w", so the scrolled child has to be renamed here.
        content->setName("Content");
        for (int i = 0; i < 6; ++i) {
            // Labels 100 high at steps of 120 run from y = 300 down to -300. They span 700 units
            // inside a list 300 high, so part of them falls outside it and the frame includes
            // clipping work.
            auto* t =
                Widget(*content, {0, 300.f - 120.f * static_cast<float>(i)}, {500, 100})->AddComponent<engine::Text>();
            t->text = "Guard " + std::to_string(i);
            t->outlineColor = Color::Black();
            t->outlineWidth = 2.f;
        }
    }
    std::vector<std::string> savedRoots_;
};

TEST_F(SdlRendererFrameTest, RendersOnAWindowAndSavesItsFrame) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 270, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The renderer lives in an inner block so that it is gone before SDL_DestroyWindow() takes
        // away the window it draws to.
        auto renderer = engine::SdlRenderer::ForWindow(window);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->OutputSize(), (engine::Vec2{270, 480}));
        BuildFrame();
        renderer->Render();
        // The process id keeps test processes that run at the same time from overwriting each
        // other's picture.
        const std::string file =
            (fs::temp_directory_path() / ("warden-window-" + std::to_string(::getpid()) + ".png")).string();
        ASSERT_TRUE(renderer->SavePng(file));
        SDL_Surface* shot = IMG_Load(file.c_str());
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, 270);
        EXPECT_EQ(shot->h, 480);
        // The loader picks a pixel format to suit the PNG. Converting to ARGB8888 gives a known
        // layout, in which the low 24 bits are red, green and blue.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
        // Element 0 is the top-left pixel, which the 800x600 panel does not reach. The mask below
        // drops its alpha.
        const Uint32 corner = static_cast<const Uint32*>(argb->pixels)[0];
        EXPECT_EQ(corner & 0xFFFFFFu, 0x0000FFu);  // the camera's background
        SDL_FreeSurface(argb);
        SDL_FreeSurface(shot);
        fs::remove(file);
    }
    // The capture has to exist before the failing call, or the message would be logged with nobody
    // listening.
    engine::LogCapture cap;
    EXPECT_EQ(engine::SdlRenderer::ForWindow(nullptr), nullptr);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "renderer needs a window"));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlRendererFrameTest, SteadyFramesAllocateNothing) {
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    BuildFrame();
    // Warm-up: these frames may allocate while the caches fill, so counting starts after them.
    for (int i = 0; i < 3; ++i) renderer->Render();
    allocations = 0;
    countAllocations = true;
    // The volatile pointer keeps the compiler from removing the new/delete pair. Without this
    // probe, a counter that is not hooked in would also read 0 and the test would pass for
    // nothing.
    int* volatile probe = new int(1);  // the counter itself works
    delete probe;
    // exchange() reads the probe's single allocation and sets the counter back to 0 for the frames
    // that follow.
    ASSERT_EQ(allocations.exchange(0), 1);
    for (int i = 0; i < 10; ++i) renderer->Render();
    // Counting stops before the check, so that the test framework's own allocations stay out of
    // the result.
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
}

TEST_F(SdlRendererFrameTest, FadingLabelsAndBakedSpritesAllocateNothing) {
    auto renderer = engine::SdlRenderer::Offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    BuildFrame();
    GameObject* root = engine::Scene::Current().CreateObject("Tips");
    root->AddComponent<engine::Canvas>();
    auto* label = Widget(*root, {0, 500}, {600, 100})->AddComponent<engine::Text>();
    label->text = "+25";
    label->outlineColor = Color::Black();
    label->outlineWidth = 2.f;
    const fs::path dir = fs::temp_directory_path() / ("warden-frame-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Atlas/Test");
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 200, 60, 60, 255));
    ASSERT_EQ(IMG_SavePNG(png, (dir / "Atlas/Test/panel.png").c_str()), 0);
    SDL_FreeSurface(png);
    // The temporary directory joins the normal asset directory, so the generated sprite and the
    // shipped assets can both be found.
    engine::AssetStore::Instance().SetRoots({dir.string(), WARDEN_ASSET_DIR});
    const engine::Sprite* sprite = engine::AssetStore::Instance().FindAtlasSprite("Test/panel");
    ASSERT_NE(sprite, nullptr);
    // 317x211 differs from the sprite's 40x40 in size and in proportion, so it cannot be drawn as
    // a plain copy.
    auto* stretched = Widget(*root, {-200, 700}, {317, 211})->AddComponent<engine::Image>();
    stretched->sprite = sprite;
    auto* sliced = Widget(*root, {200, 700}, {333, 277})->AddComponent<engine::Image>();
    sliced->sprite = sprite;
    sliced->type = engine::ImageType::Sliced;
    // Borders of 10 leave a 20x20 middle of the 40x40 sprite to stretch.
    for (float& b : sliced->border) b = 10.f;
    for (int i = 0; i < 4; ++i) renderer->Render();
    allocations = 0;
    countAllocations = true;
    for (int i = 0; i < 10; ++i) {
        // Alpha falls from 1 to 0.19 without repeating a value, while the text stays the same. A
        // label cache that made a new entry for a changed alpha would allocate here.
        label->color.a = 1.f - 0.09f * static_cast<float>(i);
        renderer->Render();
    }
    countAllocations = false;
    EXPECT_EQ(allocations.load(), 0);
    fs::remove_all(dir);
}

}  // namespace
