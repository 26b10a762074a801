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
// remove and the handles are safe from any thread.
#include <algorithm>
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

    EventToken Add(Handler handler, const void* owner = nullptr) { return core_->Add(std::move(handler), owner); }

    // A subscription that ends with the returned handle.
    Subscription Subscribe(Handler handler) {
        EventToken token = core_->Add(std::move(handler), nullptr);
        return Subscription(core_, token);
    }

    // Removes one subscription; false when the token is not subscribed.
    bool Remove(EventToken token) { return core_->Remove(token); }

    // Removes every subscription registered with this owner.
    std::size_t RemoveOwner(const void* owner) {
        std::lock_guard lock(core_->mutex);
        if (!core_->list) return 0;
        std::size_t before = core_->list->size();
        std::erase_if(core_->Writable(), [owner](const Entry& e) { return e.owner == owner; });
        return before - core_->list->size();
    }

    void Clear() {
        std::lock_guard lock(core_->mutex);
        if (core_->list) core_->Writable().clear();
    }

    std::size_t Count() const {
        std::lock_guard lock(core_->mutex);
        return core_->list ? core_->list->size() : 0;
    }
    bool Empty() const { return Count() == 0; }

    template <typename... A>
    void Fire(A&&... args) const {
        // The dispatch holds the list it started with: a change made meanwhile
        // goes to a copy, so handlers may subscribe or leave (and the event
        // may die) without disturbing the calls in progress.
        std::shared_ptr<const List> list;
        {
            std::lock_guard lock(core_->mutex);
            if (!core_->list || core_->list->empty()) return;
            list = core_->list;
        }
        for (const Entry& e : *list) e.handler(args...);
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;
    // Shared with the handles, which hold it weakly: a handle outliving
    // its event finds it gone instead of touching freed memory.
    struct Core final : EventDetail::Subscribable {
        EventToken Add(Handler handler, const void* owner) {
            std::lock_guard lock(mutex);
            EventToken token = ++lastToken;
            Writable().push_back({token, owner, std::move(handler)});
            return token;
        }
        bool Remove(EventToken token) override {
            std::lock_guard lock(mutex);
            if (!list) return false;
            auto found = std::find_if(list->begin(), list->end(), [token](const Entry& e) { return e.token == token; });
            if (found == list->end()) return false;
            auto place = found - list->begin();  // Writable may hand a fresh copy
            List& writable = Writable();
            writable.erase(writable.begin() + place);
            return true;
        }
        // Under the lock. Changed in place unless a dispatch still reads the
        // list: subscribing and leaving then allocate nothing once the list
        // has room, and a dispatch costs one reference, not one per handler.
        // (A dispatch takes its reference under the lock, so a count of one
        // cannot grow while it is read here.)
        List& Writable() {
            if (!list) list = std::make_shared<List>();
            else if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        mutable std::mutex mutex;
        std::shared_ptr<List> list;
        EventToken lastToken = 0;
    };
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace Korv
