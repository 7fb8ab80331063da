/*
 * Runs one frame as a fixed sequence over process-wide singletons, calling the host's hooks only
 * where they are set.
 */
#include "engine/platform/frame_loop.h"

#include "engine/core/clock.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace engine {

RoutineRunner& MainRoutines() {
    static RoutineRunner runner;
    return runner;
}

FrameHooks& FrameLoop::Hooks() {
    static FrameHooks hooks;
    return hooks;
}

void FrameLoop::RunFrame(float unscaledDelta) {
    // Time comes first, because the navigation and tween steps below read the deltas of this
    // frame.
    Time::BeginFrame(unscaledDelta);
    FrameHooks& h = Hooks();
    if (h.input) h.input();
    PhysicsWorld::Instance().ReportTriggers();
    if (h.triggers) h.triggers();
    NavWorld::Instance().Step(Time::deltaTime());
    // Held to the end of the frame, so LateUpdate and the flush act on the same scene as Update.
    Scene& scene = Scene::Current();
    scene.Update();
    MainRoutines().Tick();
    TweenRunner::Instance().Tick(Time::deltaTime(), Time::unscaledDeltaTime());
    scene.LateUpdate();
    if (h.render) h.render();
    if (h.commit) h.commit();
    scene.FlushDestroyed();
}

}  // namespace engine
