#pragma once
// Recycled memory for the engine's small, numerous objects: scene objects,
// components and their life tokens. An island's views make tens of thousands
// of them at once and free them together; the general allocator pays for
// every one of them again, the pool hands back a freed block of the same size
// class in a few instructions. Blocks up to a kilobyte come from per-thread
// free lists (a block freed on another thread joins that thread's list);
// larger ones, and every block in sanitizer builds (so that use after free is
// still caught), go to the general allocator.
#include <cstddef>
#include <new>

namespace Korv::BlockPool {

void* Allocate(std::size_t size);
// size must be the size given to Allocate.
void Release(void* block, std::size_t size) noexcept;

// For std::allocate_shared and containers: small blocks from the pool, the
// rest (and over-aligned types) from the general allocator.
template <typename T>
struct Allocator {
    using value_type = T;
    Allocator() noexcept = default;
    template <typename U>
    Allocator(const Allocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if constexpr (alignof(T) <= alignof(std::max_align_t))
            return static_cast<T*>(Allocate(n * sizeof(T)));
        else
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) <= alignof(std::max_align_t))
            Release(p, n * sizeof(T));
        else
            ::operator delete(p, n * sizeof(T), std::align_val_t(alignof(T)));
    }
    template <typename U>
    friend bool operator==(const Allocator&, const Allocator<U>&) noexcept {
        return true;
    }
};

}  // namespace Korv::BlockPool
