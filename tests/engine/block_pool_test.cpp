#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/BlockPool.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "support/engine/EngineTestSupport.h"

using namespace Korv;

namespace {

struct Block {
    unsigned char* data;
    std::size_t size;
    unsigned char mark;
};

void Fill(const Block& b) { std::memset(b.data, b.mark, b.size); }

bool Intact(const Block& b) {
    for (std::size_t i = 0; i < b.size; ++i)
        if (b.data[i] != b.mark) return false;
    return true;
}

// Sizes around the size-class edges, the pool's upper limit and beyond it.
constexpr std::size_t Sizes[] = {1, 15, 16, 17, 24, 48, 100, 255, 512, 513, 1000, 1024, 1025, 4096};

}  // namespace

// Thousands of live blocks of mixed sizes, over many chunks and with freed
// blocks reused: none overlaps another (each keeps its own bytes) and each
// is aligned for any type.
TEST(BlockPool, LiveBlocksNeverOverlapAndStayAligned) {
    std::vector<Block> live;
    unsigned char mark = 1;
    auto allocate = [&](std::size_t size) {
        Block b{static_cast<unsigned char*>(BlockPool::Allocate(size)), size, mark++};
        if (mark == 0) mark = 1;
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.data) % alignof(std::max_align_t), 0u) << size;
        Fill(b);
        live.push_back(b);
    };
    for (int round = 0; round < 400; ++round)
        for (std::size_t size : Sizes) allocate(size);
    for (const Block& b : live) ASSERT_TRUE(Intact(b)) << b.size;

    // Free every other block, then make as many again: reused blocks must
    // not land on live ones.
    std::vector<Block> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % 2 == 0)
            BlockPool::Release(live[i].data, live[i].size);
        else
            kept.push_back(live[i]);
    }
    live = std::move(kept);
    for (int round = 0; round < 200; ++round)
        for (std::size_t size : Sizes) allocate(size);
    for (const Block& b : live) ASSERT_TRUE(Intact(b)) << b.size;
    for (const Block& b : live) BlockPool::Release(b.data, b.size);
}

// Makes count blocks of size, marks each, checks every mark, frees them.
static void UseBlocks(int count, std::size_t size) {
    std::vector<Block> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back({static_cast<unsigned char*>(BlockPool::Allocate(size)), size,
                          static_cast<unsigned char>(i % 250 + 1)});
        Fill(blocks.back());
    }
    for (const Block& b : blocks) EXPECT_TRUE(Intact(b));
    for (const Block& b : blocks) BlockPool::Release(b.data, b.size);
}

// A block freed on another thread than the one that made it is usable
// afterwards by both (it joins the freeing thread's lists).
TEST(BlockPool, BlocksFreedOnAnotherThreadStayUsable) {
    std::vector<void*> blocks;
    for (int i = 0; i < 1000; ++i) blocks.push_back(BlockPool::Allocate(40));
    std::thread([&] {
        for (void* b : blocks) BlockPool::Release(b, 40);
        UseBlocks(1000, 40);
    }).join();
    UseBlocks(1000, 40);
}

// The containers that use the allocator keep their elements as they grow
// from pool blocks into the general allocator and back.
TEST(BlockPool, AContainerKeepsItsElementsAcrossEveryBlockSize) {
    std::vector<std::uint64_t, BlockPool::Allocator<std::uint64_t>> numbers;
    for (std::uint64_t i = 0; i < 5000; ++i) numbers.push_back(i * 7919);
    for (std::uint64_t i = 0; i < 5000; ++i) ASSERT_EQ(numbers[i], i * 7919);
    numbers.resize(3);
    numbers.shrink_to_fit();
    EXPECT_EQ(numbers, (std::vector<std::uint64_t, BlockPool::Allocator<std::uint64_t>>{0, 7919, 15838}));
}

class PooledObjects : public Testing::EngineTest {};

// Scene objects and components reuse freed memory: a weak reference to a
// destroyed one still reads empty when a new object takes its place, and the
// new one's references are alive.
TEST_F(PooledObjects, AWeakReferenceOutlivesItsObjectsMemoryBeingReused) {
    std::vector<WeakRef<GameObject>> oldObjects;
    std::vector<WeakRef<Component>> oldComponents;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("Old");
        oldObjects.emplace_back(o);
        oldComponents.emplace_back(o->AddComponent<Component>());
        GameObject::Destroy(o);
    }
    Frames(1);
    std::vector<WeakRef<GameObject>> newObjects;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("New");
        o->AddComponent<Component>();
        newObjects.emplace_back(o);
    }
    for (const auto& ref : oldObjects) EXPECT_TRUE(ref.WasDestroyed());
    for (const auto& ref : oldComponents) EXPECT_EQ(ref.Get(), nullptr);
    for (const auto& ref : newObjects) {
        ASSERT_TRUE(ref.IsAlive());
        EXPECT_EQ(ref->Name(), "New");
        EXPECT_EQ(ref->ComponentCount(), 1u);
    }
}

