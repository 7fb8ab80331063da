#pragma once
// One frame of the engine, in the order every host runs it:
// input -> trigger reports -> navigation step -> Update -> routines -> tweens -> LateUpdate -> render ->
// prefs commit (then destroyed objects are freed).
#include "engine/routines/routine_runner.h"

#include <functional>

namespace engine {

// The routine runner ticked by the frame loop after Update.
RoutineRunner& MainRoutines();

struct FrameHooks {
    std::function<void()> input;           // deliver queued pointer and window events
    std::function<void()> triggers;        // after the physics world's trigger reports
    std::function<void()> render;          // draw (hosts that draw this frame)
    std::function<void()> commit;          // persist the frame's saved values
};

class FrameLoop {
public:
    static FrameHooks& Hooks();
    // Runs one frame of `unscaledDelta` real seconds.
    static void RunFrame(float unscaledDelta);
};

}  // namespace engine
