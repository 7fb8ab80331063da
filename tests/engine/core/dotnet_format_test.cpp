/*
 * Runs tables of inputs through the .NET-style text functions and compares the results with exact
 * strings. The inputs cover composite patterns, single-number patterns, default number text and
 * date-times. A formatting fault shows up as an Error log entry next to a fallback text, so the
 * tests on faults open a LogCapture before the call and check both. Date-time rows run in both
 * directions: the formatted text goes to the parser and must give the same time back. A parser
 * signals failure by returning false and must then leave its output untouched.
 */
#include "engine/core/dotnet_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

// ---- composite patterns ----

struct CompositeCase {
    std::string pattern;
    std::vector<FormatArg> args;
    // Compared byte for byte, so padding, signs and the case of hex digits all count.
    std::string expected;
};

// D2 pads to at least two digits and does not count the sign, so -5 gives -05 while 123 stays
// whole. Doubled braces stand for one literal brace: {{{0}}} with 5 reads as an open brace, the
// item and a close brace, giving {5}. A positive width aligns to the right and a negative one to
// the left, so 42 in {0,5} gets three leading spaces.
TEST(DotnetFormat, CompositePatterns) {
    const std::string key = "ROOM_STATE_KEY";
    // An int of -1 under X gives eight F digits, so the argument has to be formatted at its own
    // 32-bit width; widened to 64 bits it would give sixteen. A string ignores a number format,
    // which is why "text" passes through D2 unchanged and counts as no fault.
    const std::vector<CompositeCase> cases = {
        {"{0}_{1}", {key, 3}, "ROOM_STATE_KEY_3"},
        {"{0}:{1:D2}:{2:D2}", {1, 5, 9}, "1:05:09"},
        {"{0}:{1:D2}:{2:D2}", {0, 0, 0}, "0:00:00"},
        {"{0}:{1:D2}:{2:D2}", {100, 59, 123}, "100:59:123"},
        {"{0}-{1}", {2, 7}, "2-7"},
        {"Lv.{0}", {12}, "Lv.12"},
        {"level {0} unlock", {3}, "level 3 unlock"},
        {"+{0}% revenue", {25}, "+25% revenue"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{{0}}} {{}}", {5}, "{5} {}"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D3}", {std::int64_t{1234}}, "1234"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:F1}", {3}, "3.0"},
        {"{0:00}", {7}, "07"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:G3}", {12345}, "1.23E+04"},
        {"[{0,5}][{0,-5}]", {42}, "[   42][42   ]"},
        {"{0} {1} {2}", {true, false, 'x'}, "True False x"},
        // Floating-point arguments without a format: shortest round-trip text.
        {"{0}", {1.5}, "1.5"},
        {"{0}", {100.0}, "100"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {0.1f}, "0.1"},
        // Formats on floating-point arguments.
        {"{0:F2}", {1.5}, "1.50"},
        {"{0:F2}", {1.005}, "1.01"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:0.00}", {2.675}, "2.68"},
        {"{0:#0.0}", {12.0}, "12.0"},
        {"{0:N2}", {1234.5}, "1,234.50"},
        {"{0:G}", {1e16}, "1E+16"},
        {"{0:R}", {0.25}, "0.25"},
        {"{0:G4}", {3.14159}, "3.142"},
        {"{0:F2}", {std::nan("")}, "NaN"},
        {"{0:00:00}", {45.7f}, "00:46"},
        {"{0:D2}", {"text"}, "text"},
    };
    for (const CompositeCase& c : cases) {
        // Opened inside the loop, so that a stray error is charged to the pattern that caused it.
        LogCapture cap;
        EXPECT_EQ(FormatComposite(c.pattern, c.args), c.expected) << c.pattern;
        // The right text is not enough: these patterns must also format without logging an error,
        // including the rows with NaN and with a string under D2.
        EXPECT_EQ(cap.Count(LogLevel::Error), 0) << c.pattern;
    }
}

