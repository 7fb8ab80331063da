#pragma once
// A span from a pointer and a count. libc++ 13 (the browser toolchain's) also reads
// `span(pointer, 0)` as an iterator and end pair, which makes that call ambiguous; a count
// of type size_t is not. On every other library this is the plain constructor.
#include <cstddef>
#include <span>

namespace engine::compat {

template <class T>
constexpr std::span<T> SpanOf(T* data, std::size_t count) noexcept {
    return std::span<T>(data, count);
}

}  // namespace engine::compat
