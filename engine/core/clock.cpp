/*
 * Converts wall-clock instants to calendar fields and back, and advances the per-frame game time.
 * Clock reads through g_wall, which points to the system clock until SetWall swaps it; the pointer
 * is not owned, so an installed clock must outlive its use. Time is separate static state that
 * BeginFrame moves and Reset returns to its start.
 */
#include "engine/core/clock.h"

#include <ctime>

namespace engine {
namespace {
const SystemWallClock kSystemClock;
const WallClock* g_wall = &kSystemClock;

// Rounds toward minus infinity where C++ division truncates toward zero: one microsecond before
// 1970 gives -1 / 1000000 = -1 rather than 0, which is the last second of 1969 in UTC.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

CalendarTime FromTm(const std::tm& tm) {
    CalendarTime c;
    c.year = tm.tm_year + 1900;
    c.month = tm.tm_mon + 1;
    c.day = tm.tm_mday;
    c.hour = tm.tm_hour;
    c.minute = tm.tm_min;
    c.second = tm.tm_sec;
    return c;
}
}  // namespace

UtcMicros SystemWallClock::NowUtc() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

const WallClock& Clock::Wall() { return *g_wall; }
void Clock::SetWall(const WallClock* clock) { g_wall = clock ? clock : &kSystemClock; }

CalendarTime Clock::ToLocal(UtcMicros t) {
    std::time_t secs = static_cast<std::time_t>(FloorDiv(t, 1000000));
    std::tm tm{};
    localtime_r(&secs, &tm);
    return FromTm(tm);
}

CalendarTime Clock::ToUtc(UtcMicros t) {
    std::time_t secs = static_cast<std::time_t>(FloorDiv(t, 1000000));
    std::tm tm{};
    gmtime_r(&secs, &tm);
    return FromTm(tm);
}

bool Clock::FromLocal(const CalendarTime& c, UtcMicros& out) {
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31 || c.hour < 0 || c.hour > 23 ||
        c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59)
        return false;
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative flag lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    // mktime rewrites its argument, so probe ends up holding the normalised date.
    std::tm probe = tm;
    std::time_t secs = mktime(&probe);
    if (secs == static_cast<std::time_t>(-1) && !(probe.tm_year == 69 && probe.tm_mday == 31)) return false;
    // mktime normalises out-of-range days (Feb 30 -> Mar 2): reject those.
    if (probe.tm_mday != c.day || probe.tm_mon != c.month - 1) return false;
    out = static_cast<UtcMicros>(secs) * 1000000;
    return true;
}

void Time::BeginFrame(float unscaledDelta) {
    // Negative durations count as zero, so neither time total runs backwards.
    delta_ = unscaledDelta < 0.f ? 0.f : unscaledDelta;
    time_ += static_cast<double>(delta_) * scale_;
    unscaledTime_ += delta_;
    ++frame_;
}

void Time::Reset() {
    delta_ = 0.f;
    scale_ = 1.f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    frame_ = 0;
}

}  // namespace engine
