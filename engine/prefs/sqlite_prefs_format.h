#pragma once
// The save file's layout, shared by the store and the check that recognises it.
#include <cstdint>

namespace engine::prefs_format {

// Written to the database header so that our own file can be told from any
// other SQLite database ("WRDN").
inline constexpr std::int32_t kApplicationId = 0x5752444E;
// The layout version in the header's user_version. A file with a higher number was written by
// a newer version of the store and is never written by this one.
inline constexpr std::int32_t kSchemaVersion = 1;

// Files SQLite keeps beside the save in WAL mode; they belong to the save.
inline constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

// How long a statement waits for another connection's lock before failing.
inline constexpr int kBusyTimeoutMs = 250;

// Values of the `kind` column.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

// Integers live in ivalue; strings in svalue. A float is kept both as REAL in
// fvalue and as its 32 bits in ivalue: SQLite turns NaN into NULL and may write
// -0.0 as the integer 0, so only the bits bring every float back exactly.
inline constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "ivalue INTEGER, fvalue REAL, svalue TEXT)";

}  // namespace engine::prefs_format
