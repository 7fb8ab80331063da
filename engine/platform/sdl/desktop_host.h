#pragma once
// The desktop host: a resizable, high-DPI aware SDL window (540x960 by default), mouse,
// touch and wheel input, focus and quit events, frames capped at the display's rate.
// A resized window is brought back to the 9:16 portrait shape (the side the player dragged
// is kept); maximised and full-screen windows keep the display's shape, and the canvas
// shows more of itself along the longer side.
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
    // Writes the last drawn frame.
    bool SaveScreenshot(const std::string& pngFile);

    // Escape key / the platform's back action.
    std::function<void()> onBack;

private:
    explicit DesktopHost(Options options) : options_(std::move(options)) {}
    bool PumpEvents();
    Vec2 ToScreen(float windowX, float windowY) const;
    // After a resize: back to the portrait shape, unless maximised or full screen.
    void KeepAspect(int width, int height);

    Options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool quitSent_ = false;
    WindowSize lastSize_{};
    // A size correction was requested and its resize event has not come back yet.
    bool correcting_ = false;
};

}  // namespace engine
