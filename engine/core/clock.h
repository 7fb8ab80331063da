#pragma once
// Clocks: frame time (scaled and unscaled) and wall-clock time (UTC and local).
// Wall-clock time goes through a replaceable source so that tests and headless
// runs control it.
#include <chrono>
#include <cstdint>
#include <memory>

namespace engine {

// Wall-clock instants are held as microseconds since 1970-01-01 00:00:00 UTC.
using UtcMicros = std::int64_t;

// Broken-down calendar time (local or UTC), as the game shows and parses it.
struct CalendarTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual UtcMicros NowUtc() const = 0;
};

class SystemWallClock final : public WallClock {
public:
    UtcMicros NowUtc() const override;
};

// A clock that stands still until it is moved (tests) or advanced by game time (headless runs).
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(UtcMicros start = 0) : now_(start) {}
    UtcMicros NowUtc() const override { return now_; }
    void Set(UtcMicros t) { now_ = t; }
    void AdvanceSeconds(double s) { now_ += static_cast<UtcMicros>(s * 1e6); }

private:
    UtcMicros now_;
};

class Clock {
public:
    // The installed wall clock (the system clock unless replaced).
    static const WallClock& Wall();
    // Installs a wall clock; nullptr restores the system clock. The caller keeps ownership.
    static void SetWall(const WallClock* clock);

    static UtcMicros NowUtc() { return Wall().NowUtc(); }
    // Local calendar time of an instant, in the process's time zone.
    static CalendarTime ToLocal(UtcMicros t);
    static CalendarTime ToUtc(UtcMicros t);
    // Instant of a local calendar time (the first one when ambiguous); false if invalid.
    static bool FromLocal(const CalendarTime& local, UtcMicros& out);
    static CalendarTime LocalNow() { return ToLocal(NowUtc()); }
};

// Frame time, advanced once per frame by the host.
class Time {
public:
    static float deltaTime() { return delta_ * scale_; }
    static float unscaledDeltaTime() { return delta_; }
    static float timeScale() { return scale_; }
    static void setTimeScale(float s) { scale_ = s < 0.f ? 0.f : s; }
    // Game time since start (scaled) and real time since start (unscaled).
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static std::int64_t frameCount() { return frame_; }

    // Host side: begin a frame of the given real duration.
    static void BeginFrame(float unscaledDelta);
    static void Reset();

private:
    static inline float delta_ = 0.f;
    static inline float scale_ = 1.f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline std::int64_t frame_ = 0;
};

}  // namespace engine
