/*
 * Converts floating-point numbers to text and back through snprintf, strtof and strtod, behind the
 * interface of the standard to_chars and from_chars. For writing, Shortest or WithPrecision prints
 * into a local buffer and CopyOut moves the text to the caller's range without a terminator. For
 * reading, MatchNumber first decides how much of the input is a number, and just that part reaches
 * the C function. The entry points in detail choose the float or double instance by the type of
 * their argument.
 */
#include "engine/core/compat/charconv.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace engine::compat {
namespace {

// Long enough for the widest fixed-notation double with every digit after the point.
constexpr int kTextCapacity = 1100;

// Reads in F's own precision. The text 1e-01 gives back 0.1f through strtof, while strtod would
// give the double 0.1, which differs from 0.1f, and Shortest would go on to needless digits.
template <class F>
F ReadBack(const char* text) {
    if constexpr (std::is_same_v<F, float>)
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

to_chars_result CopyOut(char* first, char* last, const char* text, int length) {
    // A negative length is snprintf's failure result; it is reported like a text that does not
    // fit, and nothing is written.
    if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
    std::memcpy(first, text, static_cast<std::size_t>(length));
    return {first + length, std::errc{}};
}

bool Supported(chars_format fmt) {
    return fmt == chars_format::scientific || fmt == chars_format::fixed || fmt == chars_format::general;
}

// printf of one value in the given format; hex is not used by this code.
int Print(char* text, std::size_t size, chars_format fmt, int precision, double value) {
    switch (fmt) {
        case chars_format::scientific:
            return std::snprintf(text, size, "%.*e", precision, value);
        case chars_format::fixed:
            return std::snprintf(text, size, "%.*f", precision, value);
        default:
            return std::snprintf(text, size, "%.*g", precision, value);
    }
}

template <class F>
to_chars_result WithPrecision(char* first, char* last, F value, chars_format fmt, int precision) {
    if (!Supported(fmt) || precision < 0) return {first, std::errc::invalid_argument};
    char text[kTextCapacity];
    const int n = Print(text, sizeof text, fmt, precision, static_cast<double>(value));
    return CopyOut(first, last, text, n);
}

// The fewest significant digits that read back as the same value: the correctly rounded
// text at each digit count, from one up, until it round-trips.
template <class F>
to_chars_result Shortest(char* first, char* last, F value, chars_format fmt) {
    if (!Supported(fmt)) return {first, std::errc::invalid_argument};
    char text[kTextCapacity];
    if (!std::isfinite(value)) {
        const int n = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
        return CopyOut(first, last, text, n);
    }
    // This many digits (9 for float, 17 for double) read back exactly, so the loop stops there
    // without testing that count.
    constexpr int kMaxDigits = std::numeric_limits<F>::max_digits10;
    int digits = 1;
    for (; digits < kMaxDigits; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<F>(text) == value) break;
    }
    // Prints again because a loop that ran out leaves the text with one digit fewer than `digits`.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (fmt == chars_format::scientific) return CopyOut(first, last, text, static_cast<int>(std::strlen(text)));
    if (fmt == chars_format::general) return WithPrecision(first, last, value, fmt, digits);
    // Fixed: the same last digit, counted from the point.
    const char* e = std::strchr(text, 'e');
    const int exponent = e != nullptr ? std::atoi(e + 1) : 0;
    // 1.25e-03 has 3 digits and exponent -3, so 5 decimals give 0.00125; 1.5e+03 gives -2, which
    // is raised to 0 and prints 1500.
    const int decimals = digits - 1 - exponent;
    return WithPrecision(first, last, value, fmt, decimals > 0 ? decimals : 0);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must be lower-case letters, since setting bit 0x20 lowers the input's side only. Input
// that ends before the word does is no match.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
        if (p == last || (*p | 0x20) != *word) return false;
    }
    return true;
}

