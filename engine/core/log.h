#pragma once
// The engine's log: three levels, messages written exactly as given (no prefix
// added to the text itself). Tests attach a capture to read what was logged.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void InfoF(fmt::format_string<Args...> f, Args&&... args) {
        Info(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void WarningF(fmt::format_string<Args...> f, Args&&... args) {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void ErrorF(fmt::format_string<Args...> f, Args&&... args) {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    // Number of error lines written since start (or the last ResetCounters).
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounters();

    // Console output can be silenced (tests, benchmarks); counters and captures still run.
    static void SetConsoleEnabled(bool enabled);
    // Also append every line to this file (empty path: no file).
    static void SetFile(const std::string& path);
};

// Collects every line logged while it is alive (nested captures all receive lines).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsSubstring(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
