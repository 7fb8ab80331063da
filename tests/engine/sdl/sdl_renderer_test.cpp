// The SDL renderer drawing offscreen: what lands on which pixels, read back from the PNG
// it saves.
#include "engine/render/sdl/sdl_renderer.h"

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/asset_store.h"
#include "engine/core/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

// Channels run from 0 to 255. They are signed, so differences between them can go below zero.
struct Rgb {
    int r, g, b;
};

// Tests build widgets on canvas_ or objects in the scene, call Shoot(), then read colours with
// Pixel() in canvas units or ScreenPixel() in screen pixels. Both readers use shot_, so they need
// a successful Shoot() first and show that frame until the next one.
class SdlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        engine::Scene::Current().Clear();
        dir_ = fs::temp_directory_path() / ("warden-render-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "Atlas/Test");
        // A 20x20 sprite: red, with a blue right half (shows which part a fill keeps).
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        // Columns 10 to 19 over the full height, painted over the red.
        SDL_Rect half{10, 0, 10, 20};
        SDL_FillRect(s, &half, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        ASSERT_EQ(IMG_SavePNG(s, (dir_ / "Atlas/Test/redblue.png").c_str()), 0);
        SDL_FreeSurface(s);
        savedRoots_ = engine::AssetStore::Instance().Roots();
        // The roots are set before a test looks up a sprite, and the temporary one makes
        // "Test/redblue" resolve to the PNG written above.
        engine::AssetStore::Instance().SetRoots({dir_.string(), WARDEN_ASSET_DIR});

        // 540x960 is exactly half of the 1080x1920 canvas, which is where the factor 0.5 in
        // Pixel() comes from.
        renderer_ = engine::SdlRenderer::Offscreen(540, 960);
        ASSERT_NE(renderer_, nullptr);
        // Several tests take a black pixel to mean that nothing was drawn there, which relies on
        // this colour.
        renderer_->SetClearColor(Color::Black());
        canvas_ = engine::Scene::Current().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    // The renderer goes first, while the scene and the assets it drew are still there. shot_ stays
    // null in tests that take no picture.
    void TearDown() override {
        renderer_.reset();
        engine::Scene::Current().Clear();
        engine::AssetStore::Instance().SetRoots(savedRoots_);
        if (shot_) SDL_FreeSurface(shot_);
        fs::remove_all(dir_);
    }

    // A widget at canvas rect (x, y, w, h), origin bottom-left of the 1080x1920 canvas
    // (2 canvas units per pixel).
    GameObject* Widget(GameObject& parent, float x, float y, float w, float h) {
        GameObject* go = engine::Scene::Current().CreateObject("w", &parent.transform());
        auto* r = go->AddComponent<engine::RectTransform>();
        // With both anchors on one point, sizeDelta is the size itself. With the pivot in the same
        // corner, the anchored position is the widget's lower-left corner relative to that of its
        // parent.
        r->anchorMin = r->anchorMax = {0.f, 0.f};
        r->pivot = {0.f, 0.f};
        r->sizeDelta = {w, h};
        r->setAnchoredPosition({x, y});
        return go;
    }
    engine::Image* Img(GameObject& parent, float x, float y, float w, float h, Color c = Color::White()) {
        auto* img = Widget(parent, x, y, w, h)->AddComponent<engine::Image>();
        img->color = c;
        return img;
    }

    // Renders, saves, reloads the PNG and keeps it for Pixel().
    void Shoot() {
        // WARDEN_KEEP_SHOT=file.png keeps the frame for a look.
        const char* keep = std::getenv("WARDEN_KEEP_SHOT");
        // A kept file lies where the variable says, so it normally outlives the removal of dir_. A
        // test that shoots more than once leaves its last frame there.
        const std::string file = keep ? std::string(keep) : (dir_ / "shot.png").string();
        renderer_->Render();
        // The ASSERT macros return from the function without a value, so Shoot() has to be void.
        ASSERT_TRUE(renderer_->SavePng(file));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr);
        // The previous picture is released only after the new one has loaded, so a test can shoot
        // as often as it likes.
        if (shot_) SDL_FreeSurface(shot_);
        // ScreenPixel() takes channels out by fixed shifts, which holds only for this format.
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    // The pixel at canvas point (cx, cy).
    Rgb Pixel(float cx, float cy) const {
        // Halves the units and flips y, since the canvas counts upwards and the picture downwards:
        // (150, 1600) becomes x = 75, y = 960 - 800 = 160. cy has to be above 0, because 0 itself
        // maps to row 960, one past the last.
        return ScreenPixel(static_cast<int>(cx * 0.5f), static_cast<int>(960.f - cy * 0.5f));
    }
    Rgb ScreenPixel(int x, int y) const {
        // pitch is the row length in bytes and may include padding, so the row is found with a
        // byte pointer before it is read as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Alpha is left out.
        return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
    }
    // Brightest green channel in a canvas rect (finds glyphs).
    int MaxBrightness(float x0, float y0, float x1, float y1) const {
        int best = 0;
        // A step of 2 canvas units is one screen pixel, so no pixel is skipped. The upper bounds
        // are excluded, and an empty rectangle gives 0.
        for (float y = y0; y < y1; y += 2.f)
            for (float x = x0; x < x1; x += 2.f) best = std::max(best, Pixel(x, y).g);
        return best;
    }

    fs::path dir_;
    // The store's roots from before the test, put back by TearDown().
    std::vector<std::string> savedRoots_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    // Owned by the scene: clearing the scene destroys the object, and the pointer has to be set
    // again before further use.
    GameObject* canvas_ = nullptr;
    // Owned by the fixture and always ARGB8888. Shoot() replaces it and TearDown() frees the last
    // one.
    SDL_Surface* shot_ = nullptr;
};

// A macro, so that a failure is reported at the line of the test. px is evaluated once, and the
// tolerance of 3 absorbs rounding, such as half of 255 landing on 127 or 128.
#define EXPECT_RGB(px, R, G, B)               \
    do {                                      \
        const Rgb got_ = (px);                \
        EXPECT_NEAR(got_.r, R, 3) << "red";   \
        EXPECT_NEAR(got_.g, G, 3) << "green"; \
        EXPECT_NEAR(got_.b, B, 3) << "blue";  \
    } while (0)

TEST_F(SdlRendererTest, DrawsImagesFillsAndTextIntoTheSavedPng) {
    engine::Image* sprite = Img(*canvas_, 100, 1500, 200, 200);
    sprite->sprite = engine::AssetStore::Instance().FindAtlasSprite("Test/redblue");
    ASSERT_NE(sprite->sprite, nullptr);

    engine::Image* cut = Img(*canvas_, 400, 1500, 200, 200);  // the sprite, filled to its left half
    cut->sprite = sprite->sprite;
    cut->type = engine::ImageType::Filled;
    // The image spans x = 400 to 600, so the cut falls at 500. The checks at 450 and 550 look on
    // either side of it.
    cut->fillAmount = 0.5f;

    engine::Image* bar = Img(*canvas_, 100, 1200, 400, 100, Color(0.f, 1.f, 0.f));  // a plain bar, 25% full
    bar->type = engine::ImageType::Filled;
    // A quarter of 400 is 100 units: green from x = 100 to 200, checked at 150 and 250.
    bar->fillAmount = 0.25f;

    GameObject* label = Widget(*canvas_, 100, 800, 600, 200);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "888";
    text->bold = true;
    text->fontSize = 120;
    text->alignment = engine::TextAnchor::MiddleLeft;

    Shoot();
    EXPECT_EQ(shot_->w, 540);
    EXPECT_EQ(shot_->h, 960);
    EXPECT_RGB(Pixel(150, 1600), 255, 0, 0);
    EXPECT_RGB(Pixel(250, 1600), 0, 0, 255);
    EXPECT_RGB(Pixel(450, 1600), 255, 0, 0);
    EXPECT_RGB(Pixel(550, 1600), 0, 0, 0);  // cut off by the fill
    EXPECT_RGB(Pixel(150, 1250), 0, 255, 0);
    EXPECT_RGB(Pixel(250, 1250), 0, 0, 0);
    // A threshold instead of an exact 255, because glyph edges are blended and a sample need not
    // hit a fully covered pixel. The empty side below has no such excuse and must be exactly 0.
    EXPECT_GT(MaxBrightness(100, 850, 400, 950), 240);  // white glyphs on the left of the label
    EXPECT_EQ(MaxBrightness(500, 850, 700, 950), 0);    // and nothing on its right
    EXPECT_RGB(Pixel(900, 100), 0, 0, 0);
}

TEST_F(SdlRendererTest, GroupAlphaBlendsAndScrollViewsClip) {
    GameObject* group = Widget(*canvas_, 0, 0, 1080, 1920);
    // White at half alpha over the black clear colour gives 127.5, hence the 128 expected below.
    group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    Img(*group, 100, 1500, 200, 200, Color(1.f, 1.f, 1.f));
    engine::Image* rounded = Img(*canvas_, 400, 1500, 200, 200, Color(1.f, 1.f, 0.f));
    // The corner's arc is centred on (460, 1560). The point (404, 1504) is 56 away on both axes,
    // about 79 in all, which is beyond the radius of 60.
    rounded->cornerRadius = 60.f;

    // A 200x200 viewport whose 200x600 content sticks out below it.
    engine::Image* view = Img(*canvas_, 100, 900, 200, 200, Color(0.f, 0.f, 1.f));
    view->gameObject().AddComponent<engine::ScrollRect>();
    // Relative to the viewport's corner at y = 900, the content runs from 500 to 1100, so the two
    // tops line up. The check at y = 800 is inside the content but below the viewport.
    GameObject* content = Widget(view->gameObject(), 0, -400, 200, 600);
    content->setName("Content");
    Img(*content, 0, 0, 200, 600, Color(1.f, 0.f, 0.f));

    Shoot();
    EXPECT_RGB(Pixel(200, 1600), 128, 128, 128);
    EXPECT_RGB(Pixel(500, 1600), 255, 255, 0);
    EXPECT_RGB(Pixel(404, 1504), 0, 0, 0);  // outside the rounded corner
    EXPECT_RGB(Pixel(200, 1000), 255, 0, 0);
    EXPECT_RGB(Pixel(200, 800), 0, 0, 0);  // the content below the viewport is clipped
}

TEST_F(SdlRendererTest, SceneShapesDrawUnderTheCanvasesThroughTheCamera) {
    GameObject* camGo = engine::Scene::Current().CreateObject("Camera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    // Half the view's height in world units: 960 px over 19.2 units is 50 px per unit.
    cam->orthographicSize = 9.6f;  // 50 px per unit
    cam->backgroundColor = Color(0.f, 0.f, 0.2f);
    GameObject* floor = engine::Scene::Current().CreateObject("Floor");
    floor->transform().setLocalPosition({-2.f, 0.f, 0.f});  // 2 units below the middle
    auto* shape = floor->AddComponent<engine::ShapeRenderer>();
    // 200x100 px around screen point (270, 580), which is canvas point (540, 760). The check 300
    // units further right is at x = 420 px, past the floor's edge at 370 but still on the wall.
    shape->size = {4.f, 2.f};
    shape->color = Color(0.f, 1.f, 0.f);
    // The floor is created before the wall, so being on top cannot come from being made last.
    shape->sortingOrder = 1;
    GameObject* back = engine::Scene::Current().CreateObject("Back");
    auto* wall = back->AddComponent<engine::ShapeRenderer>();
    wall->size = {10.f, 10.f};
    wall->color = Color(1.f, 0.f, 0.f);
    // A panel of the interface over the middle of the scene.
    Img(*canvas_, 440, 860, 200, 200, Color(1.f, 1.f, 1.f));

    Shoot();
    EXPECT_RGB(Pixel(540, 960 - 200), 0, 255, 0);  // floor above the wall (higher order)
    EXPECT_RGB(Pixel(540 + 300, 960 - 200), 255, 0, 0);
    EXPECT_RGB(Pixel(540, 960), 255, 255, 255);
    // Outside the 500 px wall, where the background shows: 0.2 * 255 = 51.
    EXPECT_RGB(Pixel(20, 20), 0, 0, 51);
}

TEST_F(SdlRendererTest, FiguresArePosedByTheirAnimatorAndParticlesShow) {
    auto* cam = engine::Scene::Current().CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;  // 50 px per unit; the world origin is the screen centre (270, 480)
    cam->backgroundColor = Color::Black();
    GameObject* figure = engine::Scene::Current().CreateObject("Prisoner");
    auto* animator = figure->AddComponent<engine::Animator>();
    GameObject* body = engine::Scene::Current().CreateObject("Body", &figure->transform());
    auto* shape = body->AddComponent<engine::ShapeRenderer>();
    shape->size = {0.4f, 2.f};  // 20 x 100 px, standing on the figure's feet
    // The pivot at the middle of the bottom edge puts the feet on the figure's origin. Upright,
    // the body covers x = 260 to 280 and y = 380 to 480, and a fall turns it about its feet.
    shape->pivot = {0.5f, 0.f};
    shape->color = Color(1.f, 0.5f, 0.f);

    Shoot();
    EXPECT_RGB(ScreenPixel(270, 440), 255, 128, 0);  // upright
    EXPECT_RGB(ScreenPixel(320, 476), 0, 0, 0);

    animator->Play("Death");
    // No game loop runs here, so the test supplies the time itself: BeginFrame() sets a step of
    // half a second, Update() moves the pose on by it, and Reset() clears the shared clock before
    // the next picture. Turned to the right, the body covers about x = 270 to 370 and y = 470 to
    // 490.
    engine::Time::BeginFrame(0.5f);
    animator->Update();
    engine::Time::Reset();
    Shoot();
    EXPECT_RGB(ScreenPixel(270, 440), 0, 0, 0);  // fallen over to the right, lying on the floor
    EXPECT_RGB(ScreenPixel(320, 476), 255, 128, 0);

    GameObject* sparkGo = engine::Scene::Current().CreateObject("Spark");
    sparkGo->transform().setLocalPosition({4.f, 0.f, -4.f});  // 200 px up, 200 px left
    auto* spark = sparkGo->AddComponent<engine::ParticleSystem>();
    // No speed, no steady emission, a burst of one and a long life give a single particle that
    // stays in place, so its pixels can be worked out.
    spark->startSpeed = 0.f;
    spark->startSize = 1.f;
    spark->startLifetime = 100.f;
    spark->emissionRate = 0.f;
    spark->burst = 1;
    spark->startColor = Color(0.f, 1.f, 0.f);
    spark->Play();
    // The count is checked straight after Play(), without an update in between, so the burst has
    // to appear at once.
    ASSERT_GE(spark->particleCount(), 1);
    Shoot();
    // 200 px left of and above the centre is (70, 280). A size of 1 unit is 50 px, so the particle
    // reaches down to about y = 305 and the check at 320 is below it.
    EXPECT_RGB(ScreenPixel(70, 280), 0, 255, 0);
    EXPECT_RGB(ScreenPixel(70, 320), 0, 0, 0);
}

TEST_F(SdlRendererTest, OutlineSurroundsTheGlyphsEvenlyForEveryAlignment) {
    GameObject* label = Widget(*canvas_, 100, 900, 800, 120);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "+128";
    text->bold = true;
    text->fontSize = 80;
    text->color = Color(1.f, 1.f, 0.f);
    text->outlineColor = Color(0.f, 0.f, 1.f);
    text->outlineWidth = 8.f;  // 4 px
    for (auto anchor :
         {engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleCenter, engine::TextAnchor::MiddleRight}) {
        // Adds the alignment's number to failure messages, since the three passes share the same
        // checks.
        SCOPED_TRACE(static_cast<int>(anchor));
        text->alignment = anchor;
        Shoot();
        // Along every row through the label: the outline's extent and the fill's extent.
        int outer0 = 540, outer1 = -1, inner0 = 540, inner1 = -1;
        // The label covers rows 450 to 510, and the scan stays just inside. The bounds start
        // reversed, so the first match sets both ends.
        for (int y = 452; y < 508; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Rgb p = ScreenPixel(x, y);
                // The fill is yellow and the outline blue on black, so strong red or blue marks
                // either of them. The stricter test below accepts nearly pure yellow, which leaves
                // out pixels blended with the outline.
                if (p.b > 128 || p.r > 128) {
                    outer0 = std::min(outer0, x);
                    outer1 = std::max(outer1, x);
                }
                if (p.r > 200 && p.g > 200 && p.b < 60) {
                    inner0 = std::min(inner0, x);
                    inner1 = std::max(inner1, x);
                }
            }
        }
        // If no fill was found, inner0 is still 540 and inner1 is -1, and the test stops before
        // comparing meaningless margins.
        ASSERT_GE(inner1, inner0);
        EXPECT_NEAR(inner0 - outer0, outer1 - inner1, 1);
        // The outline is 4 px wide, but blended edge pixels can miss the thresholds, so 3 is
        // enough.
        EXPECT_GE(inner0 - outer0, 3);
        // The label's box spans x = 50 to 450 px. The outermost outline pixel has to be near the
        // edge the text is aligned to, while centred text is checked for even margins alone.
        if (anchor == engine::TextAnchor::MiddleLeft) {
            EXPECT_NEAR(outer0, 50, 5);
        } else if (anchor == engine::TextAnchor::MiddleRight) {
            EXPECT_NEAR(outer1, 450, 5);
        }
    }
}

TEST_F(SdlRendererTest, BakedSpritesDrawTheSamePixelsAsTheScaledDrawsBeforeThem) {
    const engine::Sprite* redblue = engine::AssetStore::Instance().FindAtlasSprite("Test/redblue");
    ASSERT_NE(redblue, nullptr);
    Img(*canvas_, 100, 1500, 300, 170)->sprite = redblue;  // stretched
    // 501x333 units are 250.5x166.5 px, so the edges cannot all fall on whole pixels.
    engine::Image* sliced = Img(*canvas_, 500, 1400, 501, 333, Color(1.f, 0.6f, 0.3f));
    sliced->sprite = redblue;
    sliced->type = engine::ImageType::Sliced;
    // Borders of 6 on the 20x20 sprite leave an 8x8 middle.
    for (float& b : sliced->border) b = 6.f;
    engine::Image* faded = Img(*canvas_, 100, 1000, 260, 140, Color(1.f, 1.f, 1.f, 0.5f));
    faded->sprite = redblue;  // an opaque bake, drawn half transparent
    engine::Image* fill = Img(*canvas_, 500, 1000, 300, 200);
    fill->sprite = redblue;
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Vertical;
    fill->fillAmount = 0.7f;
    auto* cam = engine::Scene::Current().CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color(0.1f, 0.2f, 0.1f);
    GameObject* figure = engine::Scene::Current().CreateObject("Figure");
    figure->transform().setLocalPosition({-6.f, 0.f, 0.f});
    auto* body = figure->AddComponent<engine::SpriteRenderer>();
    body->sprite = redblue;
    body->size = {1.3f, 1.7f};
    body->flipX = true;

    // Copies the picture into a vector without row padding, because the next Shoot() frees shot_
    // and both frames are needed for the comparison.
    auto frame = [&] {
        Shoot();
        std::vector<Uint32> px(static_cast<size_t>(shot_->w * shot_->h));
        for (int y = 0; y < shot_->h; ++y)
            for (int x = 0; x < shot_->w; ++x)
                px[static_cast<size_t>(y * shot_->w + x)] =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot_->pixels) + y * shot_->pitch)[x];
        return px;
    };
    const std::vector<Uint32> scaled = frame();
    // The first frame is drawn scaled. These extra frames give the renderer time to replace that
    // with baked copies before the second picture.
    for (int i = 0; i < 3; ++i) renderer_->Render();
    const std::vector<Uint32> baked = frame();
    // The mirrored figure drew turned by the renderer before (at sub-pixel positions): only
    // its colours are compared below.
    const auto onFigure = [](size_t i) {
        // Turns an index back into a screen position. The figure is 300 px below the centre, at
        // (270, 780), and 65x85 px large, so it covers about x = 238 to 302 and y = 738 to 822.
        // The box adds a few pixels around that.
        const int x = static_cast<int>(i % 540), y = static_cast<int>(i / 540);
        return x >= 230 && x < 310 && y >= 730 && y < 830;
    };
    int differing = 0;
    // The shifts pick blue, green and red. A channel may differ by up to 2 levels, and the break
    // counts a pixel once however many of its channels differ.
    for (size_t i = 0; i < scaled.size(); ++i)
        for (int shift : {0, 8, 16})
            if (!onFigure(i) &&
                std::abs(static_cast<int>((scaled[i] >> shift) & 255u) - static_cast<int>((baked[i] >> shift) & 255u)) >
                2) {
                ++differing;
                break;
            }
    EXPECT_EQ(differing, 0);
    // The unmirrored sprite has red on its left, so blue at x = 250, left of the centre at 270,
    // proves the flip. This is taken from the baked frame.
    EXPECT_RGB(ScreenPixel(250, 780), 0, 0, 255);  // the mirrored figure: blue on its left
    EXPECT_RGB(ScreenPixel(290, 780), 255, 0, 0);
}

