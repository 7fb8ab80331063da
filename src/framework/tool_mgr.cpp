/*
 * Turns amounts and time spans into short display text, and parses hex colours. ACNum and
 * ACNumToRound divide by 1000 until the amount falls below a threshold, then use the number of
 * divisions to fetch a suffix through GetUnit. The suffix table is reached through two callbacks
 * held in one shared static, so SetUnitsSource has to run before suffixes can appear.
 */
#include "framework/tool_mgr.h"

#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/dotnet_format.h"

namespace warden {
namespace {

struct UnitsSource {
    ToolMgr::UnitRowCount rowCount;
    ToolMgr::UnitPartOf partOf;
};

UnitsSource& Source() {
    static UnitsSource source;
    return source;
}

// Enough divisions to bring any finite double below any positive threshold; the bound only
// matters for an infinite amount, which would otherwise be divided forever.
constexpr int kMaxDivisions = 1024;

// The amount at which abbreviation starts: a unitCount of 3 gives 1000, and 5 gives 100000, so
// 12345 stays in plain digits.
double Threshold(int unitCount) { return unitCount == 3 ? 1000.0 : std::pow(10.0, unitCount); }

void LogIfInfinite(double num) {
    if (std::isinf(num) && num > 0) engine::Log::Error("ACNum got an infinite amount");
}

// Drops trailing zeros, and the point when nothing is left after it; the first character
// is never examined.
void TrimTrailingZeros(std::string& text) {
    while (text.size() > 1) {
        const char last = text.back();
        if (last == '0') {
            text.pop_back();
            continue;
        }
        if (last == '.') text.pop_back();
        break;
    }
}

bool HexDigit(char c, int& v) {
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else return false;
    return true;
}

// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" into 0..255 components (alpha 255 if absent).
bool ParseHtmlHex(std::string_view hex, int rgba[4]) {
    if (hex.empty() || hex[0] != '#') return false;
    const std::string_view d = hex.substr(1);
    const bool shortForm = d.size() == 3 || d.size() == 4;
    if (!shortForm && d.size() != 6 && d.size() != 8) return false;
    // Short forms use one digit per component and long forms two, so 3 or 6 digits give three
    // components and 4 or 8 give four.
    const std::size_t per = shortForm ? 1 : 2;
    const std::size_t components = d.size() / per;
    rgba[3] = 255;
    for (std::size_t c = 0; c < components; ++c) {
        int hi = 0, lo = 0;
        if (!HexDigit(d[c * per], hi)) return false;
        // A short digit is doubled: F becomes FF, 15 * 16 + 15 = 255, and 8 becomes 88, 136.
        if (shortForm) lo = hi;
        else if (!HexDigit(d[c * per + 1], lo)) return false;
        rgba[c] = hi * 16 + lo;
    }
    return true;
}

}  // namespace

void ToolMgr::SetUnitsSource(UnitRowCount rowCount, UnitPartOf partOf) {
    Source().rowCount = std::move(rowCount);
    Source().partOf = std::move(partOf);
}

std::string ToolMgr::ACNum(double num, bool getFloat, int unitCount) {
    LogIfInfinite(num);
    const double threshold = Threshold(unitCount);
    if (num >= threshold) {
        int n = 0;
        // With unitCount 3, 1234567 is divided twice to 1.234567, giving "1.23" and the suffix for
        // 2. Negative amounts never reach the threshold and stay unabbreviated.
        do {
            num = num / 1000;
            ++n;
        } while (num >= threshold && n < kMaxDivisions);

        // Only the first decimal digit of the unrounded quotient picks the one-decimal form.
        const char* pattern = "#0.00";
        // From 100 up at most one decimal is kept. 123.04 has first decimal 0 and shows as "123";
        // 123.97 takes the one-decimal form, rounds to "124.0" and is trimmed to "124".
        if (!(num < 100)) {
            const double whole = std::trunc(num);
            const double firstDecimal = std::trunc((num - whole) * 10);
            pattern = firstDecimal > 0 ? "#0.0" : "#0";
        }
        std::string text = engine::FormatNumber(num, pattern);
        // Whole-number text must skip the trim, which would turn "120" into "12".
        if (std::string_view(pattern) != "#0") TrimTrailingZeros(text);
        return text + GetUnit(n);
    }
    // Zero returns early so that getFloat cannot give it decimals.
    if (num == 0) return "0";
    const char* pattern = !getFloat ? "#0" : (num < 10 ? "#0.00" : "#0.0");
    return engine::FormatNumber(num, pattern);
}

std::string ToolMgr::ACNumToRound(double num, int unitCount) {
    LogIfInfinite(num);
    const double threshold = Threshold(unitCount);
    int n = 0;
    // The threshold is tested before rounding: 999600 with unitCount 3 becomes 999.6 and shows as
    // "1000" with the first suffix, not as 1 with the second.
    while (num >= threshold && n < kMaxDivisions) {
        num = num / 1000;
        ++n;
    }
    return engine::FormatNumber(num, "0") + GetUnit(n);
}

std::string ToolMgr::GetUnit(int Units) {
    if (Units <= 0) return {};
    const UnitsSource& src = Source();
    const int rows = src.rowCount ? src.rowCount() : 0;
    // Units counts from 1 while row keys count from 0, so Units equal to the row count is the last
    // valid value.
    if (Units > rows || !src.partOf) return {};
    const std::string* part = src.partOf(Units - 1);
    return part ? *part : std::string();
}

std::string ToolMgr::GetTimeDesc(float _second, bool containZero) {
    if (_second == 0 && !containZero) return "--:--";
    // A negative or unreadable span shows as zero; huge spans are capped so the cast is defined.
    int s = 0;
    // The fraction is dropped, so 59.9 gives 59. The bound is 2^31 because a float cannot hold
    // INT_MAX exactly.
    if (_second >= 1) s = _second >= 2147483648.f ? INT_MAX : static_cast<int>(_second);
    const int m = s / 60;
    const int r = s - 60 * m;
    std::string text;
    // Below 600 s the minutes have one digit and need padding: 65 gives "01:05", 605 gives
    // "10:05".
    if (s < 600) text += '0';
    text += std::to_string(m);
    text += ':';
    if (r <= 9) text += '0';
    text += std::to_string(r);
    return text;
}

engine::Color ToolMgr::HexToColor(std::string_view hex) {
    int rgba[4] = {0, 0, 0, 0};
    if (!ParseHtmlHex(hex, rgba)) {
        std::string line = "Hex ";
        line.append(hex).append(" To Color Failed!");
        engine::Log::Error(line);
        return engine::Color(0.f, 0.f, 0.f, 0.f);
    }
    return engine::Color(static_cast<float>(rgba[0]) / 255.f, static_cast<float>(rgba[1]) / 255.f,
                         static_cast<float>(rgba[2]) / 255.f, static_cast<float>(rgba[3]) / 255.f);
}

double ToolMgr::Lerp(double a, double b, double t) {
    if (t <= 0) return a;
    if (t >= 1) return b;
    return a + (b - a) * t;
}

bool ToolMgr::RangeTrueOrFalse() { return engine::Random::Value() >= 0.5f; }

}  // namespace warden
