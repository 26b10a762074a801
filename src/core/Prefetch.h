#pragma once
// Asking the memory for lines a loop will read soon, so that a walk over
// scattered objects waits for several misses at once. Only a hint: a stale
// or wild address does no harm, since a prefetch never faults.
namespace Korv {

inline void PrefetchLines(const void* at, int lines) noexcept {
    const char* p = static_cast<const char*>(at);
    for (int line = 0; line < lines; ++line) __builtin_prefetch(p + 64 * line);
}

}  // namespace Korv
