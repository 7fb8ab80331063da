/*
 * Turns number text into a double in two passes. ParseInvariant first walks the trimmed text by
 * hand to enforce the accepted grammar and estimate the magnitude, then from_chars computes the
 * value. It hands back a reason instead of logging; TryDoubleParse adds the text to that reason,
 * logs it and zeroes the result.
 */
#include "framework/util_parse.h"

#include <string>
#include <system_error>

#include "engine/core/compat/charconv.h"
#include "engine/core/log.h"

namespace warden::util {
namespace {

constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kOutOfRange = "Value was either too large or too small for a Double.";

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Returns nullptr and sets `out` on success, else the reason of the failure.
const char* ParseInvariant(std::string_view s, double& out) {
    std::size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    s = s.substr(b, e - b);

    bool negative = false;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // Conversion starts after the sign, because from_chars rejects a leading '+'; the minus is
    // applied at the end.
    const std::size_t body = i;

    // Decimal order of the first non-zero digit, to tell overflow from underflow.
    long long order = 0;
    bool seenNonZero = false;
    int intDigits = 0, fracDigits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++intDigits) {
        if (!seenNonZero && s[i] != '0') seenNonZero = true;
        if (seenNonZero) ++order;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i, ++fracDigits) {
            if (!seenNonZero) {
                --order;
                if (s[i] != '0') seenNonZero = true;
            }
        }
    }
    // Refuses "", "-" and ".", and also "inf" or "nan", which from_chars would accept; "5." and
    // ".5" pass.
    if (intDigits + fracDigits == 0) return kBadFormat;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
        if (i >= s.size() || !IsDigit(s[i])) return kBadFormat;
        // Stops growing once it reaches 1000000000, so it stays below 10^10 and cannot overflow;
        // further digits are still consumed.
        long long exponent = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - '0');
        order += expNegative ? -exponent : exponent;
    }
    // Leftover text fails the whole parse: "1,000" stops at the comma.
    if (i != s.size()) return kBadFormat;

    double v = 0;
    const auto r =
        engine::compat::from_chars(s.data() + body, s.data() + s.size(), v, engine::compat::chars_format::general);
    // from_chars reports overflow and underflow with the same code, so `order` decides: "1e400"
    // gives 1 + 400 = 401 and is an error, "1e-400" gives 1 - 400 = -399 and reads as 0.
    if (r.ec == std::errc::result_out_of_range) {
        if (seenNonZero && order > 0) return kOutOfRange;
        v = 0;  // too small to hold: reads as zero
    } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
        return kBadFormat;
    }
    out = negative ? -v : v;
    return nullptr;
}

}  // namespace

bool TryDoubleParse(std::string_view str, double& value) {
    double parsed = 0;
    if (const char* reason = ParseInvariant(str, parsed)) {
        value = 0;
        std::string line(str);
        line.append(" Error:").append(reason);
        engine::Log::Error(line);
        return false;
    }
    value = parsed;
    return true;
}

}  // namespace warden::util
