#pragma once
// Asking the kernel to back a large block not yet touched with 2 MiB pages
// instead of 4 KiB ones: a hint, ignored where the system keeps huge pages
// off. At hundreds of thousands of balancing lines the table's entries,
// index and texts are tens of MB read all over, and with small pages
// nearly every scattered read also misses the processor's address cache.
#include <cstddef>
#include <cstdint>

#include <sys/mman.h>

namespace Korv {

inline constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

// The whole huge pages inside [start, start + bytes): [first, end), empty
// when first >= end. Only those may be asked for; the rest of their pages
// may belong to other blocks.
struct HugePageSpan {
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};
constexpr HugePageSpan WholeHugePagesIn(std::uintptr_t start, std::size_t bytes) noexcept {
    const std::uintptr_t mask = HugePageBytes - 1;
    return {(start + mask) & ~mask, (start + bytes) & ~mask};
}

// A block under 2 MiB holds no whole huge page, so it is never asked for.
inline void AdviseHugePages(const void* data, std::size_t bytes) noexcept {
    const HugePageSpan span = WholeHugePagesIn(reinterpret_cast<std::uintptr_t>(data), bytes);
    if (span.end > span.first) ::madvise(reinterpret_cast<void*>(span.first), span.end - span.first, MADV_HUGEPAGE);
}

}  // namespace Korv
