/*
 * Turns each event into a finished JSON line as it arrives, then appends the waiting lines to the
 * file in one go. Both event methods pass through Queue, which stamps the current time, so a
 * delayed write does not change the recorded time. Flush empties the queue whether or not the
 * write worked, and the destructor calls it a last time.
 */
#include "services/json_lines_analytics_sink.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace warden {

namespace {

// "2025-03-01T12:00:00.250Z"
std::string UtcStamp(engine::UtcMicros t) {
    // The remainder is negative for times before 1970: -250000 becomes 750000, and subtracting
    // that gives the whole second -1000000, shown with .750.
    engine::UtcMicros micros = t % 1'000'000;
    if (micros < 0) micros += 1'000'000;
    const engine::CalendarTime c = engine::Clock::ToUtc(t - micros);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", c.year, c.month, c.day, c.hour, c.minute,
                       c.second, micros / 1000);
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string path) : path_(std::move(path)) {
    // Queue flushes at this size and clear() keeps the capacity, so the vector does not need to
    // grow.
    lines_.reserve(kFlushCount);
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() { Flush(); }

std::string JsonLinesAnalyticsSink::PathBeside(std::string_view savePath) {
    // A bare file name has an empty parent, which leaves just kFileName, relative to the working
    // directory.
    const std::filesystem::path dir = std::filesystem::path(savePath).parent_path();
    return (dir / kFileName).string();
}

std::string JsonLinesAnalyticsSink::FormatLine(const AnalyticsEvent& event) {
    // The ordered type keeps the keys in the order they are added; the plain json type would sort
    // them.
    nlohmann::ordered_json line;
    line["time"] = UtcStamp(event.time);
    line["kind"] = event.kind == AnalyticsKind::Design ? "design" : "production";
    line["name"] = event.name;
    if (event.value) line["value"] = *event.value;
    // Names come from the game, but keep a broken byte from failing the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalyticsSink::DesignEvent(std::string_view name, std::optional<double> value) {
    Queue(AnalyticsKind::Design, name, value);
}

void JsonLinesAnalyticsSink::ProductionEvent(std::string_view name) {
    Queue(AnalyticsKind::Production, name, std::nullopt);
}

void JsonLinesAnalyticsSink::Queue(AnalyticsKind kind, std::string_view name, std::optional<double> value) {
    lines_.push_back(FormatLine({kind, std::string(name), value, engine::Clock::NowUtc()}));
    if (lines_.size() >= kFlushCount) Flush();
}

void JsonLinesAnalyticsSink::Flush() {
    if (lines_.empty()) return;
    std::FILE* file = std::fopen(path_.c_str(), "ab");
    const bool opened = file != nullptr;
    // Read right after fopen, before another library call can overwrite it; it is used only when
    // the open failed.
    const int openError = errno;
    bool ok = opened;
    if (ok) {
        for (const std::string& line : lines_) {
            if (std::fwrite(line.data(), 1, line.size(), file) != line.size() || std::fputc('\n', file) == EOF) {
                ok = false;
                break;
            }
        }
        // Buffered lines may reach the disk only at the close, so a failure here counts as a
        // failed write.
        if (std::fclose(file) != 0) ok = false;
    }
    if (!ok && !warned_) {
        warned_ = true;
        engine::Log::Warning("analytics events could not be written to " + path_ +
                             (opened ? std::string() : std::string(": ") + std::strerror(openError)));
    }
    lines_.clear();
}

}  // namespace warden
