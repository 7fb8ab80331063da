/*
 * Decides whether a save file may be written and gives write access back to the SQLite companions
 * beside it. The repair loop passes over absent, writable and non-regular companions, tries a
 * permission change on the others, and falls back to deletion only where nothing would be lost.
 * The first companion that resists both ends the loop.
 */
#include "engine/prefs/save_file_access.h"

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <string_view>

#include "engine/prefs/sqlite_prefs_format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool OwnerMayWrite(const std::string& path) {
    std::error_code ec;
    const fs::perms perms = fs::status(path, ec).permissions();
    // A failed status reports perms::unknown, which has the owner-write bit set, so the error code
    // must be tested too.
    return !ec && (perms & fs::perms::owner_write) != fs::perms::none;
}

// Repairs one companion that exists and may not be written; false with `error` set when it
// had to stay as it is.
bool Repair(const std::string& companion, bool holdsNothingToKeep, std::string& error) {
    std::error_code ec;
    fs::permissions(companion, fs::perms::owner_write, fs::perm_options::add, ec);
    if (!ec && MayWriteFile(companion)) return true;
    const std::string refused = ec ? ec.message() : "still not writable";
    if (holdsNothingToKeep && fs::remove(companion, ec)) return true;
    error = fmt::format("{} is read-only and could not be made writable ({})", companion, refused);
    return false;
}

}  // namespace

bool MayWriteFile(const std::string& path) {
    return OwnerMayWrite(path) && access(path.c_str(), W_OK) == 0;
}

std::vector<std::string> RepairReadOnlyCompanions(const std::string& path, std::string& error) {
    std::vector<std::string> repaired;
    for (const char* suffix : prefs_format::kCompanionSuffixes) {
        const std::string companion = path + suffix;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(companion, ec);
        // The status was taken without following links, so a companion that is a symbolic link is
        // skipped and its target keeps its mode.
        if (status.type() != fs::file_type::regular || MayWriteFile(companion)) continue;
        // A -wal whose size cannot be read counts as holding something and is not removed.
        const bool holdsNothingToKeep = std::string_view(suffix) == "-shm" || fs::file_size(companion, ec) == 0;
        if (!Repair(companion, holdsNothingToKeep && !ec, error)) return repaired;
        repaired.push_back(companion);
    }
    return repaired;
}

}  // namespace engine
