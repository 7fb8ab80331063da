#pragma once
// Appends events to a local file, one JSON object per line, for a back end to send later:
//   {"time":"2025-03-01T12:00:00.250Z","kind":"design","name":"ad_fly_Reward_Done","value":1}
// ("value" only when the event has one). Events are queued and written together by Flush
// (once per frame) or when kFlushCount are waiting, so the file is not opened per event.
// A failed write drops the queued events and logs one warning for the sink's life.
// Queued lines are formatted straight into one reused buffer, so steady play allocates
// nothing per event.
#include "services/analytics_sink.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace warden {

class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::size_t kFlushCount = 32;
    static constexpr std::string_view kFileName = "analytics.jsonl";

    explicit JsonLinesAnalyticsSink(std::string path);
    // Writes what is still queued.
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    // The analytics file in the folder of the save file.
    static std::string PathBeside(std::string_view savePath);
    // One line (without the line end) for an event.
    static std::string FormatLine(const AnalyticsEvent& event);
    // The same line appended to `out`.
    static void AppendLine(std::string& out, AnalyticsKind kind, std::string_view name, std::optional<double> value,
                           engine::UtcMicros time);

    void DesignEvent(std::string_view name, std::optional<double> value = std::nullopt) override;
    void ProductionEvent(std::string_view name) override;
    void Flush() override;

    const std::string& path() const { return path_; }
    std::size_t pending() const { return pendingLines_; }

private:
    void Queue(AnalyticsKind kind, std::string_view name, std::optional<double> value);

    std::string path_;
    std::string pending_;  // the queued lines, each with its line end
    std::size_t pendingLines_ = 0;
    bool warned_ = false;
};

}  // namespace warden
