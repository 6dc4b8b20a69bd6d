#include "app/Heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace kerbside {

void PrepareHeap() {
    constexpr int hugePage = 2 << 20;
    // Only addresses: a page costs nothing until it is used.
    constexpr int reserve = 128 * hugePage;
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * reserve);
    void* room = std::aligned_alloc(hugePage, reserve);
    if (room) madvise(room, reserve, MADV_HUGEPAGE);
    std::free(room);
}

}  // namespace kerbside
