/*
 * Checks that the bundle's static calls pass their events on to the manager's sink, and that the
 * interstitial interval accepts only usable numbers. The interval is static and outlives a test,
 * so the fixture puts the default back around each one.
 */
#include "services/sdk_bundle.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log.h"
#include "game/services/ad_test_support.h"

namespace warden::testing {
namespace {

// Named after the unit under test (warden::SDKBundle).
class SDKBundle : public AdServicesTest {};

TEST_F(SDKBundle, ProductionAndDesignEventsReachTheAnalyticsSink) {
    warden::SDKBundle::GameProductionEvent(2, 7);
    warden::SDKBundle::DesignEvent("tutorial_done");
    warden::SDKBundle::DesignEvent("offline_minutes", 4.5);
    ASSERT_EQ(events->events.size(), 3u);
    EXPECT_EQ(events->events[0].kind, AnalyticsKind::Production);
    // The two numbers are joined to the name in the order they were passed.
    EXPECT_EQ(events->events[0].name, "production_2_7");
    EXPECT_EQ(events->events[1].kind, AnalyticsKind::Design);
    EXPECT_EQ(events->events[1].name, "tutorial_done");
    // An event without a number has no value at all, which differs from a value of 0.
    EXPECT_FALSE(events->events[1].value.has_value());
    EXPECT_EQ(events->events[2].value, 4.5);
}

TEST_F(SDKBundle, InterstitialIntervalIsSettableAndStaysAFiniteNonNegativeNumber) {
    EXPECT_FLOAT_EQ(warden::SDKBundle::GetInterIntervalTime(), 60.f);
    warden::SDKBundle::SetInterIntervalTime(25.f);
    EXPECT_FLOAT_EQ(warden::SDKBundle::GetInterIntervalTime(), 25.f);
    warden::SDKBundle::SetInterIntervalTime(-3.f);
    EXPECT_FLOAT_EQ(warden::SDKBundle::GetInterIntervalTime(), 0.f);
    engine::LogCapture cap;
    // NaN fails every comparison, so a plain lower limit might let it through. It gives the
    // default of 60, not the 0 set just before.
    warden::SDKBundle::SetInterIntervalTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(warden::SDKBundle::GetInterIntervalTime(), 60.f);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Warning, "interstitial interval is not a number of seconds; using 60"));
}

}  // namespace
}  // namespace warden::testing
