#pragma once
// std::to_chars / std::from_chars under one name, with the floating-point overloads that
// older libraries lack: libc++ before 14 writes no floats, and libc++ before 20 reads none.
// Where the library has them these are plain using-declarations; elsewhere the floats go
// through the C library (snprintf and strtod, which round exactly), see charconv.cpp.
#include <charconv>
#include <system_error>
#include <type_traits>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define WARDEN_COMPAT_FLOAT_TO_CHARS 1
#endif
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 200000
#define WARDEN_COMPAT_FLOAT_FROM_CHARS 1
#endif

namespace engine::compat {

using std::chars_format;
using std::from_chars;
using std::from_chars_result;
using std::to_chars;
using std::to_chars_result;

// The C-library versions of the floating-point overloads, built everywhere so that they can
// be checked against the standard library where it has its own.
namespace detail {
to_chars_result ToCharsViaC(char* first, char* last, double value, chars_format fmt);
to_chars_result ToCharsViaC(char* first, char* last, float value, chars_format fmt);
to_chars_result ToCharsViaC(char* first, char* last, double value, chars_format fmt, int precision);
to_chars_result ToCharsViaC(char* first, char* last, float value, chars_format fmt, int precision);
from_chars_result FromCharsViaC(const char* first, const char* last, double& value, chars_format fmt);
from_chars_result FromCharsViaC(const char* first, const char* last, float& value, chars_format fmt);
}  // namespace detail

#if defined(WARDEN_COMPAT_FLOAT_TO_CHARS)
// Shortest text that reads back as the same value.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
    return detail::ToCharsViaC(first, last, value, fmt);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
    return detail::ToCharsViaC(first, last, value, fmt);
}
// A given number of digits (after the point, or significant for general).
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    return detail::ToCharsViaC(first, last, value, fmt, precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return detail::ToCharsViaC(first, last, value, fmt, precision);
}
#endif

#if defined(WARDEN_COMPAT_FLOAT_FROM_CHARS)
// The standard's pattern: no leading blanks or '+', no hex; a value beyond the range, or a
// non-zero one too small for it, gives result_out_of_range and leaves `value` untouched.
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
    return detail::FromCharsViaC(first, last, value, fmt);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
    return detail::FromCharsViaC(first, last, value, fmt);
}
#endif

}  // namespace engine::compat
