/*
 * Draws the main camera's scene, its particles and the canvases into one frame, on a window or on
 * an offscreen surface. The factories start the text and PNG libraries and create the SDL renderer
 * before the private constructor runs, so an instance has a renderer from the start. DrawFrame
 * then clears, paints back to front through one shared painter and flushes, while Render adds the
 * presenting and the frame count. Screenshots take the same path: offscreen the surface itself is
 * saved, on a window the frame is drawn again and read back.
 */
#include "engine/render/sdl/sdl_renderer.h"

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/sdl/painter.h"
#include "engine/render/sdl/scene_painter.h"
#include "engine/render/sdl/ui_painter.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {
namespace {

// Both factories call this before creating anything, so a failure here leaves nothing to release.
// TTF_Init is skipped when the library is already running, because each call would add to its use
// count.
bool InitLibraries() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text rendering could not start: ") + TTF_GetError());
        return false;
    }
    // IMG_Init returns the set of formats now ready, not an error code, so the PNG bit itself is
    // tested.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        Log::Error(std::string("PNG support could not start: ") + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    if (!window) {
        Log::Error("renderer needs a window");
        return nullptr;
    }
    if (!InitLibraries()) return nullptr;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique, hence the plain new.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, window, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("offscreen renderer needs a positive size");
        return nullptr;
    }
    if (!InitLibraries()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The software renderer draws straight into the surface's pixels, so the surface has to
    // outlive it. Ownership of both passes to the object on success; on failure the surface is
    // freed here.
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        Log::Error(std::string("offscreen renderer could not be created: ") + SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, surface));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface)
    : renderer_(renderer), window_(window), surface_(surface), painter_(std::make_unique<sdl::Painter>(renderer, surface)) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    items_.reserve(512);
    canvases_.reserve(16);
    particles_.reserve(32);
}

// The window is only borrowed and stays open. The surface goes last because the renderer draws
// into it.
SdlRenderer::~SdlRenderer() {
    painter_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

size_t SdlRenderer::cachedTexts() const {
    return painter_->texts().size();
}

void SdlRenderer::OpenFontsOnce() {
    if (fontsTried_) return;
    // Set before the lookup, so missing fonts are searched for and logged once rather than on each
    // frame.
    fontsTried_ = true;
    const auto regular = AssetStore::Instance().ResolveFont("fonts/DejaVuSans");
    const auto bold = AssetStore::Instance().ResolveFont("fonts/DejaVuSans-Bold");
    if (!regular || !bold) {
        Log::Error("fonts fonts/DejaVuSans.ttf and fonts/DejaVuSans-Bold.ttf not found; text is not drawn");
        return;
    }
    painter_->texts().OpenFonts(*regular, *bold);
}

void SdlRenderer::DrawFrame() {
    OpenFontsOnce();
    const GameArea area = gameArea();
    const Vec2 screen = area.size();
    const Vec2 output = OutputSize();
    // With a 16:9 shape on a 1920x1200 output the area is 1920x1080, so 1080 < 1200 and bars are
    // needed.
    const bool letterboxed = area.width < output.x || area.height < output.y;
    painter_->BeginFrame();
    const Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : clearColor_;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderSetViewport(renderer_, nullptr);
    // The clear covers the whole output whatever the viewport is. With bars it therefore lays down
    // the bar colour, and the background is filled in afterwards inside the viewport.
    const Color first = letterboxed ? barColor_ : bg;
    SDL_SetRenderDrawColor(renderer_, sdl::ToByte(first.r), sdl::ToByte(first.g), sdl::ToByte(first.b), 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect viewport{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                            static_cast<int>(area.height)};
    if (letterboxed) {
        // Everything below draws in the game's own pixels, offset into the area and clipped to it.
        SDL_RenderSetViewport(renderer_, &viewport);
        SDL_SetRenderDrawColor(renderer_, sdl::ToByte(bg.r), sdl::ToByte(bg.g), sdl::ToByte(bg.b), 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    // An empty rectangle tells the painter that the game covers the whole output.
    painter_->SetViewport(letterboxed ? viewport : SDL_Rect{0, 0, 0, 0});

    if (camera) {
        SceneGraphic::CollectInDrawOrder(items_);
        sdl::PaintScene(*painter_, *camera, screen, items_);
        sdl::CollectParticleSystems(particles_);
        sdl::PaintParticles(*painter_, *camera, screen, particles_);
    }
    // World-space canvases come first in this order, then the screen-space layers.
    Canvas::CollectInDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) {
        CanvasFrame frame;
        if (!UiLayout::FrameFor(*canvas, screen, frame)) continue;
        sdl::UiPainter ui(*painter_, frame, screen);
        WalkCanvas(*canvas, frame, ui);
    }
    // A clip left by the last canvas would otherwise carry over into whatever is drawn next.
    painter_->SetClip(nullptr);
    // Read-backs (screenshots) take the whole output.
    if (letterboxed) SDL_RenderSetViewport(renderer_, nullptr);
    // SDL queues draw commands. Without the flush an offscreen surface, which is never presented,
    // could still lack the frame when it is saved.
    SDL_RenderFlush(renderer_);
}

void SdlRenderer::Render() {
    DrawFrame();
    if (window_) SDL_RenderPresent(renderer_);
    ++frames_;
}

bool SdlRenderer::SavePng(const std::string& file) {
    if (surface_) {
        // Before the first Render the surface holds no frame yet, so one is drawn to give the file
        // a picture.
        if (frames_ == 0) Render();
        if (IMG_SavePNG(surface_, file.c_str()) != 0) {
            Log::Error("screenshot " + file + " could not be written: " + IMG_GetError());
            return false;
        }
        return true;
    }
    // A presented window frame cannot be read back reliably: draw it again and read that.
    DrawFrame();
    const Vec2 size = OutputSize();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    bool ok =
        shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, file.c_str()) == 0;
    if (!ok) Log::Error("screenshot " + file + " could not be written: " + SDL_GetError());
    if (shot) SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
