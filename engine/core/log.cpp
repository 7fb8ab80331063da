/*
 * Fans each log line out from one process-wide state: Write counts it, stores it in the attached
 * captures, then passes it to the console and file loggers. Info, Warning and Error are routes
 * into Write, so counters and captures see a line even when the console is off. LogCapture objects
 * enter themselves in the shared list on construction and leave it on destruction, which ties
 * their collecting to their lifetime.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    bool consoleEnabled = true;
    int errors = 0;
    int warnings = 0;
    std::vector<LogCapture*> captures;
};

// Built on first use, so logging works during static initialisation of other code too.
LogState& State() {
    static LogState state = [] {
        LogState s;
        s.console = spdlog::stderr_color_mt("warden");
        s.console->set_pattern("%^[%l]%$ %v");
        s.console->set_level(spdlog::level::info);
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (level == LogLevel::Error) ++s.errors;
    if (level == LogLevel::Warning) ++s.warnings;
    for (LogCapture* c : s.captures) c->entries_.push_back({level, std::string(text)});
    // The text goes in as an argument, not as the format string, so braces in a message such as
    // "{0}" are printed instead of parsed.
    if (s.consoleEnabled) s.console->log(ToSpd(level), "{}", text);
    if (s.file) s.file->log(ToSpd(level), "{}", text);
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
// Captures keep their entries; only the two counters restart.
void Log::ResetCounters() {
    State().errors = 0;
    State().warnings = 0;
}

void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    if (s.file) {
        s.file->flush();
        // spdlog refuses a second logger under a registered name, so the old one must be dropped
        // before basic_logger_mt reuses it.
        spdlog::drop("warden-file");
        s.file.reset();
    }
    if (path.empty()) return;
    try {
        // The last argument truncates: each call starts the file empty.
        s.file = spdlog::basic_logger_mt("warden-file", path, true);
        s.file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        s.file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& e) {
        s.file.reset();
        // The file logger is null by now, so this warning reaches the counter, captures and
        // console only.
        Warning(std::string("log file could not be opened: ") + e.what());
    }
}

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& caps = State().captures;
    // Removes by address, so captures may end in any order.
    caps.erase(std::remove(caps.begin(), caps.end(), this), caps.end());
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.level == level && e.text == text; });
}

bool LogCapture::ContainsSubstring(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text.find(text) != std::string::npos; });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
