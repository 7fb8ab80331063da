/*
 * Drives the engine by fixed steps: each one advances the host's own wall clock and runs a frame
 * with the same delta, however long the frame really takes. Queued pointer events reach the
 * interface through the frame loop's input hook. The host installs itself in global hooks and its
 * destructor clears them, so two hosts must not overlap.
 */
#include "engine/platform/headless_host.h"

#include "engine/platform/application.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_input.h"

namespace engine {

HeadlessHost::HeadlessHost() : HeadlessHost(Options{}) {}

HeadlessHost::HeadlessHost(Options options)
    : options_(options), area_(GameArea::Fit(options.screenSize, options.aspectW, options.aspectH)) {
    constexpr UtcMicros kSecond = 1'000'000;
    // A start of 0 means the present time cut to a whole second: 5,300,000 microseconds become
    // 5,000,000.
    wall_.Set(options_.wallStart != 0 ? options_.wallStart : SystemWallClock().NowUtc() / kSecond * kSecond);
    Clock::SetWall(&wall_);
    UiInput::Instance().SetScreenSize(area_.size());
    FrameLoop::Hooks().input = [this] { DeliverInput(); };
    // A process on a desktop: ending the run is the host's to do.
    Application::quitAvailable = true;
}

HeadlessHost::~HeadlessHost() {
    Application::quitAvailable = false;
    FrameLoop::Hooks().input = nullptr;
    FrameLoop::Hooks().render = nullptr;
    // The clock holds a pointer to this host's member, so it must let go before the member dies.
    Clock::SetWall(nullptr);
}

void HeadlessHost::DeliverInput() {
    if (pending_.empty()) return;
    // One event a frame, so a tap's press and release fall in different frames and need two steps.
    const PointerEvent e = pending_.front();
    pending_.pop_front();
    UiInput& in = UiInput::Instance();
    const Vec2 at = area_.ToGame(e.pos);
    switch (e.kind) {
        case PointerEvent::Down: in.PointerDown(at); break;
        case PointerEvent::Move: in.PointerMove(at); break;
        case PointerEvent::Up: in.PointerUp(at); break;
    }
}

void HeadlessHost::Step() {
    wall_.AdvanceSeconds(options_.step);
    FrameLoop::RunFrame(options_.step);
    ++frames_;
}

void HeadlessHost::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames && !Application::quitRequested(); ++i) Step();
}

void HeadlessHost::RunSeconds(double seconds) {
    // Whichever clock gets there first ends the run: at time scale 2, ten seconds take five real
    // ones.
    const double end = Time::time() + seconds;
    // A time scale of 0 would never reach the end: count real seconds as well.
    const double realEnd = Time::unscaledTime() + seconds;
    while (Time::time() + 1e-9 < end && Time::unscaledTime() + 1e-9 < realEnd && !Application::quitRequested()) Step();
}

// The condition is asked only after a frame, so one already true still costs a step.
bool HeadlessHost::RunUntil(const std::function<bool()>& done, std::int64_t maxFrames) {
    for (std::int64_t i = 0; i < maxFrames && !Application::quitRequested(); ++i) {
        Step();
        if (done()) return true;
    }
    return false;
}

void HeadlessHost::QueueTap(Vec2 px) {
    pending_.push_back({PointerEvent::Down, px});
    pending_.push_back({PointerEvent::Up, px});
}

void HeadlessHost::QueueDrag(Vec2 from, Vec2 to, int frames) {
    if (frames < 1) frames = 1;
    pending_.push_back({PointerEvent::Down, from});
    for (int i = 1; i <= frames; ++i) {
        // Ends at exactly 1, so the last move lands on the target: 4 frames give 0.25, 0.5, 0.75,
        // 1. With press and release the drag takes 6 steps.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        pending_.push_back({PointerEvent::Move, from + (to - from) * t});
    }
    pending_.push_back({PointerEvent::Up, to});
}

bool HeadlessHost::Capture(const std::string& pngFile) {
    if (!renderer_) return false;
    renderer_->Render();
    return renderer_->SavePng(pngFile);
}

void HeadlessHost::SendFocus(bool hasFocus) { Application::NotifyFocus(hasFocus); }
void HeadlessHost::SendQuit() { Application::NotifyQuit(); }

}  // namespace engine
