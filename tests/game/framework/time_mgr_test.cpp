/*
 * Checks how a wall-clock time in microseconds becomes a stamp in whole seconds or milliseconds.
 * Each case installs a fixed clock for one turn of the loop, asks TimeMgr for the stamp and
 * compares it with the expected number.
 */
#include "framework/time_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/clock.h"

namespace warden {
namespace {

// Midnight UTC of 2023-11-15, in microseconds.
constexpr std::int64_t kMidnight = std::int64_t{1700006400} * 1000000;

class ScopedWall {
public:
    explicit ScopedWall(engine::UtcMicros t) : clock_(t) { engine::Clock::SetWall(&clock_); }
    ~ScopedWall() { engine::Clock::SetWall(nullptr); }
    // A copy would clear the global clock in its own destructor while the first object still
    // counts on it, so copying is ruled out.
    ScopedWall(const ScopedWall&) = delete;
    ScopedWall& operator=(const ScopedWall&) = delete;

private:
    engine::ManualWallClock clock_;
};

struct StampCase {
    std::int64_t micros;
    bool seconds;
    std::int64_t expected;
};

TEST(TimeMgr, GetTimeStampRoundsToNearestHalvesToEven) {
    // Negative times follow the same rule: -600000 is -0.6 s and gives -1, not 0, while -1500000
    // lies halfway between -2 and -1 and takes the even -2.
    const std::vector<StampCase> cases = {
        {kMidnight, true, 1700006400},
        {kMidnight + 600000, true, 1700006401},  // 00:00:00.6 reads as the next second
        {kMidnight + 400000, true, 1700006400},
        {kMidnight + 500000, true, 1700006400},   // half, even below
        {kMidnight + 1500000, true, 1700006402},  // half, even above
        {kMidnight + 600, false, 1700006400001},
        {kMidnight + 1500, false, 1700006400002},
        {kMidnight + 2500, false, 1700006400002},
        {-600000, true, -1},
        {-1500000, true, -2},
        {0, true, 0},
    };
    for (const StampCase& c : cases) {
        const ScopedWall wall(c.micros);
        EXPECT_EQ(TimeMgr::GetTimeStamp(c.seconds), c.expected) << c.micros << (c.seconds ? " s" : " ms");
    }
}

}  // namespace
}  // namespace warden
