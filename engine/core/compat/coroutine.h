#pragma once
// The coroutine library types under one name. The browser toolchain's libc++ 13 has them
// only in <experimental/coroutine>; every newer library has <coroutine>.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::compat::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::compat::coro
#else
#include <experimental/coroutine>
namespace engine::compat::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::compat::coro
#endif
