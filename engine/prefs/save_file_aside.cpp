/*
 * Gives a damaged save and its companions a new shared name in the same folder. A time-stamped
 * base name is tried first, then numbered ones, and a name is accepted only if the main file and
 * its companions would all land on unused paths. The renames follow, main file first.
 */
#include "engine/prefs/save_file_aside.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/prefs/sqlite_prefs_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Anything there at all, or a path we cannot even look at, counts as taken.
bool Taken(const std::string& p) {
    std::error_code ec;
    // Links are not followed, so a dangling symbolic link still counts as taken.
    fs::file_status s = fs::symlink_status(p, ec);
    return s.type() != fs::file_type::not_found;
}

bool NameIsFree(const std::string& aside) {
    if (Taken(aside)) return false;
    // On POSIX a rename replaces an existing file without an error, so the companion names must be
    // free as well, or the -wal of an earlier damaged save could be overwritten.
    for (const char* suffix : prefs_format::kCompanionSuffixes) {
        if (Taken(aside + suffix)) return false;
    }
    return true;
}

std::optional<std::string> FreeAsideName(const std::string& path) {
    // The clock is read once, so the base stays fixed while n runs from 2 to 9999; with the bare
    // base that makes 9999 names to try.
    const CalendarTime t = Clock::ToUtc(Clock::NowUtc());
    const std::string base = fmt::format("{}.damaged-{:04}{:02}{:02}-{:02}{:02}{:02}", path, t.year, t.month,
                                         t.day, t.hour, t.minute, t.second);
    if (NameIsFree(base)) return base;
    for (int n = 2; n < 10000; ++n) {
        std::string candidate = fmt::format("{}-{}", base, n);
        if (NameIsFree(candidate)) return candidate;
    }
    return std::nullopt;
}

bool MoveOne(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) error = fmt::format("cannot rename {} to {}: {}", from, to, ec.message());
    return !ec;
}

}  // namespace

std::optional<std::string> MoveSaveFileAside(const std::string& path, std::string& error) {
    std::optional<std::string> aside = FreeAsideName(path);
    if (!aside) {
        error = fmt::format("no free name beside {}", path);
        return std::nullopt;
    }
    if (!MoveOne(path, *aside, error)) return std::nullopt;
    // A companion left behind would be read as part of the fresh store.
    for (const char* suffix : prefs_format::kCompanionSuffixes) {
        if (Taken(path + suffix) && !MoveOne(path + suffix, *aside + suffix, error)) return std::nullopt;
    }
    return aside;
}

}  // namespace engine
