#pragma once
// Pointer gestures played into the interface input one event per frame, the way a finger
// makes them: a press, a few moves, a release. Drags that start on the scene scroll the
// camera; taps on buttons go through UiInput::Tap, which needs no frames.
#include "engine/core/math.h"

#include <cstddef>
#include <vector>

namespace warden {

class ScriptedPointer {
public:
    // Queues a press at `from`, `moves` moves evenly to `to` and a release there.
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves);
    // Queues a press and, one frame later, a release at `at` (a tap on the scene).
    void Tap(engine::Vec2 at);
    // Delivers the next queued event; called once per frame.
    void Step();
    // A gesture is queued or under way.
    bool busy() const { return next_ < pending_.size(); }
    // Drops what is queued and lifts a pressed pointer where it is.
    void Cancel();

private:
    struct Event {
        enum Kind { Down, Move, Up } kind;
        engine::Vec2 pos;
    };
    // Played from `next_` on; emptied (keeping its room) once all were delivered.
    std::vector<Event> pending_;
    std::size_t next_ = 0;
    bool down_ = false;
    engine::Vec2 last_{};
};

}  // namespace warden
