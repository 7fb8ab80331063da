/*
 * Checks the ToolMgr helpers that shorten amounts, format times, read colours, interpolate and
 * pick at random. Tests that need unit suffixes hold a UnitsTable, which installs a row count and
 * a row lookup and removes them when it goes out of scope. Failing input is judged by the returned
 * fallback together with the captured log. The random tests work on one shared generator, which
 * they seed for repeatable results or copy to show that nothing was drawn.
 */
#include "framework/tool_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace warden {
namespace {

// Installs a units table for the life of the object; the default (no rows) afterwards.
class UnitsTable {
public:
    explicit UnitsTable(std::map<int, std::string> rows = {{0, "K"}, {1, "M"}, {2, "B"}, {3, "T"}, {4, "aa"}})
        : rows_(std::move(rows)) {
        // The count is the highest key plus one, so gaps are included: keys 0 and 2 give three
        // rows, and the lookup answers null for key 1.
        const int rowCount = rows_.empty() ? 0 : rows_.rbegin()->first + 1;
        // The count is captured by value, but the lookup captures this and returns pointers into
        // rows_. The object must therefore stay in place for as long as the source is installed,
        // which is why it cannot be copied.
        ToolMgr::SetUnitsSource([rowCount] { return rowCount; },
                                [this](int key) -> const std::string* {
                                    auto it = rows_.find(key);
                                    return it == rows_.end() ? nullptr : &it->second;
                                });
    }
    ~UnitsTable() { ToolMgr::SetUnitsSource({}, {}); }
    UnitsTable(const UnitsTable&) = delete;
    UnitsTable& operator=(const UnitsTable&) = delete;

private:
    std::map<int, std::string> rows_;
};

struct ACNumCase {
    double num;
    // Below the threshold this keeps fixed decimals, so 5 gives "5.00" and 12 gives "12.0", though
    // 0 stays "0". At 1500, past the threshold, the result is the usual "1.5K".
    bool getFloat;
    // Sets only the threshold; the divisor stays 1000. With 6, the amount 1234567 is divided once
    // to 1234.567, which is under 10^6, and gives "1234.6K".
    int unitCount;
    std::string expected;
};

TEST(ToolMgr, ACNumAbbreviatesAmounts) {
    // The number of divisions picks the suffix. 1e15 is divided five times down to 1 and takes the
    // fifth row, "aa"; 2.5e18 needs six, finds no row and stays a bare "2.5".
    const UnitsTable units;
    // The decimal format is chosen before rounding: 123060 becomes 123.06, whose first decimal is
    // 0, so it prints "123K" and not "123.1K". 999960 becomes 999.96, rounds to 1000.0 and is
    // trimmed to "1000K" without moving on to "1M".
    const std::vector<ACNumCase> cases = {
        // Below the threshold: plain digits, rounding after the threshold test.
        {0, false, 3, "0"},
        {999, false, 3, "999"},
        {999.5, false, 3, "1000"},
        {-1500, false, 3, "-1500"},
        // One division: two decimals under 100, trailing zeros trimmed.
        {1000, false, 3, "1K"},
        {1234, false, 3, "1.23K"},
        {1500, false, 3, "1.5K"},
        {2000, false, 3, "2K"},
        {10000, false, 3, "10K"},
        {12340, false, 3, "12.34K"},
        {99999, false, 3, "100K"},
        // From 100 on, the first decimal digit of the unrounded quotient picks "#0.0" or "#0".
        {123456, false, 3, "123.5K"},
        {123049, false, 3, "123K"},
        {123060, false, 3, "123K"},
        {999960, false, 3, "1000K"},
        {999999, false, 3, "1000K"},
        // Further rows, the last row, and amounts past the table.
        {1e6, false, 3, "1M"},
        {1.5e9, false, 3, "1.5B"},
        {4.2e12, false, 3, "4.2T"},
        {1e15, false, 3, "1aa"},
        {2.5e18, false, 3, "2.5"},
        {1e21, false, 3, "1"},
        // getFloat below the threshold: no trimming, no suffix.
        {5, true, 3, "5.00"},
        {12, true, 3, "12.0"},
        {12.5, true, 3, "12.5"},
        {999.99, true, 3, "1000.0"},
        {0, true, 3, "0"},
        {-5, true, 3, "-5.00"},
        {1500, true, 3, "1.5K"},
        // Other unit counts set the threshold to 10^unitCount.
        {999999, false, 6, "999999"},
        {1234567, false, 6, "1234.6K"},
        {std::nan(""), false, 3, "NaN"},
    };
    for (const ACNumCase& c : cases)
        EXPECT_EQ(ToolMgr::ACNum(c.num, c.getFloat, c.unitCount), c.expected)
            << c.num << " getFloat=" << c.getFloat << " unitCount=" << c.unitCount;
}

TEST(ToolMgr, ACNumToRoundDropsDecimals) {
    const UnitsTable units;
    // Halves round away from zero here: 1500 becomes 1.5 and gives "2K", and 2500 becomes 2.5 and
    // gives "3K", where rounding to even would give 2.
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0"},       {999, "999"},   {999.5, "1000"}, {1499, "1K"}, {1500, "2K"},
        {2500, "3K"},   {999999, "1000K"}, {1e6, "1M"}, {2.5e18, "3"}, {-5, "-5"},
    };
    for (const auto& [num, expected] : cases) EXPECT_EQ(ToolMgr::ACNumToRound(num, 3), expected) << num;
}

