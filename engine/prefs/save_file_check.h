#pragma once
// Tells, before the store opens a save file, whether the file is one of ours,
// something to start fresh over, or something that must be moved out of the way.
#include <string>

namespace engine {

enum class SaveFileState {
    Fresh,     // missing, empty, or a database with nothing in it
    Store,     // a save store this version reads, passing SQLite's full integrity check
    Newer,     // a save store written by a newer version: to be kept exactly as it is
    Damaged,   // not a valid save store: garbage, truncated, corrupt, another program's
    Unusable,  // cannot be examined at all: a folder, no permission, locked, I/O error
};

struct SaveFileCheck {
    SaveFileState state = SaveFileState::Fresh;
    std::string detail;  // why, for Newer, Damaged and Unusable
};

// Reads the file without changing it (a read-only connection that writes nothing back).
SaveFileCheck CheckSaveFile(const std::string& path);

}  // namespace engine
