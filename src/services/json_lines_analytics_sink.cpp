/*
 * Formats analytics events as JSON text and appends them to a file in batches. Each event is
 * stamped and written into a shared buffer when it is queued; Flush later sends the whole buffer
 * through one open file descriptor. A full batch, an outside call to Flush or the sink's
 * destruction starts that write.
 */
#include "services/json_lines_analytics_sink.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

namespace warden {

namespace {

// "2025-03-01T12:00:00.250Z"
void AppendUtcStamp(std::string& out, engine::UtcMicros t) {
    // The remainder of a negative time is negative, so it is lifted into 0 to 999,999 and the
    // second is rounded down. For -250,000 this gives 750,000 and the whole second -1,000,000,
    // printed with ".750".
    engine::UtcMicros micros = t % 1'000'000;
    if (micros < 0) micros += 1'000'000;
    const engine::CalendarTime c = engine::Clock::ToUtc(t - micros);
    fmt::format_to(std::back_inserter(out), "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", c.year, c.month, c.day,
                   c.hour, c.minute, c.second, micros / 1000);
}

// A JSON string. Printable ASCII (every name the game sends) is escaped here; anything else
// goes through the JSON library, which also replaces a broken byte rather than fail the line.
void AppendJsonString(std::string& out, std::string_view text) {
    // Within this range only the quote and the backslash need escaping, so the loop below
    // suffices. Control characters and non-ASCII bytes fail the test.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
    if (!plain) {
        // Indent -1 keeps the output on one line, and line breaks inside the text come out
        // escaped, so an event cannot spill over several lines.
        out += nlohmann::ordered_json(std::string(text))
                   .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::string path) : path_(std::move(path)) {
    // Room for 32 lines of 128 bytes, 4096 in all; longer lines simply make the buffer grow.
    pending_.reserve(kFlushCount * 128);
}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() { Flush(); }

// "saves/game.dat" gives "saves/analytics.jsonl"; a bare file name gives "analytics.jsonl".
std::string JsonLinesAnalyticsSink::PathBeside(std::string_view savePath) {
    const std::filesystem::path dir = std::filesystem::path(savePath).parent_path();
    return (dir / kFileName).string();
}

std::string JsonLinesAnalyticsSink::FormatLine(const AnalyticsEvent& event) {
    std::string line;
    AppendLine(line, event.kind, event.name, event.value, event.time);
    return line;
}

void JsonLinesAnalyticsSink::AppendLine(std::string& out, AnalyticsKind kind, std::string_view name,
                                        std::optional<double> value, engine::UtcMicros time) {
    out += R"({"time":")";
    AppendUtcStamp(out, time);
    out += kind == AnalyticsKind::Design ? R"(","kind":"design","name":)" : R"(","kind":"production","name":)";
    AppendJsonString(out, name);
    if (value) {
        out += R"(,"value":)";
        out += nlohmann::ordered_json(*value).dump();  // the library's number text
    }
    out += '}';
}

void JsonLinesAnalyticsSink::DesignEvent(std::string_view name, std::optional<double> value) {
    Queue(AnalyticsKind::Design, name, value);
}

void JsonLinesAnalyticsSink::ProductionEvent(std::string_view name) {
    Queue(AnalyticsKind::Production, name, std::nullopt);
}

// The time is taken here, so a line tells when the event happened and not when it was written. The
// 32nd waiting line triggers the flush.
void JsonLinesAnalyticsSink::Queue(AnalyticsKind kind, std::string_view name, std::optional<double> value) {
    AppendLine(pending_, kind, name, value, engine::Clock::NowUtc());
    pending_ += '\n';
    if (++pendingLines_ >= kFlushCount) Flush();
}

void JsonLinesAnalyticsSink::Flush() {
    // With nothing queued the file is neither opened nor created.
    if (pendingLines_ == 0) return;
    // Plain descriptors: a stdio stream would allocate its buffer on every flush.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    const bool opened = fd >= 0;
    // Saved at once, because later calls may overwrite errno before the warning is built.
    const int openError = errno;
    bool ok = opened;
    if (ok) {
        const char* data = pending_.data();
        std::size_t left = pending_.size();
        // A write may take only part of the data, so the loop moves on by what was accepted: 100
        // of 300 bytes leaves 200. An interrupted call is repeated, while any other error or a
        // zero result ends the loop as a failure.
        while (ok && left > 0) {
            const ssize_t n = ::write(fd, data, left);
            if (n < 0 && errno == EINTR) continue;
            ok = n > 0;
            if (ok) {
                data += n;
                left -= static_cast<std::size_t>(n);
            }
        }
        if (::close(fd) != 0) ok = false;
    }
    if (!ok && !warned_) {
        warned_ = true;
        engine::Log::Warning("analytics events could not be written to " + path_ +
                             (opened ? std::string() : std::string(": ") + std::strerror(openError)));
    }
    // Cleared after a failure too, so an unwritable path cannot make the buffer grow without end.
    // Clearing keeps the capacity for the next batch.
    pending_.clear();
    pendingLines_ = 0;
}

}  // namespace warden
