#pragma once
// Weak references to scene objects and components. Every GameObject and
// Component holds a life slot: an entry of the engine's slot table with a
// generation number. A WeakRef holds the raw pointer together with that
// slot and generation and hands the pointer out only while the slot still
// carries the generation, i.e. while the object is alive. Once the engine
// has destroyed the object (at the end of the frame in which Destroy was
// called) every WeakRef reads as empty, so no holder is ever left with a
// dangling pointer. The one form for weak object references in the game.
//
// Slots are reused, each under a new generation, and their memory is never
// given back, so a reference reads safely from any thread and for any time
// (even after its object's memory went to another object); a slot whose
// generations run out is retired instead of starting again, so an old
// reference can never see a newer object. WeakRefs are plain values: copying
// one costs no reference count.
#include <atomic>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/BlockPool.h"

namespace Korv {

namespace LifeSlots {
using Generation = std::uint32_t;
struct Slot {
    std::atomic<Generation> generation;  // its object's while taken, the next one's while free
    std::uint32_t nextFree;              // this slot's free list, while free
};
struct Taken {
    Slot* slot;
    Generation generation;
    std::uint32_t index;
};
// A slot for a new object, from this thread's free slots.
Taken Take();
// Ends the slot's generation; the slot joins this thread's free slots.
void Give(const Taken& taken) noexcept;
}  // namespace LifeSlots

// Base of everything a WeakRef can point to. Scene objects and components
// are made and freed by the ten thousand (an island's views), so they come
// from the engine's block pool and their slots from per-thread free lists.
class Lifetime {
public:
    Lifetime() : life_(LifeSlots::Take()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { MarkDead(); }

    // The virtual destructor passes the real object's size.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { BlockPool::Release(p, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    const LifeSlots::Slot* LifeSlot() const { return life_.slot; }
    LifeSlots::Generation LifeGeneration() const { return life_.generation; }

protected:
    // Called by the engine when the object is torn down, before its memory
    // goes (and again by this destructor, which then does nothing).
    void MarkDead() noexcept {
        if (life_.slot->generation.load(std::memory_order_relaxed) == life_.generation) LifeSlots::Give(life_);
    }

private:
    LifeSlots::Taken life_;
};

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) {  // NOLINT: implicit on purpose, like assigning a reference
        if (object) {
            const Lifetime* life = static_cast<const Lifetime*>(object);
            ptr_ = object;
            slot_ = life->LifeSlot();
            generation_ = life->LifeGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : WeakRef(other.Get()) {}

    // The object, or null once it has been destroyed (or was never set).
    T* Get() const { return (ptr_ && slot_->generation.load(std::memory_order_acquire) == generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when this reference was set to an object that is now gone.
    bool WasDestroyed() const { return ptr_ && slot_->generation.load(std::memory_order_acquire) != generation_; }
    void Reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;  // set exactly when slot_ is
    const LifeSlots::Slot* slot_ = nullptr;
    LifeSlots::Generation generation_ = 0;
};

}  // namespace Korv
