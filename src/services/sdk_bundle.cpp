/*
 * Forwards events to the sink AdManager holds, fetched on each call, and keeps the interstitial
 * interval finite and non-negative.
 */
#include "services/sdk_bundle.h"

#include "engine/core/log.h"
#include "services/ad_manager.h"

#include <fmt/format.h>

#include <cmath>

namespace warden {

void SDKBundle::GameProductionEvent(int worldID, int index) {
    AdManager::Instance().analytics().ProductionEvent(fmt::format("production_{0}_{1}", worldID, index));
}

void SDKBundle::DesignEvent(std::string_view eventName) { AdManager::Instance().analytics().DesignEvent(eventName); }

void SDKBundle::DesignEvent(std::string_view eventName, double value) {
    AdManager::Instance().analytics().DesignEvent(eventName, value);
}

void SDKBundle::SetInterIntervalTime(float seconds) {
    // Must come before the clamp: NaN compares false with 0 and would pass through it. So -5
    // becomes 0, but negative infinity becomes 60.
    if (!std::isfinite(seconds)) {
        engine::Log::WarningF("interstitial interval is not a number of seconds; using {}", kDefaultInterIntervalTime);
        seconds = kDefaultInterIntervalTime;
    }
    interIntervalTime_ = seconds < 0.f ? 0.f : seconds;
}

}  // namespace warden
