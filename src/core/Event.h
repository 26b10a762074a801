#pragma once
// Multicast event: handlers run in subscription order over a snapshot taken
// when the event fires, so a handler may add or remove subscriptions
// (its own included) without disturbing the dispatch in progress. A change
// made during a dispatch copies the handlers, so a handler keeps no state of
// its own that must survive that (capture it by reference instead).
// Subscribe gives a Subscription handle that ends the subscription when it is
// destroyed: keep it as a member of the subscriber, so a destroyed view can
// never be called back, and so the event may die first (the handle then
// does nothing). Add returns a plain token for subscriptions that live as
// long as the event (removed by token, or all at once by owner). Add,
// remove and the handles are safe from any thread. Leaving costs the same
// in any order (thousands of views on one event leave together), and an
// event nobody subscribes to allocates nothing.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korv {

using EventToken = std::uint64_t;

namespace EventDetail {
// What a subscription handle needs of its event, whatever its arguments.
class Subscribable {
public:
    virtual ~Subscribable() = default;
    virtual bool Remove(EventToken token) = 0;
};
// Its address marks an entry that has left a list.
inline constexpr char gone = 0;

// A dispatch lets go of its list with a release (the reference count's
// decrement); a change that then finds the list unshared reads that count
// relaxed, so a fence makes the dispatch's reads come before its writes.
// The thread sanitizer knows no fences: it is told of the pair instead.
#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
inline void DispatchDone(const void* list) { __tsan_release(const_cast<void*>(list)); }
inline void AfterDispatches(const void* list) { __tsan_acquire(const_cast<void*>(list)); }
#else
inline void DispatchDone(const void*) {}
inline void AfterDispatches(const void*) { std::atomic_thread_fence(std::memory_order_acquire); }
#endif
}  // namespace EventDetail

