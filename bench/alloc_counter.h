#pragma once
// Counts heap allocations of the whole process (benchmarks link alloc_counter.cpp,
// which replaces the global operator new).

#include <cstdint>

namespace evo::bench {
// Allocations made since the process started.
std::uint64_t AllocationCount();
}  // namespace evo::bench
