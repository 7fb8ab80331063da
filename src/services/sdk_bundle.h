#pragma once
// The static entry point of the advertising and analytics bundle: analytics events and the
// bundle's settings. Events go to the analytics sink of AdManager.
#include <string_view>

namespace warden {

class SDKBundle {
public:
    static constexpr float kDefaultInterIntervalTime = 60.f;

    // The production event "production_{worldID}_{index}" of a room unlock.
    static void GameProductionEvent(int worldID, int index);
    static void DesignEvent(std::string_view eventName);
    static void DesignEvent(std::string_view eventName, double value);

    // Seconds of game time that must pass between interstitials (and after a completed
    // rewarded ad) before the next interstitial may show.
    static float GetInterIntervalTime() { return interIntervalTime_; }
    // A negative interval counts as 0; a non-finite one as the default.
    static void SetInterIntervalTime(float seconds);

private:
    static inline float interIntervalTime_ = kDefaultInterIntervalTime;
};

}  // namespace warden
