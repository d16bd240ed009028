/*
 * Sums figures of glibc's mallinfo2, whose size_t fields don't wrap as mallinfo's ints do.
 */
#include "support/Heap.h"

#include <malloc.h>

namespace support {

std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

bool isHeapCounted() {
    return mallinfo2().uordblks != 0;
}

} // namespace support
