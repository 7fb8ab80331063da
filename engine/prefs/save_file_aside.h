#pragma once
// Moves a save file that is not a valid store out of the way. Nothing is ever
// deleted: a player (or support) can still look at what was there.
#include <optional>
#include <string>

namespace engine {

// Renames `path` and its "-wal"/"-shm" companions to
// "<path>.damaged-<UTC yyyymmdd-hhmmss>" (then "-2", "-3", … when that name is
// taken), using the engine's wall clock. Returns the new name of the main file,
// or nothing with `error` set when a rename fails.
std::optional<std::string> MoveSaveFileAside(const std::string& path, std::string& error);

}  // namespace engine
