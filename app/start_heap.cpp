/*
 * Grows the heap with one throwaway block, marks that range for huge pages and frees the block for
 * later allocations to use.
 */
#include "app/start_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace evo {

void PrepareStartHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The probe is 4096 bytes smaller than this threshold, so malloc takes it from the heap and
    // not from a mapping of its own.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kStartHeapBytes));
    // At 64 MiB, freeing the 32 MiB probe doesn't hand the memory straight back to the system.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStartHeapBytes));
    constexpr std::size_t kProbeBytes = kStartHeapBytes - 4096;
    const auto breakBefore = reinterpret_cast<std::uintptr_t>(sbrk(0));
    void* probe = std::malloc(kProbeBytes);
    const auto breakAfter = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const auto start = reinterpret_cast<std::uintptr_t>(probe);
    // Only when the block lies in the heap whose break it just moved.
    if (probe != nullptr && breakAfter > breakBefore && start < breakAfter && breakAfter - start >= kProbeBytes) {
        constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
        // Rounds up to a 2 MiB boundary: 0x1234000 becomes 0x1400000.
        const std::uintptr_t from = (start + kHugePage - 1) & ~(kHugePage - 1);
        if (breakAfter > from) madvise(reinterpret_cast<void*>(from), breakAfter - from, MADV_HUGEPAGE);
    }
    std::free(probe);
#endif
}

}  // namespace evo
