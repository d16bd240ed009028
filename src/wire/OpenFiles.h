#pragma once

#include <cstddef>

namespace wire {

/// Raises this process's soft limit of open files to its hard limit. The usual soft limit of 1,024 is a relic of old
/// interfaces; a game with its own server needs its files and its callers' sockets besides.
void raiseOpenFileLimit();

/// How many files this process may have open at once: its soft limit.
std::size_t openFileLimit();

} // namespace wire
