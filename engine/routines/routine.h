#pragma once
// Routines: functions that pause between frames (C++ coroutines), and delayed actions,
// run by a RoutineRunner once per frame after Update.
//
//   engine::Routine Blink(GameObject* go) {
//       co_await engine::WaitForSeconds{0.5f};   // game time
//       go->SetActive(false);
//       co_await engine::NextFrame{};
//       co_await OtherRoutine();                 // nested: waits until it has finished
//   }
#include "engine/core/compat/coroutine.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.f;
};

class Routine {
public:
    struct promise_type;
    using Handle = engine::compat::coro::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, RealSeconds, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        Handle child{};
        Handle parent{};
        bool done = false;

        // Frames come from the shared block pool: routines started every frame (a figure's
        // one-frame wait before it walks) then reuse the frames of finished ones.
        static void* operator new(std::size_t bytes);
        static void operator delete(void* frame, std::size_t bytes) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        engine::compat::coro::suspend_always initial_suspend() noexcept { return {}; }
        engine::compat::coro::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        engine::compat::coro::suspend_always await_transform(NextFrame) {
            wait = WaitKind::Frame;
            return {};
        }
        engine::compat::coro::suspend_always await_transform(WaitForSeconds w);
        engine::compat::coro::suspend_always await_transform(WaitForSecondsRealtime w);
        // Nested routine: it starts at once; this one resumes when it has finished.
        struct ChildAwaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.promise().done; }
            void await_suspend(engine::compat::coro::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Routine&& r);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Frees a coroutine frame and every nested child still held by it.
    static void DestroyChain(Handle h);

private:
    void Reset() {
        if (handle_) DestroyChain(handle_);
        handle_ = {};
    }
    Handle handle_{};
};

}  // namespace engine
