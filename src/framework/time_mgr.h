#pragma once
// Unix time stamps of the wall clock, used for revive timers and the offline clock.
#include <cstdint>

#include "framework/singleton.h"

namespace warden {

class TimeMgr : public Singleton<TimeMgr> {
public:
    // Now as a count since 1970-01-01 00:00:00 UTC: seconds when bflag is true, else
    // milliseconds; the exact span is rounded to the nearest unit, halves to even.
    static std::int64_t GetTimeStamp(bool bflag);
};

}  // namespace warden
