#pragma once
// Counts heap allocations (benchmarks link alloc_counter.cpp, which replaces
// the global operator new): of the whole process, and of the calling thread
// alone, which leaves out the threads of a driver (llvmpipe rasterises on its own).

#include <cstdint>

namespace evo::bench {
// Allocations made since the process started.
std::uint64_t AllocationCount();
// Allocations the calling thread made since it started.
std::uint64_t ThreadAllocationCount();
}  // namespace evo::bench
