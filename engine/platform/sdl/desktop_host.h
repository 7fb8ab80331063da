#pragma once
// The desktop host: a resizable, high-DPI aware SDL window (540x960 by default), mouse,
// touch and wheel input, focus and quit events, frames capped at the display's rate.
// The window keeps whatever size the player gives it (portrait, landscape, maximised, full
// screen); the game is drawn whole in the largest centred area of its shape (9:16) with
// bars beside or above and below it, and pointer positions are mapped into that area.
#include "engine/core/math.h"
#include "engine/platform/aspect_fit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class SdlRenderer;

class DesktopHost {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Warden";
        // The game's shape inside the window.
        int aspectW = 9, aspectH = 16;
        // End the run after this much game time (negative: run until the window closes).
        double maxSeconds = -1.0;
        std::int64_t maxFrames = -1;
    };

    // nullptr (with an error line) when no window can be opened.
    static std::unique_ptr<DesktopHost> Create(Options options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Runs frames until the window is closed, quit is requested or a limit is reached.
    // The quit event (Application::NotifyQuit) is sent before it returns.
    void Run();
    // One frame of `seconds` real time: the window's events, then the frame loop. False when
    // the window was closed or quit was requested (hosts that are handed frames one at a time,
    // like the browser's, drive the window through this instead of Run).
    bool Step(float seconds);
    // Writes the last drawn frame.
    bool SaveScreenshot(const std::string& pngFile);

    // Escape key / the platform's back action.
    std::function<void()> onBack;

private:
    // Out of line: the renderer is known only where the host is built.
    explicit DesktopHost(Options options);
    bool PumpEvents();
    // Window coordinates to game pixels (the area the game is drawn in).
    Vec2 ToScreen(float windowX, float windowY) const;

    Options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool quitSent_ = false;
    bool windowOpen_ = true;
};

}  // namespace engine
