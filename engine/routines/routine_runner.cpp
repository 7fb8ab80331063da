/*
 * Drives routines and delayed actions from one list of entries, advanced once per frame by Tick.
 * Start and Delay append entries, also while Tick is running, and Stop and StopAll mark them dead.
 * During a tick nothing is erased, so indices stay valid; Compact removes dead entries afterwards.
 * runningId_ names the routine being resumed, whose frame must not be destroyed until it has
 * paused.
 */
#include "engine/routines/routine_runner.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace engine {

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    h.resume();
    // A routine that finishes without pausing never becomes an entry, and its caller gets the
    // empty handle.
    if (h.promise().done) {
        Routine::DestroyChain(h);
        return {};
    }
    Entry e;
    e.id = nextId_++;
    e.routine = h;
    e.startFrame = Time::frameCount();
    entries_.push_back(std::move(e));
    return {entries_.back().id};
}

RoutineHandle RoutineRunner::Delay(float seconds, Action action, bool realtime) {
    Entry e;
    e.id = nextId_++;
    e.action = std::move(action);
    e.realtime = realtime;
    e.until = (realtime ? Time::unscaledTime() : Time::time()) + static_cast<double>(seconds);
    // Tick skips entries from the current frame, so even a delay of 0 seconds fires in a later
    // frame at the earliest.
    e.startFrame = Time::frameCount();
    entries_.push_back(std::move(e));
    return {entries_.back().id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e.id != handle.id || !e.alive) continue;
        e.alive = false;
        // A routine that stops itself is freed by Tick once it has paused.
        if (e.routine && e.id != runningId_) {
            Routine::DestroyChain(e.routine);
            e.routine = {};
        }
        if (e.id != runningId_) e.action = nullptr;
    }
    if (!ticking_) Compact();
}

void RoutineRunner::StopAll() {
    for (auto& e : entries_) {
        if (e.routine && e.id != runningId_) {
            Routine::DestroyChain(e.routine);
            e.routine = {};
        }
        e.alive = false;
    }
    if (!ticking_) entries_.clear();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.alive && e.id == handle.id; });
}

int RoutineRunner::Count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.alive; }));
}

// Resumes the innermost waiting routine of a chain if its wait is over; finished children
// hand control back to their parents within the same frame. True when the chain is done.
bool RoutineRunner::Advance(Routine::Handle top) {
    Routine::Handle leaf = top;
    while (leaf.promise().child) leaf = leaf.promise().child;
    for (;;) {
        auto& p = leaf.promise();
        bool ready = false;
        switch (p.wait) {
            case Routine::WaitKind::None:
            case Routine::WaitKind::Frame: ready = true; break;
            case Routine::WaitKind::Seconds: ready = Time::time() >= p.until; break;
            case Routine::WaitKind::RealSeconds: ready = Time::unscaledTime() >= p.until; break;
            case Routine::WaitKind::Child: ready = !p.child || p.child.promise().done; break;
        }
        if (!ready) return false;
        // Cleared before resuming, because the routine records its next wait and child while it
        // runs.
        p.wait = Routine::WaitKind::None;
        p.child = {};
        leaf.resume();
        if (!leaf.promise().done) {
            // It may have started a new child and be waiting on it; that child runs next frame.
            return false;
        }
        Routine::Handle parent = leaf.promise().parent;
        // The top frame is left for Tick to destroy; only finished children are freed in this
        // loop.
        if (!parent) return true;  // the top routine finished
        leaf.destroy();
        parent.promise().child = {};
        leaf = parent;  // the parent's wait on the child is over: resume it now
    }
}

void RoutineRunner::Tick() {
    ticking_ = true;
    const std::int64_t frame = Time::frameCount();
    // Indexed, with the size read again each time, because a resumed routine or an action may
    // append entries and make the vector reallocate.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].alive || entries_[i].startFrame == frame) continue;
        if (entries_[i].routine) {
            Routine::Handle h = entries_[i].routine;
            runningId_ = entries_[i].id;
            const bool finished = Advance(h);
            runningId_ = 0;
            // The second condition covers a routine that was stopped during its own resume: Stop
            // left its frame alone, so it is freed here, together with any child it was waiting
            // on.
            if (finished || !entries_[i].alive) {
                entries_[i].alive = false;
                entries_[i].routine = {};
                Routine::DestroyChain(h);
            }
        } else {
            const double now = entries_[i].realtime ? Time::unscaledTime() : Time::time();
            if (now >= entries_[i].until) {
                entries_[i].alive = false;
                // Moved out before the call, since the action may add entries and relocate this
                // one. The entry is already dead by then, so IsRunning reports false inside the
                // action.
                Action action = std::move(entries_[i].action);
                entries_[i].action = nullptr;
                if (action) action();
            }
        }
    }
    ticking_ = false;
    Compact();
}

void RoutineRunner::Compact() {
    // A dead entry that still holds a routine is kept, so its frame is not lost.
    std::erase_if(entries_, [](const Entry& e) { return !e.alive && !e.routine; });
}

}  // namespace engine
