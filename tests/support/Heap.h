#pragma once

#include <cstddef>

#include <gtest/gtest.h>

namespace support {

/// What the program holds from malloc: the blocks in its arenas, and the large ones that malloc maps on their own.
std::size_t heapInUse();

/// Whether malloc keeps the figures that `heapInUse` reads. Built with the sanitizers, the program's malloc is theirs,
/// and glibc's figures of it stay at nothing.
bool isHeapCounted();

} // namespace support

/// Comes first in a test that weighs the heap: where nothing counts it, every weight would pass.
#define SKIP_WHERE_THE_HEAP_IS_NOT_COUNTED()                                                                           \
    if (!support::isHeapCounted()) GTEST_SKIP() << "this program's malloc keeps no figures to read"