TEST_F(SdlRendererTest, SlicedImagesLeaveNoGapBetweenTheirPiecesAtAnyScale) {
    // An opaque sprite sliced at odd canvas positions and sizes, scaled so that the canvas's
    // half-size screen draws it at 0.5, 0.75, 1 and 1.33 screen pixels per sprite pixel.
    struct Case {
        // x and y are the lower-left corner, while w and h are the size before scaling.
        float scale, x, y, w, h;
    };
    const Case cases[] = {{1.f, 101.3f, 1203.7f, 333.3f, 211.1f},
                          {1.5f, 77.7f, 901.1f, 241.9f, 150.3f},
                          {2.f, 60.25f, 700.75f, 201.5f, 99.5f},
                          {2.66f, 33.1f, 500.9f, 150.7f, 91.3f}};
    // Position and size are placeholders, replaced for each case in the loop.
    engine::Image* sliced = Img(*canvas_, 0, 0, 1, 1);
    sliced->sprite = engine::AssetStore::Instance().FindAtlasSprite("Test/redblue");
    ASSERT_NE(sliced->sprite, nullptr);
    sliced->type = engine::ImageType::Sliced;
    // Borders of 7 on the 20x20 sprite leave a middle of 6.
    for (float& b : sliced->border) b = 7.f;
    auto* rect = sliced->gameObject().GetComponent<engine::RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        rect->sizeDelta = {c.w, c.h};
        rect->setAnchoredPosition({c.x, c.y});
        // The pivot is the lower-left corner, so scaling leaves that corner at (x, y) and grows
        // the image up and to the right.
        sliced->transform().setLocalScale({c.scale, c.scale, 1.f});
        // The first frame draws the pieces one by one, later ones a baked copy of them.
        for (int frame = 0; frame < 2; ++frame) {
            // Extra frames before the second picture, so that it shows the baked copy.
            if (frame == 1)
                for (int i = 0; i < 3; ++i) renderer_->Render();
            Shoot();
            int x0 = 540, y0 = 960, x1 = -1, y1 = -1;
            // Finds the bounding box of everything that is not black. The image is the only thing
            // in the scene with colour, so the box is the image's.
            for (int y = 0; y < 960; ++y)
                for (int x = 0; x < 540; ++x)
                    if (const Rgb p = ScreenPixel(x, y); p.r + p.g + p.b > 0) {
                        x0 = std::min(x0, x);
                        y0 = std::min(y0, y);
                        x1 = std::max(x1, x);
                        y1 = std::max(y1, y);
                    }
            // x1 is the last lit column, hence the + 1. The second case expects 241.9 * 1.5 * 0.5
            // = 181.4 px, and one pixel is allowed for rounding at the edges.
            EXPECT_NEAR(x1 + 1 - x0, c.w * c.scale * 0.5f, 1.f);
            EXPECT_NEAR(y1 + 1 - y0, c.h * c.scale * 0.5f, 1.f);
            // The sprite is red or blue throughout, so a black pixel inside the box is a gap
            // between pieces. If nothing had been drawn this loop would not run, but the size
            // checks above would fail.
            int uncovered = 0;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (const Rgb p = ScreenPixel(x, y); p.r + p.g + p.b == 0) ++uncovered;
            EXPECT_EQ(uncovered, 0) << "frame " << frame;
        }
    }
}

