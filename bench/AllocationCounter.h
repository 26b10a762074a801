#pragma once
// Every heap allocation of the benchmark program, counted at the C level:
// operator new ends in malloc, and ICU, SDL and FreeType allocate with it
// directly. Included by one source of a benchmark program only (it defines
// the allocator's entry points), after the headers that declare them
// (SDL's). With g_trace set, each allocation prints
// its call stack.
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
}
namespace {
std::atomic<long> g_allocations{0};
std::atomic<bool> g_trace{false};

void Counted() {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // backtrace itself may allocate on its first use: the flag is off meanwhile.
    if (g_trace.exchange(false, std::memory_order_relaxed)) {
        void* frames[24];
        const int n = backtrace(frames, 24);
        (void)!write(2, "-- allocation\n", 14);
        backtrace_symbols_fd(frames, n, 2);
        g_trace.store(true, std::memory_order_relaxed);
    }
}
}  // namespace
extern "C" {
void* malloc(std::size_t n) {
    Counted();
    return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) {
    Counted();
    return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) {
    Counted();
    return __libc_realloc(p, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) {
    Counted();
    return __libc_memalign(alignment, n);
}
void* memalign(std::size_t alignment, std::size_t n) {
    Counted();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) {
    Counted();
    *out = __libc_memalign(alignment, n);
    return *out ? 0 : ENOMEM;
}
}

