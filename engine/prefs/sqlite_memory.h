#pragma once
// SQLite's memory through the shared block pool. Each commit of the save makes SQLite take
// and give back the same buffers (statement registers, journal pages); served from the
// pool's free lists they stop reaching the system allocator after the first commits.

namespace engine {

// Installs the pooled allocator if SQLite has not started yet (the first call does the
// work). False when SQLite was already running with its own allocator, which then stays.
bool UseSqlitePooledMemory();

}  // namespace engine
