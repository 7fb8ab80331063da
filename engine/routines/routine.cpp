/*
 * Implements how a routine pauses, nests and is freed. Each co_await records in the promise what
 * the routine waits for, and RoutineRunner::Advance later reads that to decide when to resume it.
 * Parent and child links join nested routines into a chain.
 */
#include "engine/routines/routine.h"

#include "engine/core/block_pool.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t bytes) { return SharedBlockPool().Allocate(bytes); }

void Routine::promise_type::operator delete(void* frame, std::size_t bytes) noexcept {
    SharedBlockPool().Deallocate(frame, bytes);
}

// Logging here keeps the exception from leaving resume() and reaching the runner. A failed child
// counts as finished, so its parent carries on.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    done = true;
}

engine::compat::coro::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::Seconds;
    until = Time::time() + static_cast<double>(w.seconds);
    return {};
}

engine::compat::coro::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealSeconds;
    until = Time::unscaledTime() + static_cast<double>(w.seconds);
    return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
    // Release takes ownership, so the destructor of the awaited temporary does not free the
    // running frame.
    Handle h = r.Release();
    if (!h) return {};
    h.promise().parent = Handle::from_promise(*this);
    h.resume();  // run the child up to its first pause
    if (h.promise().done) {
        h.destroy();
        return {};
    }
    child = h;
    wait = WaitKind::Child;
    return {h};
}

void Routine::DestroyChain(Handle h) {
    while (h) {
        // The link lives in the frame, so it is read before the frame is destroyed.
        Handle next = h.promise().child;
        h.destroy();
        h = next;
    }
}

}  // namespace engine
