#pragma once
// The routine host of the game: delayed routines and actions measured in game time, for
// plain objects (views, proxies, managers) that have no runner of their own. It lives on
// the start-up object and runs its routines on the frame loop's runner (after Update).
#include "engine/platform/frame_loop.h"
#include "engine/routines/routine_runner.h"
#include "framework/singleton.h"

namespace warden {

class CoDelegator : public SingletonBehavior<CoDelegator> {
public:
    engine::RoutineHandle Coroutine(engine::Routine routine) { return runner().Start(std::move(routine)); }
    engine::RoutineHandle Delay(float seconds, engine::RoutineRunner::Action action) {
        return runner().Delay(seconds, std::move(action));
    }
    void StopCoroutineEx(engine::RoutineHandle handle) { runner().Stop(handle); }
    bool IsRunning(engine::RoutineHandle handle) const { return runner().IsRunning(handle); }

    static engine::RoutineRunner& runner() { return engine::MainRoutines(); }

    // A torn-down game leaves no routine behind.
    void OnDestroy() override {
        runner().StopAll();
        SingletonBehavior<CoDelegator>::OnDestroy();
    }
};

}  // namespace warden
