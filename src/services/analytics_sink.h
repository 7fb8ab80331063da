#pragma once
// Where analytics events go: design events (a name and an optional value) and production
// events (a name). A sink may queue events; Flush hands the queued ones on.
#include "engine/core/clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace warden {

enum class AnalyticsKind { Design, Production };

struct AnalyticsEvent {
    AnalyticsKind kind = AnalyticsKind::Design;
    std::string name;
    std::optional<double> value;
    engine::UtcMicros time = 0;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void DesignEvent(std::string_view name, std::optional<double> value = std::nullopt) = 0;
    virtual void ProductionEvent(std::string_view name) = 0;
    // Hands on what is queued (called once per frame); never throws.
    virtual void Flush() {}
};

}  // namespace warden
