#pragma once
#include "engine/core/inline_function.h"
#include "engine/routines/routine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Identifies a started routine or delayed action; 0 is "none".
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    // Runs the routine at once up to its first pause; it then resumes in later ticks.
    RoutineHandle Start(Routine routine);
    // Kept in place: delayed actions are set all through play (a reward after its ad).
    using Action = InlineFunction<void()>;
    // Runs `action` once `seconds` of game time (or real time) have passed.
    RoutineHandle Delay(float seconds, Action action, bool realtime = false);
    // Stops a routine or delayed action; unknown or finished handles are ignored.
    void Stop(RoutineHandle handle);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int Count() const;

    // One frame: resumes every routine whose wait is over and fires due actions.
    void Tick();

private:
    struct Entry {
        std::uint64_t id = 0;
        Routine::Handle routine{};
        Action action;
        double until = 0.0;
        bool realtime = false;
        bool alive = true;
        std::int64_t startFrame = 0;
    };
    static bool Advance(Routine::Handle top);
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool ticking_ = false;
    std::uint64_t runningId_ = 0;
};

}  // namespace engine
