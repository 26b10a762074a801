#include "engine/WeakRef.h"

#include <mutex>

namespace Korv::LifeSlots {

namespace {

// The table grows by chunks that are never freed or moved, so a slot's
// address stays valid for every reference that holds it.
constexpr unsigned ChunkBits = 12;
constexpr std::uint32_t ChunkSlots = 1u << ChunkBits;  // 32 KB
constexpr std::uint32_t MaxChunks = 1u << 14;          // 64 M slots
// Never-used slots a thread takes at a time: its new objects' slots sit
// together (a chunk is a multiple of this, so a batch stays in one chunk).
constexpr std::uint32_t Batch = 256;
constexpr Generation Last = ~Generation{0};

std::atomic<Slot*> chunks[MaxChunks];
std::atomic<std::uint32_t> unused{0};  // the first slot never taken
std::mutex growing;

// Plain data, like the block pool's lists: zero means empty, and a thread's
// free slots stay with the process when the thread ends. Indices are kept
// plus one, so that zero can mean none.
struct FreeSlots {
    std::uint32_t head;  // free list, index plus one
    std::uint32_t next;  // unused slots of the thread's batch
    std::uint32_t end;
};
thread_local FreeSlots free __attribute__((tls_model("initial-exec")));

Slot& At(std::uint32_t index) {
    return chunks[index >> ChunkBits].load(std::memory_order_acquire)[index & (ChunkSlots - 1)];
}

// Out of line, so that taking a free slot keeps to a few instructions.
[[gnu::noinline]] std::uint32_t TakeBatch(FreeSlots& f) {
    const std::uint32_t start = unused.fetch_add(Batch, std::memory_order_relaxed);
    if (start >= MaxChunks * ChunkSlots) {
        unused.store(MaxChunks * ChunkSlots, std::memory_order_relaxed);  // no wrap on later tries
        throw std::bad_alloc();
    }
    std::atomic<Slot*>& chunk = chunks[start >> ChunkBits];
    if (!chunk.load(std::memory_order_acquire)) {
        std::lock_guard lock(growing);
        if (!chunk.load(std::memory_order_relaxed)) chunk.store(new Slot[ChunkSlots](), std::memory_order_release);
    }
    f.next = start + 1;
    f.end = start + Batch;
    return start;
}

}  // namespace

Taken Take() {
    FreeSlots& f = free;
    std::uint32_t index;
    if (f.head) {
        index = f.head - 1;
    } else if (f.next != f.end) {
        index = f.next++;
    } else {
        index = TakeBatch(f);
    }
    Slot& slot = At(index);
    if (f.head) f.head = slot.nextFree;
    return {&slot, slot.generation.load(std::memory_order_relaxed), index};
}

void Give(const Taken& taken) noexcept {
    const Generation next = taken.generation + 1;
    taken.slot->generation.store(next, std::memory_order_release);
    if (next == Last) return;  // retired: a new object here could share an old reference's generation
    FreeSlots& f = free;
    taken.slot->nextFree = f.head;
    f.head = taken.index + 1;
}

}  // namespace Korv::LifeSlots
