#pragma once
// Weak references to scene objects and components. Every GameObject and
// Component owns a shared life token; a WeakRef holds the raw pointer together
// with that token and hands the pointer out only while the token says the
// object is still alive. Once the engine has destroyed the object (at the end
// of the frame in which Destroy was called) every WeakRef reads as empty, so
// no holder is ever left with a dangling pointer. The one form for weak object
// references in the game.
#include <memory>
#include <new>
#include <type_traits>

#include "engine/BlockPool.h"

namespace Korv {

struct LifeToken {
    bool alive = true;
};

// Base of everything a WeakRef can point to. Scene objects and components
// are made and freed by the ten thousand (an island's views), so they and
// their tokens come from the engine's block pool.
class Lifetime {
public:
    Lifetime() : token_(std::allocate_shared<LifeToken>(BlockPool::Allocator<LifeToken>())) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime() { token_->alive = false; }

    // The virtual destructor passes the real object's size.
    static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { BlockPool::Release(p, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(p, size, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}

    const std::shared_ptr<LifeToken>& LifeTokenPtr() const { return token_; }

protected:
    // Called by the engine when the object is torn down, before its memory goes.
    void MarkDead() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_;
};

template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) {  // NOLINT: implicit on purpose, like assigning a reference
        if (object) {
            ptr_ = object;
            token_ = static_cast<const Lifetime*>(object)->LifeTokenPtr();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const WeakRef<U>& other) : WeakRef(other.Get()) {}

    // The object, or null once it has been destroyed (or was never set).
    T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True when this reference was set to an object that is now gone.
    bool WasDestroyed() const { return token_ && !token_->alive; }
    void Reset() { ptr_ = nullptr; token_.reset(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const WeakRef& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace Korv
