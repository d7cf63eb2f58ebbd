#include "bench/alloc_counter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<bool> g_sorting{false};
std::atomic<std::uint64_t> g_program{0};
std::atomic<std::uint64_t> g_library{0};
// Set while an allocation is being sorted: the stack walk may allocate itself.
thread_local bool t_sorting = false;

// The C++ runtime's code, which allocates on behalf of whoever called it: its
// libraries, and the standard library's functions the program's file holds
// copies of (a library calling std::string's members may be sent to those).
bool InRuntime(const Dl_info& at) {
    for (const char* name : {"libstdc++", "libc.so", "libgcc_s", "libm.so"}) {
        if (std::strstr(at.dli_fname, name)) return true;
    }
    if (!at.dli_sname) return false;
    for (const char* prefix : {"_ZNSt", "_ZNKSt", "_ZSt", "_Zn"}) {
        if (std::strncmp(at.dli_sname, prefix, std::strlen(prefix)) == 0) return true;
    }
    return false;
}

// Whether the allocation of the calling operator new was asked for by this
// program: its nearest caller outside the runtime lies in the program's file.
// Inlined, so frame 0 is operator new itself and frame 1 what called it.
[[gnu::always_inline]] inline bool AskedByProgram() {
    static const void* const programBase = [] {
        Dl_info self{};
        dladdr(reinterpret_cast<const void*>(&evo::bench::AllocationCount), &self);
        return self.dli_fbase;
    }();
    void* frames[24];
    const int count = backtrace(frames, 24);
    for (int i = 1; i < count; ++i) {
        Dl_info info{};
        if (!dladdr(frames[i], &info) || !info.dli_fname) return false;
        if (InRuntime(info)) continue;
        return info.dli_fbase == programBase;
    }
    return false;
}

[[gnu::always_inline]] inline void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_sorting.load(std::memory_order_relaxed) && !t_sorting) {
        t_sorting = true;
        (AskedByProgram() ? g_program : g_library).fetch_add(1, std::memory_order_relaxed);
        t_sorting = false;
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace evo::bench {
std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void SortAllocations(bool on) {
    if (on) {
        // The first walk loads the unwinder: done here, not inside an allocation.
        void* frames[4];
        t_sorting = true;
        backtrace(frames, 4);
        t_sorting = false;
    }
    g_sorting.store(on, std::memory_order_relaxed);
}
std::uint64_t ProgramAllocationCount() { return g_program.load(std::memory_order_relaxed); }
std::uint64_t LibraryAllocationCount() { return g_library.load(std::memory_order_relaxed); }
}  // namespace evo::bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
