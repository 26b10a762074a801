#include "engine/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORV_OBJECT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORV_OBJECT_POOL_OFF 1
#endif
#endif

namespace Korv::BlockPool {

#ifdef KORV_OBJECT_POOL_OFF

void* Allocate(std::size_t size) { return ::operator new(size); }
void Release(void* block, std::size_t size) noexcept { ::operator delete(block, size); }

#else

namespace {

constexpr std::size_t MaxSize = 1024;
constexpr std::size_t Granule = 16;
constexpr std::size_t Classes = MaxSize / Granule;
constexpr std::size_t ChunkSize = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Plain data, so it needs no destructor: blocks may be freed during static
// destruction, and a thread's lists simply stay with the process when the
// thread ends (its blocks are not returned).
struct Lists {
    FreeBlock* free[Classes];
    char* next;
    char* end;
};

thread_local Lists lists __attribute__((tls_model("initial-exec")));

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / Granule; }

}  // namespace

void* Allocate(std::size_t size) {
    if (size > MaxSize) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& l = lists;
    if (FreeBlock* block = l.free[c]) {
        l.free[c] = block->next;
        return block;
    }
    const std::size_t bytes = (c + 1) * Granule;
    if (static_cast<std::size_t>(l.end - l.next) < bytes) {
        // The rest of the old chunk is too small for this class; it goes to
        // the free list of the class it fits, so nothing is lost.
        if (const std::size_t rest = static_cast<std::size_t>(l.end - l.next); rest >= Granule) {
            auto* block = reinterpret_cast<FreeBlock*>(l.next);
            const std::size_t restClass = rest / Granule - 1;
            block->next = l.free[restClass];
            l.free[restClass] = block;
        }
        l.next = static_cast<char*>(::operator new(ChunkSize));
        l.end = l.next + ChunkSize;
    }
    void* block = l.next;
    l.next += bytes;
    return block;
}

void Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > MaxSize) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    const std::size_t c = ClassOf(size);
    Lists& l = lists;
    free->next = l.free[c];
    l.free[c] = free;
}

#endif

}  // namespace Korv::BlockPool