// Length of the longest prefix of [p, last) that the format accepts as a number, 0 if none;
// `nonZero` tells whether its digits hold anything but zeros.
std::size_t MatchNumber(const char* p, const char* last, chars_format fmt, bool& nonZero) {
    const char* start = p;
    if (p != last && *p == '-') ++p;
    if (StartsWithNoCase(p, last, "inf")) {
        nonZero = true;
        p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
        return static_cast<std::size_t>(p - start);
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last && (IsDigit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
            if (q != last && *q == ')') p = q + 1;
        }
        return static_cast<std::size_t>(p - start);
    }
    int digits = 0;
    for (; p != last && IsDigit(*p); ++p, ++digits) nonZero |= *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && IsDigit(*p); ++p, ++digits) nonZero |= *p != '0';
    }
    // One digit on either side of the point is enough: .5 and 5. pass, a lone point or minus sign
    // does not.
    if (digits == 0) return 0;
    if (fmt != chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        // An exponent mark counts only with a digit behind it. In general format 1e+x matches just
        // the 1; scientific format rejects it.
        if (q != last && IsDigit(*q)) {
            while (q != last && IsDigit(*q)) ++q;
            p = q;
        } else if (fmt == chars_format::scientific) {
            return 0;
        }
    } else if (fmt == chars_format::scientific) {
        return 0;
    }
    return static_cast<std::size_t>(p - start);
}

template <class F>
from_chars_result Read(const char* first, const char* last, F& value, chars_format fmt) {
    if (fmt == chars_format::hex) return {first, std::errc::invalid_argument};
    bool nonZero = false;
    const std::size_t length = MatchNumber(first, last, fmt, nonZero);
    if (length == 0) return {first, std::errc::invalid_argument};
    // The input range need not end in a zero byte, so the matched part is copied for the C
    // functions. This also keeps their wider grammar out: of 0x10 only the 0 was matched.
    const std::string text(first, length);
    // strtod sets errno on a range error but does not clear it, so an old value would be mistaken
    // for one.
    errno = 0;
    F parsed;
    if constexpr (std::is_same_v<F, float>)
        parsed = std::strtof(text.c_str(), nullptr);
    else
        parsed = std::strtod(text.c_str(), nullptr);
    // Infinity spelled out in the input is a valid result; infinity made from digits is an
    // overflow.
    const bool literalInf = (text[0] == '-' ? text[1] : text[0]) == 'i' || (text[0] == '-' ? text[1] : text[0]) == 'I';
    // As a double, 1e400 becomes infinity and 1e-400 becomes zero with nonZero set, so both are
    // refused; 0e-400 is a plain zero and passes.
    if (errno == ERANGE || (std::isinf(parsed) && !literalInf)) {
        // Beyond the range, or a non-zero value that rounds to zero. Values in the subnormal
        // range are still values.
        if (std::isinf(parsed) || (parsed == 0 && nonZero)) return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc{}};
}

}  // namespace

namespace detail {

to_chars_result ToCharsViaC(char* first, char* last, double value, chars_format fmt) {
    return Shortest(first, last, value, fmt);
}
// Stays in float: widened first, 0.1f would come out as 0.10000000149011612.
to_chars_result ToCharsViaC(char* first, char* last, float value, chars_format fmt) {
    return Shortest(first, last, value, fmt);
}
to_chars_result ToCharsViaC(char* first, char* last, double value, chars_format fmt, int precision) {
    return WithPrecision(first, last, value, fmt, precision);
}
to_chars_result ToCharsViaC(char* first, char* last, float value, chars_format fmt, int precision) {
    return WithPrecision(first, last, value, fmt, precision);
}
from_chars_result FromCharsViaC(const char* first, const char* last, double& value, chars_format fmt) {
    return Read(first, last, value, fmt);
}
from_chars_result FromCharsViaC(const char* first, const char* last, float& value, chars_format fmt) {
    return Read(first, last, value, fmt);
}

}  // namespace detail
}  // namespace engine::compat
