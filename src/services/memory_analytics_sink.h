#pragma once
// Keeps every event in memory, in order (tests, and a game started without a file).
#include "services/analytics_sink.h"

#include <algorithm>
#include <vector>

namespace warden {

class MemoryAnalyticsSink : public AnalyticsSink {
public:
    std::vector<AnalyticsEvent> events;

    void DesignEvent(std::string_view name, std::optional<double> value = std::nullopt) override {
        events.push_back({AnalyticsKind::Design, std::string(name), value, engine::Clock::NowUtc()});
    }
    void ProductionEvent(std::string_view name) override {
        events.push_back({AnalyticsKind::Production, std::string(name), std::nullopt, engine::Clock::NowUtc()});
    }

    // Names of the events, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        names.reserve(events.size());
        for (const auto& e : events) names.push_back(e.name);
        return names;
    }
    int Count(std::string_view name) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
    }
};

}  // namespace warden
