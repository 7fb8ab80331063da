#pragma once
// std::bit_cast, or the compiler builtin it is made of where the library lacks it
// (libc++ 13, the browser toolchain's).
#include <bit>
#include <type_traits>

namespace engine::compat {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace engine::compat
