#include "framework/time_mgr.h"

#include "engine/core/clock.h"

namespace warden {
namespace {

// a / unit rounded to the nearest integer, halves to even (exact integer arithmetic).
std::int64_t DivideRoundHalfEven(std::int64_t a, std::int64_t unit) {
    std::int64_t q = a / unit;
    std::int64_t r = a % unit;
    if (r < 0) {  // floor division, so that the remainder lies in [0, unit)
        --q;
        r += unit;
    }
    const std::int64_t twice = 2 * r;
    if (twice > unit || (twice == unit && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace

std::int64_t TimeMgr::GetTimeStamp(bool bflag) {
    const engine::UtcMicros now = engine::Clock::NowUtc();
    return DivideRoundHalfEven(now, bflag ? 1000000 : 1000);
}

}  // namespace warden
