/*
 * Runs the game in an SDL window by plugging drawing and event handling into the shared FrameLoop
 * hooks. Create opens the window, then the renderer, and installs hooks that hold raw pointers to
 * the renderer and the host, so both must outlive the frames run with them; the destructor clears
 * the hooks. Run paces the frames and hands each one to Step, which runs FrameLoop. The input hook
 * drains SDL's queue into UiInput and records a closed window in windowOpen_, which ends the run
 * just as a quit request does.
 */
#include "engine/platform/sdl/desktop_host.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/sdl/sdl_renderer.h"
#include "engine/ui/ui_input.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {
// Small enough for any shape a player may want, large enough to stay legible.
constexpr int kMinWidth = 200;
constexpr int kMinHeight = 300;
}  // namespace

DesktopHost::DesktopHost(Options options) : options_(std::move(options)) {}

std::unique_ptr<DesktopHost> DesktopHost::Create(Options options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    // From here on an early return destroys the host, and its destructor gives back the SDL
    // subsystems and the window, if one was opened.
    std::unique_ptr<DesktopHost> host(new DesktopHost(std::move(options)));
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // A first window taller or wider than the display shrinks to it, keeping its shape.
    WindowSize size{host->options_.width, host->options_.height};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Leaves a margin of about 5 percent, rounded down: a usable height of 728 gives a limit
        // of 691, so the default height of 960 has to shrink. When the bounds can't be read, the
        // requested size stands.
        const WindowSize limit{usable.w * 95 / 100, usable.h * 95 / 100};
        size = FitAspect(size, size, size.width, size.height, limit, {kMinWidth, kMinHeight});
    }
    host->window_ = SDL_CreateWindow(host->options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!host->window_) {
        Log::Error(std::string("window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(host->window_, kMinWidth, kMinHeight);
    host->renderer_ = SdlRenderer::ForWindow(host->window_);
    if (!host->renderer_) {
        Log::Error("no renderer for the window");
        return nullptr;
    }
    host->renderer_->SetGameAspect(host->options_.aspectW, host->options_.aspectH);
    Application::keepScreenOn = [](bool on) {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    };
    Application::openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
    // A desktop window can be closed from the game; there is no vibrator to drive.
    Application::quitAvailable = true;
    SdlRenderer* r = host->renderer_.get();
    FrameLoop::Hooks().render = [r] { r->Render(); };
    DesktopHost* self = host.get();
    // The hook passes the result on through windowOpen_, which Step reads once the frame is over.
    FrameLoop::Hooks().input = [self] {
        if (!self->PumpEvents()) self->windowOpen_ = false;
    };
    return host;
}

DesktopHost::~DesktopHost() {
    Application::quitAvailable = false;
    FrameLoop::Hooks().input = nullptr;
    FrameLoop::Hooks().render = nullptr;
    // The renderer draws into the window, so it has to go first.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 DesktopHost::ToScreen(float windowX, float windowY) const {
    // Window coordinates to renderer pixels (they differ on high-DPI displays), then into
    // the game's area.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 out = renderer_->OutputSize();
    // In a 540 wide window with 1080 pixels of output, x = 270 becomes 540. The max keeps a zero
    // window size from dividing by zero.
    const Vec2 px{windowX * out.x / static_cast<float>(std::max(ww, 1)), windowY * out.y / static_cast<float>(std::max(wh, 1))};
    return renderer_->gameArea().ToGame(px);
}

bool DesktopHost::PumpEvents() {
    UiInput& in = UiInput::Instance();
    in.SetScreenSize(renderer_->gameArea().size());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // Events queued behind the quit stay unread.
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::NotifyFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::NotifyFocus(false);
                // Updated here as well as before the loop, so that later events in the same queue
                // meet the new size.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.SetScreenSize(renderer_->gameArea().size());
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) in.PointerDown(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) in.PointerUp(ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                in.PointerMove(ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: {
                // Only the scroll amount is taken from the event; the position is the mouse's
                // current one.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                in.Wheel(ToScreen(static_cast<float>(mx), static_cast<float>(my)), static_cast<float>(e.wheel.y));
                break;
            }
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    if (onBack) onBack();
                break;
            default: break;
        }
    }
    return true;
}

void DesktopHost::Run() {
    SDL_DisplayMode mode{};
    int refresh = 60;
    // A refresh rate of 0 means SDL doesn't know it, and 60 stays in force.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
        refresh = mode.refresh_rate;
    const double frameBudget = 1.0 / refresh;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::int64_t frames = 0;
    while (windowOpen_ && !Application::quitRequested()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // Long stalls (a dragged window, a debugger) count as one slow frame, not a jump.
        const float dt = static_cast<float>(std::min(0.25, static_cast<double>(now - last) / freq));
        last = now;
        if (!Step(dt)) break;
        ++frames;
        // Both limits are tested after the frame, so a limit of 0 still runs one.
        if (options_.maxFrames >= 0 && frames >= options_.maxFrames) break;
        if (options_.maxSeconds >= 0 && Time::time() >= options_.maxSeconds) break;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // At 60 Hz the budget is about 16.67 ms: a frame that took 5 ms waits 11, as the cast
        // drops the fraction.
        if (spent < frameBudget) SDL_Delay(static_cast<Uint32>((frameBudget - spent) * 1000.0));
    }
    // Sent once even if Run is called again. Step doesn't send it, so whoever drives Step directly
    // has to.
    if (!quitSent_) {
        quitSent_ = true;
        Application::NotifyQuit();
    }
}

bool DesktopHost::Step(float seconds) {
    if (!windowOpen_ || Application::quitRequested()) return false;
    FrameLoop::RunFrame(seconds);
    // Tested again because the frame itself may have closed the window or asked to quit.
    return windowOpen_ && !Application::quitRequested();
}

bool DesktopHost::SaveScreenshot(const std::string& pngFile) { return renderer_->SavePng(pngFile); }

}  // namespace engine
