// The C-library floating-point to_chars/from_chars that stand in where the standard library
// has none (the browser build): the same text and the same reading as the standard's.
#include "engine/core/compat/charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace {

using engine::compat::chars_format;
using engine::compat::detail::FromCharsViaC;
using engine::compat::detail::ToCharsViaC;

// The shortest form, written without a precision. The writer reports where the text ends and the
// string is built up to that point, so nothing here depends on a terminating zero.
template <class F>
std::string Text(F value, chars_format fmt) {
    char buf[64];
    const auto r = ToCharsViaC(buf, buf + sizeof buf, value, fmt);
    EXPECT_EQ(r.ec, std::errc{});
    return std::string(buf, r.ptr);
}

// The form with a given precision. Its buffer is larger because fixed text can be long: the
// largest double has 309 digits before the point.
template <class F>
std::string Text(F value, chars_format fmt, int precision) {
    char buf[512];
    const auto r = ToCharsViaC(buf, buf + sizeof buf, value, fmt, precision);
    EXPECT_EQ(r.ec, std::errc{});
    return std::string(buf, r.ptr);
}

// The shortest form uses as few digits as still identify the value, so these texts fix both the
// digit count and the exponent's layout, which has a sign and at least two digits.
TEST(CompatCharconv, ShortestTextReadsBackAsTheSameValue) {
    struct Case {
        double value;
        const char* scientific;
    };
    // The table includes the extremes: the smallest subnormal, for which a single digit is enough,
    // the largest finite double, which needs 17, and negative zero, whose sign must be kept.
    const Case cases[] = {
        {1.0, "1e+00"},           {0.1, "1e-01"},
        {0.3, "3e-01"},           {2.0 / 3.0, "6.666666666666666e-01"},
        {123.456, "1.23456e+02"}, {1e21, "1e+21"},
        {5e-324, "5e-324"},       {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {-0.0, "-0e+00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.value, chars_format::scientific), c.scientific) << c.scientific;
    EXPECT_EQ(Text(0.1f, chars_format::scientific), "1e-01");
    // 16777216 is 2 to the 24th, where neighbouring floats lie one or two apart, so all eight
    // digits are needed.
    EXPECT_EQ(Text(16777216.f, chars_format::scientific), "1.6777216e+07");
    EXPECT_EQ(Text(std::numeric_limits<float>::max(), chars_format::scientific), "3.4028235e+38");
    // A float is written with the digits of the float, not of the double it widens to.
    EXPECT_EQ(Text(0.3f, chars_format::scientific), "3e-01");
    // Fixed format never switches to an exponent, so this is a 1 followed by 21 zeros.
    EXPECT_EQ(Text(1e21, chars_format::fixed), "1000000000000000000000");
    EXPECT_EQ(Text(0.125, chars_format::fixed), "0.125");
}

TEST(CompatCharconv, GivenPrecisionRoundsTheExactValue) {
    EXPECT_EQ(Text(2.5, chars_format::scientific, 0), "2e+00");  // a tie goes to the even digit
    // The double nearest 0.1 is slightly above it, and twenty decimals are enough to show the
    // difference.
    EXPECT_EQ(Text(0.1, chars_format::scientific, 20), "1.00000000000000005551e-01");
    EXPECT_EQ(Text(9.995, chars_format::scientific, 2), "9.99e+00");  // 9.995 is just below
    // 999.5 is exactly representable, so this is a tie between 9.99 and 10.00. The even digit
    // wins, and the carry moves the exponent from 2 to 3.
    EXPECT_EQ(Text(999.5f, chars_format::scientific, 2), "1.00e+03");
    // Another exact tie: -1.25 goes to the even digit 2, not to -1.3.
    EXPECT_EQ(Text(-1.25, chars_format::fixed, 1), "-1.2");
}

TEST(CompatCharconv, TooSmallABufferIsReportedNotOverrun) {
    char buf[8];
    // The filler makes a write past the given end visible.
    std::memset(buf, 'x', sizeof buf);
    // The full text, 1.23456e+02, takes 11 characters, but the writer is told that only 4 are
    // available although the array has 8. On failure the returned pointer is that given end.
    const auto r = ToCharsViaC(buf, buf + 4, 123.456, chars_format::scientific);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, buf + 4);
    EXPECT_EQ(buf[4], 'x');
}

// One input and everything the reader must report about it. An out-of-range number still counts as
// consumed, because its text is well formed and only its value does not fit.
struct ReadCase {
    const char* text;
    std::errc ec;
    int consumed;
    double value;  // the value read, or the untouched sentinel on an error
};

// No row expects 42 as a value that was read, so finding it afterwards proves that the reader left
// the output alone.
constexpr double kUntouched = 42.0;

TEST(CompatCharconv, ReadsTheStandardPatternOnly) {
    // Reading takes the longest valid prefix and leaves the rest: 12abc consumes 2 characters, and
    // 0x10 consumes only the zero. A leading plus or space is refused, unlike in strtod. An
    // overflowing and an underflowing number both end as out of range.
    const ReadCase cases[] = {
        {"1.5", std::errc{}, 3, 1.5},
        {"-0.25e2", std::errc{}, 7, -25.0},
        {".5", std::errc{}, 2, 0.5},
        {"5.", std::errc{}, 2, 5.0},
        {"12abc", std::errc{}, 2, 12.0},
        {"1e", std::errc{}, 1, 1.0},  // an exponent without digits is not part of the number
        {"1e+", std::errc{}, 1, 1.0},
        {"2E-1", std::errc{}, 4, 0.2},
        {"0x10", std::errc{}, 1, 0.0},    // no hex in the general format
        {"0e-400", std::errc{}, 6, 0.0},  // zero written small is still zero
        {"4.9406564584124654e-324", std::errc{}, 23, 4.9406564584124654e-324},
        {"+1", std::errc::invalid_argument, 0, kUntouched},
        {" 1", std::errc::invalid_argument, 0, kUntouched},
        {"", std::errc::invalid_argument, 0, kUntouched},
        {"-", std::errc::invalid_argument, 0, kUntouched},
        {".", std::errc::invalid_argument, 0, kUntouched},
        {"e5", std::errc::invalid_argument, 0, kUntouched},
        {"1e400", std::errc::result_out_of_range, 5, kUntouched},
        {"-1e400", std::errc::result_out_of_range, 6, kUntouched},
        {"1e-400", std::errc::result_out_of_range, 6, kUntouched},
    };
    for (const ReadCase& c : cases) {
        // Set again for each row, so a value from the row before cannot hide a missing or unwanted
        // write.
        double v = kUntouched;
        const char* end = c.text + std::strlen(c.text);
        const auto r = FromCharsViaC(c.text, end, v, chars_format::general);
        EXPECT_EQ(r.ec, c.ec) << '"' << c.text << '"';
        EXPECT_EQ(r.ptr - c.text, c.ec == std::errc::invalid_argument ? 0 : c.consumed) << '"' << c.text << '"';
        EXPECT_EQ(v, c.value) << '"' << c.text << '"';
    }
}

TEST(CompatCharconv, ReadsInfinityNanAndFloatsDirectly) {
    double v = 0;
    // The word is matched in any letter case, and reading stops after 9 characters, before the
    // exclamation mark.
    const std::string inf = "-Infinity!";
    auto r = FromCharsViaC(inf.data(), inf.data() + inf.size(), v, chars_format::general);
    EXPECT_EQ(r.ec, std::errc{});
    EXPECT_EQ(r.ptr - inf.data(), 9);
    EXPECT_TRUE(std::isinf(v) && v < 0);
    // The bracketed part belongs to the number, so all 8 characters are consumed.
    const std::string nan = "nan(123)";
    r = FromCharsViaC(nan.data(), nan.data() + nan.size(), v, chars_format::general);
    EXPECT_EQ(r.ptr - nan.data(), 8);
    EXPECT_TRUE(std::isnan(v));

    struct FloatCase {
        const char* text;
        std::errc ec;
        float value;
    };
    // 16777217 lies exactly between the floats 16777216 and 16777218 and goes to the even one.
    // 3.5e38 is above the largest float, about 3.4028e38, so it must fail even though a double
    // could hold it.
    const FloatCase floats[] = {
        {"16777217", std::errc{}, 16777216.f},  // rounded once, to the nearest float
        {"0.1", std::errc{}, 0.1f},
        {"3.5e38", std::errc::result_out_of_range, 7.f},  // beyond float, within double
        {"1e-50", std::errc::result_out_of_range, 7.f},
    };
    for (const FloatCase& c : floats) {
        // Seven is the untouched value in this table, expected again in the two rows that fail.
        float f = 7.f;
        const auto fr = FromCharsViaC(c.text, c.text + std::strlen(c.text), f, chars_format::general);
        EXPECT_EQ(fr.ec, c.ec) << c.text;
        EXPECT_EQ(f, c.value) << c.text;
    }
}

#if !defined(WARDEN_COMPAT_FLOAT_TO_CHARS) && !defined(WARDEN_COMPAT_FLOAT_FROM_CHARS)
// Where the standard library has its own, both agree on a spread of values: every binade,
// with the mantissa bits from a fixed generator.
TEST(CompatCharconv, AgreesWithTheStandardLibrary) {
    // The starting state is fixed, so each run tests the same values and a failure can be
    // repeated. It must not be zero, because shifting and xoring zero gives zero forever.
    std::uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 20000; ++i) {
        // The mask clears the sign bit and the lowest exponent bit. The exponent field can then
        // never be all ones, so no infinity or NaN comes up.
        const std::uint64_t bits = next() & 0x7fefffffffffffffull;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        const float f = static_cast<float>(d);
        char want[64], got[64];
        auto w = std::to_chars(want, want + sizeof want, d, std::chars_format::scientific);
        auto g = ToCharsViaC(got, got + sizeof got, d, chars_format::scientific);
        ASSERT_EQ(std::string(want, w.ptr), std::string(got, g.ptr)) << "double bits " << bits;
        // Many doubles are too large or too small for a float and become infinity or zero; those
        // are left out of the float comparison.
        if (std::isfinite(f) && f != 0) {
            w = std::to_chars(want, want + sizeof want, f, std::chars_format::scientific);
            g = ToCharsViaC(got, got + sizeof got, f, chars_format::scientific);
            ASSERT_EQ(std::string(want, w.ptr), std::string(got, g.ptr)) << "float of bits " << bits;
        }
        // Gives 0 to 17 digits after the point, so up to 18 significant digits, one more than a
        // double ever needs to be read back exactly.
        const int precision = static_cast<int>(next() % 18);
        w = std::to_chars(want, want + sizeof want, d, std::chars_format::scientific, precision);
        g = ToCharsViaC(got, got + sizeof got, d, chars_format::scientific, precision);
        ASSERT_EQ(std::string(want, w.ptr), std::string(got, g.ptr)) << "bits " << bits << " precision " << precision;
        // And each reads the other's text back to the same value.
        double back = 0;
        // The buffer now holds the text rounded to the random precision, so it need not read back
        // as the original double. That is why the result is compared with the standard reader's
        // and not with d.
        const auto r = FromCharsViaC(want, w.ptr, back, chars_format::general);
        double stdBack = 0;
        std::from_chars(want, w.ptr, stdBack);
        ASSERT_EQ(r.ec, std::errc{});
        ASSERT_EQ(back, stdBack) << std::string(want, w.ptr);
    }
}
#endif

}  // namespace