// Loose arguments of mixed types must give the text that an explicit argument list would. A whole
// double such as 2.0 prints without a decimal part, hence y2.
TEST(DotnetFormat, VariadicFormatMatchesComposite) {
    EXPECT_EQ(Format("{0}_{1}", std::string("ADS_TIME"), 4), "ADS_TIME_4");
    // long and long long are distinct types even on platforms where they have the same size, so
    // each needs its own unambiguous conversion to an argument.
    EXPECT_EQ(Format("{0}:{1:D2}:{2:D2}", 2, 3L, 4LL), "2:03:04");
    EXPECT_EQ(Format("x{0}y{1}", 0.5f, 2.0), "x0.5y2");
}

struct BadCompositeCase {
    std::string pattern;
    std::vector<FormatArg> args;
    // The failing item stays in the text exactly as written, while the items that work are still
    // replaced.
    std::string expected;
    std::string error;
};

// One bad item does not abandon the pattern: {0}_{1} with the single argument 7 gives 7_{1}. Brace
// positions in the messages count from zero, so the stray brace in a}{0} is at 1, and the item
// after it is still formatted. An item that never closes stays literal to the end of the pattern.
TEST(DotnetFormat, CompositeFaultsLogAndKeepThePlaceholder) {
    const std::vector<BadCompositeCase> cases = {
        {"{0}_{1}", {7}, "7_{1}", "Format \"{0}_{1}\": no argument for {1}"},
        {"{2}", {}, "{2}", "Format \"{2}\": no argument for {2}"},
        {"{0:D2}", {1.5}, "{0:D2}", "Format \"{0:D2}\": format \"D2\" does not apply to argument 0"},
        {"{0:E2}", {1}, "{0:E2}", "Format \"{0:E2}\": format \"E2\" does not apply to argument 0"},
        {"a{x}b", {1}, "a{x}b", "Format \"a{x}b\": malformed item {x}"},
        {"a{0b", {1}, "a{0b", "Format \"a{0b\": unmatched '{' at 1"},
        {"a}{0}", {1}, "a}1", "Format \"a}{0}\": unmatched '}' at 1"},
    };
    for (const BadCompositeCase& c : cases) {
        LogCapture cap;
        EXPECT_EQ(FormatComposite(c.pattern, c.args), c.expected) << c.pattern;
        EXPECT_TRUE(cap.Contains(LogLevel::Error, c.error)) << c.pattern;
        // One fault gives one entry, so the same problem must not be logged twice on its way out.
        EXPECT_EQ(cap.Count(LogLevel::Error), 1) << c.pattern;
    }
}

// Guards the ownership of a char argument's text. If an argument kept a pointer into its own
// storage, a member-wise copy would still point at the source object.
TEST(DotnetFormat, CharArgumentSurvivesCopies) {
    std::vector<FormatArg> args = {'a'};
    const std::vector<FormatArg> copy = args;
    // Destroys the source before the copy is read; while the source lived, a copy that still
    // pointed into it could give the right text by chance.
    args.clear();
    EXPECT_EQ(FormatComposite("{0}", copy), "a");
}

// ---- default number text ----