namespace {
struct Watched : Lifetime {
    explicit Watched(int v) : value(v) {}
    int value;
};
}  // namespace

// A freed object's slot and memory go to the next object made on the thread:
// the old references read gone, never the newcomer, however often it happens.
TEST(LifeSlots, ASlotTakenAgainNeverRevivesAnOldReference) {
    std::vector<WeakRef<Watched>> old;
    bool slotReused = false, memoryReused = false;
    Watched* previous = new Watched(0);
    for (int i = 1; i <= 300; ++i) {
        old.emplace_back(previous);
        const LifeSlots::Slot* slot = previous->LifeSlot();
        void* memory = previous;
        delete previous;
        previous = new Watched(i);
        slotReused |= previous->LifeSlot() == slot;
        memoryReused |= static_cast<void*>(previous) == memory;
        WeakRef<Watched> now = previous;
        ASSERT_EQ(now.Get(), previous);
        ASSERT_EQ(now->value, i);
        for (const auto& ref : old) {
            ASSERT_EQ(ref.Get(), nullptr);
            ASSERT_TRUE(ref.WasDestroyed());
            ASSERT_FALSE(ref == now);
        }
    }
    EXPECT_TRUE(slotReused);  // otherwise the case shows nothing
    // The sanitizer build turns the pool off, and its allocator holds freed
    // memory back, so only the pooled build can show the memory reused.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(memoryReused);
#else
    (void)memoryReused;
#endif
    delete previous;
}

TEST(LifeSlots, PlainReferencesCopyAndReadEverywhere) {
    auto* object = new Watched(7);
    WeakRef<Watched> ref = object;
    WeakRef<Watched> copy = ref;  // copies share nothing but the slot
    WeakRef<Watched> empty;
    EXPECT_EQ(copy.Get(), object);
    EXPECT_FALSE(empty.WasDestroyed());
    EXPECT_TRUE(empty == nullptr);
    ref.Reset();
    EXPECT_FALSE(ref.WasDestroyed());
    EXPECT_EQ(ref.Get(), nullptr);
    delete object;
    EXPECT_TRUE(copy.WasDestroyed());
    // A converted reference to a dead object is simply empty.
    WeakRef<Lifetime> widened = copy;
    EXPECT_EQ(widened.Get(), nullptr);
    EXPECT_FALSE(widened.WasDestroyed());
}

// Threads make and free objects together (their slot batches and the table's
// chunks grow at once), free some made elsewhere, and read references to
// objects of other threads: each reads alive exactly while its object is.
TEST(LifeSlots, ObjectsOfManyThreadsKeepTheirOwnReferences) {
    constexpr int threads = 4, each = 6000;  // more than one chunk of slots between them
    std::vector<std::vector<Watched*>> made(threads);
    std::vector<std::vector<WeakRef<Watched>>> refs(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int k = 0; k < each; ++k) {
                made[t].push_back(new Watched(t * each + k));
                refs[t].emplace_back(made[t].back());
                if (k % 3 == 0) {  // a third die at once; their slots come back on this thread
                    delete made[t].back();
                    made[t].back() = nullptr;
                }
            }
        });
    for (auto& w : workers) w.join();
    workers.clear();
    // Each thread frees the survivors of the next one.
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            const int victim = (t + 1) % threads;
            for (int k = 0; k < each; ++k) {
                const WeakRef<Watched>& ref = refs[victim][k];
                ASSERT_EQ(ref.IsAlive(), made[victim][k] != nullptr);
                if (ref) { ASSERT_EQ(ref->value, victim * each + k); }
            }
            for (Watched*& w : made[victim]) {
                delete w;
                w = nullptr;
            }
            for (int k = 0; k < each; ++k) made[victim].push_back(new Watched(-1));  // reusing those slots
        });
    for (auto& w : workers) w.join();
    for (int t = 0; t < threads; ++t) {
        for (const auto& ref : refs[t]) ASSERT_TRUE(ref.WasDestroyed());
        for (Watched* w : made[t]) delete w;
    }
}
