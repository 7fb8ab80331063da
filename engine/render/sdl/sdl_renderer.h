#pragma once
// The SDL renderer: draws the scene, the world-space canvases, then the screen-space
// canvases by sorting order, on a window or on an offscreen surface (which needs no
// display: it works with SDL_VIDEODRIVER=dummy or with no video driver at all).
#include "engine/render/game_area.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

#include <SDL.h>

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class ParticleSystem;

namespace sdl {
class Painter;
}

class SdlRenderer final : public Renderer {
public:
    // Accelerated with vsync when the platform offers it, else software. nullptr (logged)
    // when no renderer can be made.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    // A software renderer drawing into a w x h surface.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render() override;
    bool SavePng(const std::string& file) override;
    Vec2 OutputSize() const override;

    // Frame background when there is no camera (a camera's own background wins).
    void SetClearColor(Color c) { clearColor_ = c; }
    // The shape the game keeps inside the output: the frame is drawn in the largest
    // centred rectangle of that shape and the rest shows bars (0: the whole output).
    void SetGameAspect(int w, int h) {
        aspectW_ = w;
        aspectH_ = h;
    }
    void SetBarColor(Color c) { barColor_ = c; }
    // Where the game is drawn on the output now, in output pixels.
    GameArea gameArea() const { return GameArea::Fit(OutputSize(), aspectW_, aspectH_); }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    bool software() const { return software_; }
    long long frames() const { return frames_; }
    // Entries in the text-label cache (bounded).
    size_t cachedTexts() const;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface);
    void DrawFrame();
    void OpenFontsOnce();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // offscreen target
    bool software_ = false;
    bool fontsTried_ = false;
    std::unique_ptr<sdl::Painter> painter_;
    Color clearColor_{0.09f, 0.10f, 0.13f, 1.f};
    Color barColor_{0.f, 0.f, 0.f, 1.f};
    int aspectW_ = 0, aspectH_ = 0;
    long long frames_ = 0;
    // Reused every frame.
    std::vector<SceneDrawItem> items_;
    std::vector<Canvas*> canvases_;
    std::vector<const ParticleSystem*> particles_;
};

}  // namespace engine
