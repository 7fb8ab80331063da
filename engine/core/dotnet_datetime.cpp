// The en-US general date-time text "M/d/yyyy h:mm:ss tt" (declared in dotnet_format.h).
#include <cstdio>
#include <string>

#include "engine/core/dotnet_format.h"

namespace engine {
namespace {

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// month must be 1..12 since it indexes the table; ParseGeneralDateTime tests the month before it
// calls this.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads between minDigits and maxDigits decimal digits.
bool ReadDigits(std::string_view s, std::size_t& i, int minDigits, int maxDigits, int& value) {
    // i moves past the digits even on failure, while value is written only on success. The callers
    // allow at most 4 digits, which keeps v far from overflow.
    int n = 0, v = 0;
    while (n < maxDigits && i < s.size() && s[i] >= '0' && s[i] <= '9') {
        v = v * 10 + (s[i] - '0');
        ++i;
        ++n;
    }
    // A run longer than allowed is not this pattern.
    if (n < minDigits || (i < s.size() && s[i] >= '0' && s[i] <= '9')) return false;
    value = v;
    return true;
}

bool Expect(std::string_view s, std::size_t& i, char c) {
    if (i >= s.size() || s[i] != c) return false;
    ++i;
    return true;
}

}  // namespace

std::string FormatGeneralDateTime(const CalendarTime& t) {
    // Hours 0 and 12 both show as 12, told apart by the suffix: 0 gives 12 AM, 12 gives 12 PM and
    // 13 gives 1 PM.
    int hour12 = t.hour % 12;
    if (hour12 == 0) hour12 = 12;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", t.month, t.day, t.year, hour12, t.minute,
                  t.second, t.hour < 12 ? "AM" : "PM");
    return buf;
}

bool ParseGeneralDateTime(std::string_view text, CalendarTime& out) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsSpace(text[b])) ++b;
    while (e > b && IsSpace(text[e - 1])) --e;
    const std::string_view s = text.substr(b, e - b);

    CalendarTime t;
    int hour12 = 0;
    std::size_t i = 0;
    // Month, day and hour may have one or two digits, but minute and second need two and the year
    // four, so "1/2/2024 3:04:05 PM" parses and a two-digit year fails.
    if (!ReadDigits(s, i, 1, 2, t.month) || !Expect(s, i, '/') || !ReadDigits(s, i, 1, 2, t.day) ||
        !Expect(s, i, '/') || !ReadDigits(s, i, 4, 4, t.year) || !Expect(s, i, ' ') ||
        !ReadDigits(s, i, 1, 2, hour12) || !Expect(s, i, ':') || !ReadDigits(s, i, 2, 2, t.minute) ||
        !Expect(s, i, ':') || !ReadDigits(s, i, 2, 2, t.second) || !Expect(s, i, ' '))
        return false;
    // Exactly two characters must remain, which keeps both reads of the suffix in bounds.
    if (s.size() - i != 2 || Upper(s[i + 1]) != 'M') return false;
    const char half = Upper(s[i]);
    if (half != 'A' && half != 'P') return false;

    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
        hour12 < 1 || hour12 > 12 || t.minute > 59 || t.second > 59)
        return false;
    // 12 counts as hour 0 of its half: 12 AM gives 0, 12 PM gives 12 and 1 PM gives 13.
    t.hour = hour12 % 12 + (half == 'P' ? 12 : 0);
    out = t;
    return true;
}

std::string FormatLocalDateTime(UtcMicros t) { return FormatGeneralDateTime(Clock::ToLocal(t)); }

// out is written only when the text parses and Clock::FromLocal accepts the time.
bool ParseLocalDateTime(std::string_view text, UtcMicros& out) {
    CalendarTime local;
    if (!ParseGeneralDateTime(text, local)) return false;
    return Clock::FromLocal(local, out);
}

}  // namespace engine