TEST_F(SdlRendererTest, AnOutlinedWrappedBestFitLabelKeepsItsSize) {
    GameObject* label = Widget(*canvas_, 100, 900, 800, 200);
    auto* text = label->AddComponent<engine::Text>();
    text->text = "HHH";
    text->fontSize = 80;  // 40 px: fits the 400 x 100 px box as it is
    text->bestFit = true;
    text->wrap = true;
    // Black on the black background, so the outline takes part in the layout but not in the
    // measurement below, which looks for bright green.
    text->outlineColor = Color::Black();
    text->outlineWidth = 6.f;
    Shoot();
    // Starts reversed: with no glyph found, bottom - top is -961 and the check fails.
    int top = 960, bottom = -1;
    for (int y = 440; y < 560; ++y)
        for (int x = 50; x < 450; ++x)
            if (ScreenPixel(x, y).g > 200) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(bottom - top, 25);  // a capital H of a 40 px font, not of the 6 px minimum
}

TEST_F(SdlRendererTest, ChangingTextKeepsTheLabelCacheBounded) {
    GameObject* label = Widget(*canvas_, 0, 0, 600, 100);
    auto* text = label->AddComponent<engine::Text>();
    text->outlineColor = Color::Black();
    text->outlineWidth = 3.f;
    // 400 different strings, one frame each, are more than the 256 entries allowed, so the cache
    // has to drop old ones to pass.
    for (int i = 0; i < 400; ++i) {
        text->setText(std::to_string(i));
        renderer_->Render();
    }
    // Shows that the cache is in use. Otherwise an empty one would meet the limit as well.
    EXPECT_GT(renderer_->cachedTexts(), 0u);
    EXPECT_LE(renderer_->cachedTexts(), 256u);
}

}  // namespace

