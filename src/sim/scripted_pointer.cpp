/*
 * Queues pointer events and hands them to UiInput one per Step, so a tap takes two steps and a
 * drag of 10 moves twelve.
 */
#include "sim/scripted_pointer.h"

#include "engine/ui/ui_input.h"

namespace warden {

void ScriptedPointer::Drag(engine::Vec2 from, engine::Vec2 to, int moves) {
    if (moves < 1) moves = 1;
    pending_.push_back({Event::Down, from});
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        pending_.push_back({Event::Move, from + (to - from) * t});
    }
    pending_.push_back({Event::Up, to});
}

void ScriptedPointer::Tap(engine::Vec2 at) {
    pending_.push_back({Event::Down, at});
    pending_.push_back({Event::Up, at});
}

void ScriptedPointer::Step() {
    if (!busy()) return;
    // Copied, because the clear below would leave a reference dangling. Emptying the queue before
    // dispatch also means events queued by a handler start a fresh list.
    const Event e = pending_[next_++];
    if (next_ == pending_.size()) {
        pending_.clear();
        next_ = 0;
    }
    engine::UiInput& in = engine::UiInput::Instance();
    last_ = e.pos;
    switch (e.kind) {
        case Event::Down:
            in.PointerDown(e.pos);
            down_ = true;
            break;
        case Event::Move: in.PointerMove(e.pos); break;
        case Event::Up:
            in.PointerUp(e.pos);
            down_ = false;
            break;
    }
}

void ScriptedPointer::Cancel() {
    pending_.clear();
    next_ = 0;
    // A press already delivered is released where the pointer last was, so the UI is not left
    // holding it.
    if (down_) engine::UiInput::Instance().PointerUp(last_);
    down_ = false;
}

}  // namespace warden
