#pragma once
// Write access to the save file and to the files SQLite keeps beside it.
#include <string>
#include <vector>

namespace engine {

// Whether the store may write the file: its owner may write it and so may this process. A
// file whose owner-write bit is off counts as read-only even for a process the system would
// let write it anyway, so a save the player marked read-only is never written.
bool MayWriteFile(const std::string& path);

// A session on a read-only save leaves "-wal"/"-shm" companions behind with the save's own
// mode (SQLite creates them so). Once the save is writable again they would make every commit
// fail, so each companion the store may not write is given back its owner's write access or,
// when that is refused, removed if it holds nothing (the -shm is an index SQLite rebuilds; an
// empty -wal holds no commits). Returns the companions dealt with; `error` names one that
// could not be, and the store must not be written then.
std::vector<std::string> RepairReadOnlyCompanions(const std::string& path, std::string& error);

}  // namespace engine