namespace {

// A window of any shape: the frame goes into the centred 9:16 area, bars around it, and
// what a widget covers in the area is where the pointer mapping says it is.
TEST_F(SdlRendererTest, ALetterboxedFrameDrawsTheWholeCanvasInTheGameArea) {
    // 1600x900 is wider than 9:16 and gets bars left and right. 300x1200 is taller and gets them
    // above and below.
    for (const Vec2 window : {Vec2{1600, 900}, Vec2{300, 1200}}) {
        // Replaces the renderer from SetUp(), so its colours and aspect have to be set again.
        // Pixel() assumes 540x960 and does not fit these windows; at() below takes its place.
        renderer_ = engine::SdlRenderer::Offscreen(static_cast<int>(window.x), static_cast<int>(window.y));
        ASSERT_NE(renderer_, nullptr);
        renderer_->SetClearColor(Color::Black());
        renderer_->SetBarColor(Color(0.f, 0.f, 1.f));
        renderer_->SetGameAspect(9, 16);
        const engine::GameArea area = renderer_->gameArea();
        ASSERT_EQ(area, engine::GameArea::Fit(window, 9, 16));
        // Drops the widgets of the previous pass and also the object canvas_ points to, so a new
        // canvas has to be made before Img() is called.
        engine::Scene::Current().Clear();
        canvas_ = engine::Scene::Current().CreateObject("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        Img(*canvas_, 0, 0, 540, 960, Color(1.f, 0.f, 0.f));                    // lower-left quarter
        Img(*canvas_, 540, 960, 540, 960, Color(1.f, 1.f, 1.f, 0.5f));          // upper-right, translucent
        Shoot();
        // Screen pixels per canvas unit. The smaller ratio keeps the whole canvas inside the area;
        // for 1600x900 it is about 900 / 1920 = 0.47.
        const float ppu = std::min(area.width / 1080.f, area.height / 1920.f);
        auto at = [&](float cx, float cy) {
            // Scales and flips y within the area, then ToWindow() moves the point to window
            // coordinates. In the 1600x900 window, (270, 480) is about (127, 675) inside the area
            // before the move.
            const Vec2 w = area.ToWindow({cx * ppu, area.height - cy * ppu});
            return ScreenPixel(static_cast<int>(w.x), static_cast<int>(w.y));
        };
        EXPECT_RGB(at(270, 480), 255, 0, 0);
        // Half-transparent white over black. Over the blue of the bars the blue channel would be
        // 255, so this also shows that the area was cleared to its own colour.
        EXPECT_RGB(at(810, 1440), 128, 128, 128);
        EXPECT_RGB(at(810, 480), 0, 0, 0);
        EXPECT_RGB(at(8, 8), 255, 0, 0);  // the canvas corner sits at the area's corner
        const bool sideBars = area.width < window.x;
        // Both points lie 4 px outside the area, halfway along its edge, one in each bar.
        const Vec2 bar1 = sideBars ? Vec2{area.x - 4, area.height / 2} : Vec2{area.width / 2, area.y - 4};
        const Vec2 bar2 = sideBars ? Vec2{area.x + area.width + 4, area.height / 2}
                                   : Vec2{area.width / 2, area.y + area.height + 4};
        EXPECT_RGB(ScreenPixel(static_cast<int>(bar1.x), static_cast<int>(bar1.y)), 0, 0, 255);
        EXPECT_RGB(ScreenPixel(static_cast<int>(bar2.x), static_cast<int>(bar2.y)), 0, 0, 255);
    }
}

}  // namespace
