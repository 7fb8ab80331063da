/*
 * Checks which texts the number parser accepts and what it leaves in the output and the log. Each
 * case presets the output to a value it does not expect, so a match proves the parser wrote it,
 * and uses its own capture so that log lines belong to one text.
 */
#include "framework/util_parse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace warden {
namespace {

TEST(TryDoubleParse, ReadsEnUsNumbers) {
    // A number too small for a double, such as 1e-400, succeeds as 0, whereas one too large is
    // refused.
    const std::vector<std::pair<std::string, double>> cases = {
        {"0", 0},           {"75", 75},          {"  12.5 ", 12.5},  {"\t7\r\n", 7},
        {"-3", -3},         {"+4", 4},           {"1e3", 1000},      {"1.5E-2", 0.015},
        {"2E+2", 200},      {".5", 0.5},         {"5.", 5},          {"-.25", -0.25},
        {"00012", 12},      {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e-400", 0},      {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& [text, expected] : cases) {
        engine::LogCapture cap;
        double value = -99;
        EXPECT_TRUE(util::TryDoubleParse(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0) << text;
    }
}

TEST(TryDoubleParse, RejectsOtherTextsWithZeroAndAnErrorLine) {
    // At least one digit is needed, so "." fails although "5." and ".5" pass, and an exponent mark
    // must be followed by whole digits.
    const std::vector<std::string> bad = {
        "",    "   ", "abc",  "1,000",    "0x10", "inf", "nan", "Infinity", "1e",    "1e+",
        ".",   "-",   "+-1",  "--1",      "1.2.3", "12abc", "1 2", "e5",     "1e5.5", "\xE2\x88\x9E",
    };
    for (const std::string& text : bad) {
        engine::LogCapture cap;
        double value = 99;
        EXPECT_FALSE(util::TryDoubleParse(text, value)) << text;
        // The output is overwritten on failure too, so a caller that ignores the result reads 0
        // and not the old value.
        EXPECT_EQ(value, 0) << text;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, text + " Error:Input string was not in a correct format."))
            << text;
    }
}

TEST(TryDoubleParse, OutOfRangeAmountIsRejected) {
    engine::LogCapture cap;
    double value = 99;
    EXPECT_FALSE(util::TryDoubleParse("1e400", value));
    EXPECT_EQ(value, 0);
    // A well-formed number outside the range gets a different message from malformed text.
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "1e400 Error:Value was either too large or too small for a Double."));
}

}  // namespace
}  // namespace warden
