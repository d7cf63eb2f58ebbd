#pragma once
// Counts heap allocations (benchmarks link alloc_counter.cpp, which replaces
// the global operator new): of the whole process, and, while sorting is on,
// those this program asked for apart from those a library asked for on its own
// (a GL driver compiling a shader, say), whichever thread made them.

#include <cstdint>

namespace evo::bench {
// Allocations made since the process started.
std::uint64_t AllocationCount();
// Whether allocations are sorted by who asked (slower: each one walks its stack).
void SortAllocations(bool on);
// Sorted allocations asked for by this program's own code (through the C++
// runtime or not), and by the libraries it calls, counted while sorting was on.
std::uint64_t ProgramAllocationCount();
std::uint64_t LibraryAllocationCount();
}  // namespace evo::bench
