#pragma once
// The host without a window: fixed time steps, scripted pointer input, a wall clock that
// advances with game time (so an hour of play runs in seconds and wall-clock countdowns
// keep pace), and drawing only of the frames it is asked to capture.
#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/render/game_area.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

namespace engine {

class Renderer;

class HeadlessHost {
public:
    struct Options {
        float step = 1.f / 60.f;
        // The size of the (imagined) window; the game runs in the centred area of the
        // shape aspectW:aspectH inside it (0: the whole window), as in a real window.
        Vec2 screenSize{540.f, 960.f};
        int aspectW = 9, aspectH = 16;
        // Start of the simulated wall clock; 0 takes the real time at construction, cut to a
        // whole second so that whole-second time stamps fall on the same frames in every run.
        UtcMicros wallStart = 0;
    };

    HeadlessHost();
    explicit HeadlessHost(Options options);
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    // The renderer used for captured frames (optional; not owned).
    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }

    // Runs one frame.
    void Step();
    void RunFrames(std::int64_t frames);
    // Runs frames until `seconds` of game time have passed since this call, or quit is requested.
    void RunSeconds(double seconds);
    // Runs until `done` returns true (checked after every frame), quit is requested, or
    // `maxFrames` frames have run. Returns true when `done` was reached.
    bool RunUntil(const std::function<bool()>& done, std::int64_t maxFrames);

    // Scripted pointer input in window pixels, delivered at the start of the next frame, one
    // event per frame (mapped into the game area as a real window's input is).
    void QueueTap(Vec2 px);
    void QueueDrag(Vec2 from, Vec2 to, int frames);

    // Draws the next frame (or now, when no frame is pending) and writes it as a PNG.
    bool Capture(const std::string& pngFile);

    // Application events, as a real platform would send them.
    void SendFocus(bool hasFocus);
    void SendQuit();

    // Where the game sits in the window.
    const GameArea& gameArea() const { return area_; }
    ManualWallClock& wallClock() { return wall_; }
    std::int64_t framesRun() const { return frames_; }

private:
    struct PointerEvent {
        enum Kind { Down, Move, Up } kind;
        Vec2 pos;
    };
    void DeliverInput();

    Options options_;
    GameArea area_;
    ManualWallClock wall_;
    Renderer* renderer_ = nullptr;
    std::deque<PointerEvent> pending_;
    std::int64_t frames_ = 0;
};

}  // namespace engine
