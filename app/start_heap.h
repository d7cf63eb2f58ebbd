#pragma once
// PrepareStartHeap: loading the game makes some fifteen megabytes of small
// objects, and the kernel backs fresh heap memory one 4 KiB page fault at a
// time: thousands of faults, a good part of the start. Called first in main,
// it grows the heap once by kStartHeapBytes and asks for huge pages there, so
// the same memory comes in 2 MiB pieces. Large blocks come from the heap too
// and freed memory is kept, so a file read and dropped leaves pages to reuse.
// Does nothing where the allocator does not grow the heap by break (a
// sanitizer's, another C library's).

#include <cstddef>

namespace evo {

inline constexpr std::size_t kStartHeapBytes = std::size_t{32} << 20;

void PrepareStartHeap();

}  // namespace evo
