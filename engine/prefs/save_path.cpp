/*
 * Picks the save location from environment variables, falling from one base folder to the next,
 * without creating or checking anything on disk.
 */
#include "engine/prefs/save_path.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

// Unset and empty variables both give an empty view, so callers need one test.
std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string_view(v) : std::string_view();
}

}  // namespace

std::string DefaultSavePath() {
    namespace fs = std::filesystem;
    std::string_view xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return (fs::path(xdg) / "warden" / "save.db").string();
    std::string_view home = Env("HOME");
    if (!home.empty()) return (fs::path(home) / ".local" / "share" / "warden" / "save.db").string();
    return "./warden-save.db";
}

}  // namespace engine