TEST(ToolMgr, InfiniteAmountIsReportedInsteadOfDividedForever) {
    engine::LogCapture cap;
    // Infinity divided by 1000 is still infinity, so repeated division could never bring it under
    // the threshold; it has to be caught beforehand.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ToolMgr::ACNum(inf, false, 3), "\xE2\x88\x9E");
    EXPECT_EQ(ToolMgr::ACNumToRound(inf, 3), "\xE2\x88\x9E");
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "ACNum got an infinite amount"));
}

TEST(ToolMgr, GetUnitStaysInsideTheTable) {
    const UnitsTable units;
    // Units are numbered from 1, so GetUnit(n) reads row n - 1 and 0 means no suffix. Numbers
    // outside 1 to 5 give an empty string for this five-row table.
    EXPECT_EQ(ToolMgr::GetUnit(-1), "");
    EXPECT_EQ(ToolMgr::GetUnit(0), "");
    EXPECT_EQ(ToolMgr::GetUnit(1), "K");
    EXPECT_EQ(ToolMgr::GetUnit(5), "aa");
    EXPECT_EQ(ToolMgr::GetUnit(6), "");
}

TEST(ToolMgr, MissingUnitRowGivesEmptySuffix) {
    // GetUnit(2) asks for the absent key 1 and gets an empty suffix. The later row keeps its
    // place, so GetUnit(3) still finds "B".
    const UnitsTable units({{0, "K"}, {2, "B"}});
    EXPECT_EQ(ToolMgr::GetUnit(2), "");
    EXPECT_EQ(ToolMgr::ACNum(1.5e6, false, 3), "1.5");
    EXPECT_EQ(ToolMgr::GetUnit(3), "B");
}

TEST(ToolMgr, DefaultUnitsSourceHasNoRows) {
    // This relies on UnitsTable having removed its callbacks when the earlier tests ended.
    EXPECT_EQ(ToolMgr::GetUnit(1), "");
    EXPECT_EQ(ToolMgr::ACNum(1500, false, 3), "1.5");
}