TEST(DotnetFormat, DefaultDoubleText) {
    // The text is the shortest that reads back as the same double. At the large end
    // 123456789012345 stays plain while 1e15 takes an exponent; at the small end 0.0001 stays
    // plain and 0.00001 becomes 1E-05. The exponent has a sign and at least two digits. Negative
    // zero keeps its sign here, unlike under the custom patterns below.
    const std::vector<std::pair<double, std::string>> cases = {
        {1.5, "1.5"},
        {100, "100"},
        {-60, "-60"},
        {0, "0"},
        {-0.0, "-0"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {5e-324, "5E-324"},
        {1.7976931348623157e308, "1.7976931348623157E+308"},
        {std::numeric_limits<double>::infinity(), "\xE2\x88\x9E"},
        {-std::numeric_limits<double>::infinity(), "-\xE2\x88\x9E"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FormatDefault(value), expected) << expected;
}

// Shortest text is judged at float precision, so 0.1f gives 0.1 and not the longer digits of the
// same value as a double. Size alone does not decide on an exponent: 16777216 needs all eight of
// its digits and stays plain, while the smaller 1e7 has one significant digit and becomes 1E+07.
TEST(DotnetFormat, DefaultFloatText) {
    EXPECT_EQ(FormatDefault(0.1f), "0.1");
    EXPECT_EQ(FormatDefault(16777216.f), "16777216");
    EXPECT_EQ(FormatDefault(1e7f), "1E+07");
    EXPECT_EQ(FormatDefault(3.4028235e38f), "3.4028235E+38");
}

// ---- custom numeric patterns ----

struct NumberCase {
    double value;
    std::string pattern;
    std::string expected;
};

// Two steps decide the digits: the value is taken to fifteen significant digits, then rounded to
// the decimals of the pattern. 1.005 becomes 1.00500000000000, a true half, and gives 1.01.
// 1.0049999999999 has only fourteen digits, so it stays below the half and gives 1.00.
TEST(DotnetFormat, CustomPatternsRoundOnFifteenDigits) {
    // Digits fill the placeholders from the right and any surplus goes in front of the first, so
    // 12345 in 00:00 gives 123:45, and 60 gives 00:60 because nothing carries at sixty. A 0 forces
    // a digit while # drops an insignificant zero, so zero under #.## leaves an empty text. A
    // percent sign multiplies by 100, and a minus goes before leading literals, as in -$5.
    const std::vector<NumberCase> cases = {
        // Halves away from zero on the decimal digits.
        {0.125, "#0.00", "0.13"},
        {2.5, "#0", "3"},
        {3.5, "#0", "4"},
        {-2.5, "#0", "-3"},
        {0.4, "#0", "0"},
        {999.5, "#0", "1000"},
        {999.96, "#0.0", "1000.0"},
        {123.456, "#0.0", "123.5"},
        // The binary value lies below the half, its 15-digit form does not: printf would
        // give 1.00, 2.67, 0.04 and 1.00.
        {1.005, "#0.00", "1.01"},
        {2.675, "#0.00", "2.68"},
        {0.045, "#0.00", "0.05"},
        {1.0049999999999, "#0.00", "1.00"},
        // Digits beyond the fifteenth never count.
        {123456789.123456789, "#0.00", "123456789.12"},
        {0.30000000000000004, "0.00000000000000000", "0.30000000000000000"},
        // Zero, and negatives that round to zero, print without a sign.
        {0, "#0.00", "0.00"},
        {0, "#0", "0"},
        {0, "0", "0"},
        {-0.4, "#0", "0"},
        {-0.004, "#0.00", "0.00"},
        {-0.0, "0.0", "0.0"},
        // Integer and decimal placeholders.
        {5, "00", "05"},
        {123, "00", "123"},
        {12, "#0.0", "12.0"},
        {1.5, "#.##", "1.5"},
        {0, "#.##", ""},
        {0.5, "#.##", ".5"},
        {12.5, ".00", "12.50"},
        {2, "0.0#", "2.0"},
        {2.25, "0.0#", "2.25"},
        {0.05, "#0.0", "0.1"},
        {0.005, "#0.0", "0.0"},
        {1e20, "#0", "100000000000000000000"},
        // Literals, quotes, escapes, percent and the sign's place.
        {46, "00:00", "00:46"},
        {60, "00:00", "00:60"},
        {45.7, "00:00", "00:46"},
        {12345, "00:00", "123:45"},
        {7, "'#'0", "#7"},
        {7, "\\#0", "#7"},
        {-5, "$0", "-$5"},
        {0.5, "0%", "50%"},
        // Values that are not numbers.
        {std::nan(""), "#0", "NaN"},
        {std::numeric_limits<double>::infinity(), "#0.00", "\xE2\x88\x9E"},
        {-std::numeric_limits<double>::infinity(), "#0", "-\xE2\x88\x9E"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

// The argument's type decides how many digits count. 9007199254740993 is 2^53 + 1, which a double
// cannot hold, so sending integers through double would change the last digit.
TEST(DotnetFormat, FloatsAndIntegersUseTheirOwnPrecision) {
    // A float is seen with 7 digits (1.005000), the same value as a double with 15 (1.00499999523163).
    EXPECT_EQ(FormatNumber(1.005f, "#0.00"), "1.01");
    // The cast keeps the value and only changes the type, so the different result comes from the
    // digit count alone.
    EXPECT_EQ(FormatNumber(static_cast<double>(1.005f), "#0.00"), "1.00");
    // Integers are exact, past the precision of a double.
    EXPECT_EQ(FormatNumber(std::int64_t{9007199254740993}, "0"), "9007199254740993");
    // The sign takes up no placeholder: 7 is padded to 07 first and the minus goes in front.
    EXPECT_EQ(FormatNumber(-7, "00"), "-07");
    EXPECT_EQ(FormatNumber(75, "0"), "75");
}

// A single number falls back to its default text, whereas a composite item with the same fault
// keeps its placeholder. The two messages also differ in the kind of number they name.
TEST(DotnetFormat, StandardFormatThatDoesNotApplyLogsAndGivesDefaultText) {
    LogCapture cap;
    EXPECT_EQ(FormatNumber(1.5, "D2"), "1.5");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Format \"D2\": does not apply to a floating-point number"));
    EXPECT_EQ(FormatNumber(12, "E3"), "12");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Format \"E3\": does not apply to an integer"));
}

// ---- general date-time text ----

CalendarTime At(int year, int month, int day, int hour, int minute, int second) {
    // Fields are set by name and unchecked, so the rows must pass real dates with hours from 0 to
    // 23.
    CalendarTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

// Compares field by field without stopping, so a failure shows each field that differs, and the
// label names the row.
void ExpectSameTime(const CalendarTime& a, const CalendarTime& b, const std::string& label) {
    EXPECT_EQ(a.year, b.year) << label;
    EXPECT_EQ(a.month, b.month) << label;
    EXPECT_EQ(a.day, b.day) << label;
    EXPECT_EQ(a.hour, b.hour) << label;
    EXPECT_EQ(a.minute, b.minute) << label;
    EXPECT_EQ(a.second, b.second) << label;
}

// Hours go to a 12-hour clock: 0 becomes 12 AM, 12 stays 12 PM and 13 becomes 1 PM. Month, day and
// hour have no leading zero, minutes and seconds have two digits, and the year is padded to four,
// so 987 gives 0987.
TEST(DotnetFormat, GeneralDateTimeFormatsAndReadsBack) {
    const std::vector<std::pair<CalendarTime, std::string>> cases = {
        {At(2026, 12, 23, 13, 5, 9), "12/23/2026 1:05:09 PM"},
        {At(2027, 1, 2, 0, 0, 0), "1/2/2027 12:00:00 AM"},
        {At(2027, 1, 2, 0, 59, 59), "1/2/2027 12:59:59 AM"},
        {At(2027, 1, 2, 1, 0, 0), "1/2/2027 1:00:00 AM"},
        {At(2027, 1, 2, 11, 59, 59), "1/2/2027 11:59:59 AM"},
        {At(2027, 1, 2, 12, 0, 0), "1/2/2027 12:00:00 PM"},
        {At(2027, 1, 2, 12, 30, 5), "1/2/2027 12:30:05 PM"},
        {At(2027, 1, 1, 23, 59, 59), "1/1/2027 11:59:59 PM"},
        {At(2028, 2, 29, 8, 0, 0), "2/29/2028 8:00:00 AM"},
        {At(987, 3, 4, 5, 6, 7), "3/4/0987 5:06:07 AM"},
    };
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(FormatGeneralDateTime(time), text);
        CalendarTime back;
        // Stops the test on failure, since a rejected text leaves no parsed time to compare.
        ASSERT_TRUE(ParseGeneralDateTime(text, back)) << text;
        ExpectSameTime(back, time, text);
    }
}

// Looseness covers white space around the whole text, leading zeros and the case of AM and PM. A
// second space between date and time is still refused, as the next test shows.
TEST(DotnetFormat, GeneralDateTimeAcceptsItsLooseForms) {
    const std::vector<std::pair<std::string, CalendarTime>> cases = {
        {"  12/23/2026 1:05:09 PM\r\n", At(2026, 12, 23, 13, 5, 9)},
        {"01/02/2027 01:00:00 am", At(2027, 1, 2, 1, 0, 0)},
        {"1/2/2027 12:00:00 pm", At(2027, 1, 2, 12, 0, 0)},
    };
    for (const auto& [text, time] : cases) {
        CalendarTime back;
        ASSERT_TRUE(ParseGeneralDateTime(text, back)) << text;
        ExpectSameTime(back, time, text);
    }
}

TEST(DotnetFormat, GeneralDateTimeRejectsBadTexts) {
    // Days are checked against the month and the leap year, so 2/29/2027 fails, and 2/30 fails
    // even in 2028. The hour must lie in 1..12, so 0:00:00 AM is no spelling of midnight. Minutes
    // and seconds need two digits up to 59, and the year needs four digits and may not be zero.
    const std::vector<std::string> bad = {
        "",
        "   ",
        "garbage",
        "13/1/2027 1:00:00 PM",
        "0/1/2027 1:00:00 PM",
        "1/0/2027 1:00:00 PM",
        "1/32/2027 1:00:00 PM",
        "2/30/2028 1:00:00 PM",
        "2/29/2027 1:00:00 PM",
        "4/31/2027 1:00:00 PM",
        "1/2/2027 13:00:00 AM",
        "1/2/2027 0:00:00 AM",
        "1/2/2027 1:60:00 PM",
        "1/2/2027 1:00:60 PM",
        "1/2/2027 1:0:00 PM",
        "1/2/2027 1:00:00",
        "1/2/2027 1:00:00 XM",
        "1/2/2027 1:00:00 PMX",
        "1/2/2027 1:00:00 PM 5",
        "1/2/27 1:00:00 PM",
        "1/2/0000 1:00:00 PM",
        "001/2/2027 1:00:00 PM",
        "1/2/2027  1:00:00 PM",
        "1/2/2027T1:00:00 PM",
        "2027-01-02 13:00:00",
        "-1/2/2027 1:00:00 PM",
    };
    for (const std::string& text : bad) {
        // Preset to a recognizable time, so that a parser storing fields before it has accepted
        // the whole text would be noticed.
        CalendarTime out = At(2000, 6, 7, 8, 9, 10);
        EXPECT_FALSE(ParseGeneralDateTime(text, out)) << text;
        ExpectSameTime(out, At(2000, 6, 7, 8, 9, 10), text);
    }
}

// January and July rows bring both offsets into play in a zone with daylight saving time.
TEST(DotnetFormat, LocalDateTimeRoundTripsAcrossMidnightAndNoon) {
    const std::vector<std::pair<CalendarTime, std::string>> cases = {
        {At(2027, 1, 14, 23, 59, 59), "1/14/2027 11:59:59 PM"},
        {At(2027, 1, 15, 0, 0, 0), "1/15/2027 12:00:00 AM"},
        {At(2027, 1, 15, 0, 42, 7), "1/15/2027 12:42:07 AM"},
        {At(2027, 1, 15, 11, 59, 59), "1/15/2027 11:59:59 AM"},
        {At(2027, 1, 15, 12, 0, 0), "1/15/2027 12:00:00 PM"},
        {At(2027, 7, 15, 12, 42, 7), "7/15/2027 12:42:07 PM"},
    };
    for (const auto& [local, text] : cases) {
        UtcMicros instant = 0;
        // The instant is derived from the local fields and not written as a number, so the rows
        // are not tied to one time zone.
        ASSERT_TRUE(Clock::FromLocal(local, instant)) << text;
        // The text holds whole seconds: a fraction is dropped, not rounded.
        EXPECT_EQ(FormatLocalDateTime(instant + 999999), text);
        UtcMicros back = 0;
        ASSERT_TRUE(ParseLocalDateTime(text, back)) << text;
        EXPECT_EQ(back, instant) << text;
    }
}

TEST(DotnetFormat, LocalDateTimeRejectsBadTextAndKeepsTheOutput) {
    // A nonzero start value also reveals an output that is cleared on failure. The first text has
    // the right form but an impossible day; the second fails on its form.
    UtcMicros out = 12345;
    EXPECT_FALSE(ParseLocalDateTime("2/30/2027 1:00:00 PM", out));
    EXPECT_FALSE(ParseLocalDateTime("not a date", out));
    EXPECT_EQ(out, 12345);
}

}  // namespace
}  // namespace engine