// Ends its subscription when destroyed, reset or assigned another one.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<EventDetail::Subscribable> event, EventToken token)
        : _event(std::move(event)), _token(token) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : _event(std::move(other._event)), _token(std::exchange(other._token, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _event = std::move(other._event);
            _token = std::exchange(other._token, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Unsubscribes now; nothing when already ended or the event is gone.
    void Reset() {
        if (auto event = _event.lock(); event && _token) event->Remove(_token);
        _event.reset();
        _token = 0;
    }
    // Subscribed, and the event still exists.
    bool Active() const { return _token != 0 && !_event.expired(); }

private:
    std::weak_ptr<EventDetail::Subscribable> _event;
    EventToken _token = 0;
};

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // The handles hold the core weakly, so it goes with the last of this
    // reference and any handle busy unsubscribing.
    ~Event() = default;

    EventToken Add(Handler handler, const void* owner = nullptr) {
        return MakeCore().Add(std::move(handler), owner);
    }

    // A subscription that ends with the returned handle.
    Subscription Subscribe(Handler handler) {
        Core& core = MakeCore();
        EventToken token = core.Add(std::move(handler), nullptr);
        return Subscription(core.weak_from_this(), token);
    }

    // Removes one subscription; false when the token is not subscribed.
    bool Remove(EventToken token) {
        Core* core = core_.load(std::memory_order_acquire);
        return core && core->Remove(token);
    }

    // Removes every subscription registered with this owner.
    std::size_t RemoveOwner(const void* owner) {
        Core* core = core_.load(std::memory_order_acquire);
        if (!core) return 0;
        std::lock_guard lock(core->mutex);
        if (!core->list) return 0;
        core->Writable();
        std::size_t removed = 0;
        std::erase_if(*core->list, [owner, &removed](const Entry& e) {
            if (e.owner == Gone()) return true;
            if (e.owner != owner) return false;
            ++removed;
            return true;
        });
        core->dead = 0;
        core->live -= removed;
        return removed;
    }

    void Clear() {
        Core* core = core_.load(std::memory_order_acquire);
        if (!core) return;
        std::lock_guard lock(core->mutex);
        if (!core->list) return;
        if (core->Unshared()) core->list->clear();
        else core->list = std::make_shared<List>();
        core->live = core->dead = 0;
    }

    std::size_t Count() const {
        Core* core = core_.load(std::memory_order_acquire);
        if (!core) return 0;
        std::lock_guard lock(core->mutex);
        return core->live;
    }
    bool Empty() const { return Count() == 0; }

    template <typename... A>
    void Fire(A&&... args) const {
        Core* core = core_.load(std::memory_order_acquire);
        if (!core) return;  // nobody ever subscribed
        // The dispatch holds the list it started with: a change made meanwhile
        // goes to a copy, so handlers may subscribe or leave (and the event
        // may die) without disturbing the calls in progress. Nothing below
        // touches the event itself.
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(core->mutex);
            if (core->live == 0) return;
            list = core->list;
        }
        for (const Entry& e : *list)
            if (e.owner != Gone()) e.handler(args...);
        EventDetail::DispatchDone(list.get());
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;  // Gone() once removed from a list nobody reads
        Handler handler;
    };
    // Kept in token order (tokens only grow), so a token is found by halving.
    using List = std::vector<Entry>;
    static const void* Gone() { return &EventDetail::gone; }

    // Shared with the handles, which hold it weakly: a handle outliving
    // its event finds it gone instead of touching freed memory.
    struct Core final : EventDetail::Subscribable, std::enable_shared_from_this<Core> {
        EventToken Add(Handler handler, const void* owner) {
            std::lock_guard lock(mutex);
            EventToken token = ++lastToken;
            Writable().push_back({token, owner, std::move(handler)});
            ++live;
            return token;
        }
        bool Remove(EventToken token) override {
            Handler leaving;  // its captures go after the lock is released
            {
                std::lock_guard lock(mutex);
                if (!list) return false;
                auto found = std::lower_bound(list->begin(), list->end(), token,
                                              [](const Entry& e, EventToken t) { return e.token < t; });
                if (found == list->end() || found->token != token || found->owner == Gone()) return false;
                if (!Unshared()) {
                    // A dispatch still reads this list: the copy leaves the entry out.
                    auto place = found - list->begin();
                    auto fresh = std::make_shared<List>();
                    fresh->reserve(live);
                    for (auto e = list->begin(); e != list->end(); ++e)
                        if (e - list->begin() != place && e->owner != Gone()) fresh->push_back(*e);
                    list = std::move(fresh);
                    dead = 0;
                    --live;
                    return true;
                }
                // Marked, not erased, so the rest never shift; the dead are
                // swept out once they outnumber the living, which keeps
                // removal cheap in any order and a dispatch at most twice
                // the living to walk.
                leaving = std::move(found->handler);
                found->handler = nullptr;
                found->owner = Gone();
                --live;
                ++dead;
                if (live == 0) {
                    list->clear();
                    dead = 0;
                } else if (dead > live) {
                    std::erase_if(*list, [](const Entry& e) { return e.owner == Gone(); });
                    dead = 0;
                }
            }
            return true;
        }
        // Under the lock. Changed in place unless a dispatch still reads the
        // list: subscribing and leaving then allocate nothing once the list
        // has room, and a dispatch costs one reference, not one per handler.
        // (A dispatch takes its reference under the lock, so a count of one
        // cannot grow while it is read here.) A copy leaves the dead behind.
        List& Writable() {
            if (!list) {
                list = std::make_shared<List>();
            } else if (!Unshared()) {
                auto fresh = std::make_shared<List>();
                fresh->reserve(live + 1);
                for (const Entry& e : *list)
                    if (e.owner != Gone()) fresh->push_back(e);
                list = std::move(fresh);
                dead = 0;
            }
            return *list;
        }
        // Under the lock, with a list: no dispatch reads it any more.
        bool Unshared() const {
            if (list.use_count() > 1) return false;
            EventDetail::AfterDispatches(list.get());
            return true;
        }
        mutable std::mutex mutex;
        std::shared_ptr<List> list;
        EventToken lastToken = 0;
        std::size_t live = 0;  // entries still subscribed
        std::size_t dead = 0;  // marked entries not yet swept out
    };

    // Made on the first subscription: most events are never subscribed to,
    // and an island's models carry thousands of them.
    Core& MakeCore() {
        if (Core* core = core_.load(std::memory_order_acquire)) return *core;
        auto fresh = std::make_shared<Core>();
        Core* expected = nullptr;
        if (core_.compare_exchange_strong(expected, fresh.get(), std::memory_order_acq_rel,
                                          std::memory_order_acquire)) {
            // Only the thread that published the core writes this, and only
            // the event's destructor reads it again.
            owner_ = std::move(fresh);
            return *owner_;
        }
        return *expected;  // another thread made it first; ours goes
    }

    std::atomic<Core*> core_{nullptr};
    std::shared_ptr<Core> owner_;
};

}  // namespace Korv