TEST(ToolMgr, GetTimeDescWritesMinutesAndSeconds) {
    struct Case {
        float seconds;
        // Matters for exactly zero: false shows dashes and true shows "00:00". Half a second is
        // not zero, so it shows "00:00" even with false.
        bool containZero;
        std::string expected;
    };
    // Seconds are cut, not rounded, so 59.9 stays "00:59". Minutes do not roll over into hours:
    // 6000 s is "100:00".
    const std::vector<Case> cases = {
        {0, false, "--:--"},  {0, true, "00:00"},    {0.5f, false, "00:00"}, {59.9f, false, "00:59"},
        {65, false, "01:05"}, {599, false, "09:59"}, {600, false, "10:00"},  {3599, false, "59:59"},
        {6000, false, "100:00"},
        // A negative or unreadable span shows as zero rather than as "00:0-5".
        {-5, false, "00:00"}, {std::nanf(""), true, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToolMgr::GetTimeDesc(c.seconds, c.containZero), c.expected) << c.seconds;
}

TEST(ToolMgr, HexToColorReadsHtmlColours) {
    // Short forms double each digit, so the last 8 of "#0008" reads as hex 88, which is 136.
    // Without alpha digits the colour is opaque.
    const std::vector<std::pair<std::string, engine::Color>> cases = {
        {"#F82727FF", {248 / 255.f, 39 / 255.f, 39 / 255.f, 1.f}},
        {"#ff000080", {1.f, 0.f, 0.f, 128 / 255.f}},
        {"#00FF00", {0.f, 1.f, 0.f, 1.f}},
        {"#fff", {1.f, 1.f, 1.f, 1.f}},
        {"#0008", {0.f, 0.f, 0.f, 136 / 255.f}},
    };
    for (const auto& [hex, expected] : cases) EXPECT_EQ(ToolMgr::HexToColor(hex), expected) << hex;
}

TEST(ToolMgr, HexToColorFailureLogsAndGivesClearColour) {
    for (const std::string hex : {"F82727FF", "#F8272", "#GG0000", "", "#F82727FF00"}) {
        // A fresh capture per text keeps one failure's log line from satisfying the check for the
        // next.
        engine::LogCapture cap;
        EXPECT_EQ(ToolMgr::HexToColor(hex), engine::Color(0.f, 0.f, 0.f, 0.f)) << hex;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Hex " + hex + " To Color Failed!")) << hex;
    }
}

TEST(ToolMgr, LerpClampsT) {
    EXPECT_EQ(ToolMgr::Lerp(0, 10, -1), 0);
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 0), 0);
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 0.25), 2.5);
    // The ends may run downwards; clamping applies to t and not to the order of the ends.
    EXPECT_EQ(ToolMgr::Lerp(10, 0, 0.5), 5);
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 1), 10);
    EXPECT_EQ(ToolMgr::Lerp(0, 10, 2), 10);
}

TEST(ToolMgr, RandomWithWeightFollowsTheWeights) {
    // A fixed seed makes the counts below repeatable, so the bounds cannot fail by chance from run
    // to run.
    engine::Random::Seed(7);
    const std::vector<std::string> items = {"a", "b", "c"};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(ToolMgr::RandomWithWeight(items, {0, 0, 5}), "c");

    std::map<std::string, int> counts;
    // Weights 1, 0 and 2 give "a" a third of 3000 draws, about 1000, and the bounds allow 150
    // either way. "b" has weight zero and must never appear.
    for (int i = 0; i < 3000; ++i) ++counts[ToolMgr::RandomWithWeight(items, {1, 0, 2})];
    EXPECT_EQ(counts["b"], 0);
    EXPECT_GT(counts["a"], 850);
    EXPECT_LT(counts["a"], 1150);
    EXPECT_EQ(counts["a"] + counts["c"], 3000);
}

TEST(ToolMgr, RandomWithWeightEdgeLists) {
    engine::LogCapture cap;
    // This is a copy of the generator's state. Finding the generator equal to it later proves that
    // no number was drawn in between.
    const auto before = engine::Random::Engine();
    // One element: returned without drawing, whatever the weights.
    EXPECT_EQ(ToolMgr::RandomWithWeight(std::vector<int>{42}, {}), 42);
    EXPECT_TRUE(engine::Random::Engine() == before);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0);

    // An empty list yields a default-constructed element, which is 0 for int.
    EXPECT_EQ(ToolMgr::RandomWithWeight(std::vector<int>{}, {}), 0);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "getrandom list is null"));

    // When the counts differ the first element is returned, again without a draw.
    EXPECT_EQ(ToolMgr::RandomWithWeight(std::vector<int>{4, 5, 6}, {1, 2}), 4);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "list and weight count is unique"));
    EXPECT_TRUE(engine::Random::Engine() == before);

    // All weights zero: nothing is picked.
    EXPECT_EQ(ToolMgr::RandomWithWeight(std::vector<std::string>{"x", "y"}, {0, 0}), "");
    // Still the two errors from the empty and the mismatched list, so all-zero weights return the
    // default element without logging.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2);
}

TEST(ToolMgr, RangeTrueOrFalseIsAFairReproducibleCoin) {
    auto flips = [] {
        std::vector<bool> v;
        for (int i = 0; i < 2000; ++i) v.push_back(ToolMgr::RangeTrueOrFalse());
        return v;
    };
    engine::Random::Seed(1234);
    const std::vector<bool> first = flips();
    engine::Random::Seed(1234);
    EXPECT_EQ(flips(), first);
    // About 1000 heads are expected with a standard deviation near 22, so the bounds lie more than
    // four deviations away.
    const long heads = std::count(first.begin(), first.end(), true);
    EXPECT_GT(heads, 900);
    EXPECT_LT(heads, 1100);
}

}  // namespace
}  // namespace warden
