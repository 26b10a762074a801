#pragma once
// Multicast event: handlers run in subscription order over a snapshot taken
// when the event fires, so a handler may add or remove subscriptions
// (its own included) without disturbing the dispatch in progress.
// Subscribe gives a Subscription handle that ends the subscription when it is
// destroyed: keep it as a member of the subscriber, so a destroyed view can
// never be called back, and so the event may die first (the handle then
// does nothing). Add returns a plain token for subscriptions that live as
// long as the event (removed by token, or all at once by owner). Add,
// remove and the handles are safe from any thread.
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
        std::size_t before = core_->entries.size();
        std::erase_if(core_->entries, [owner](const Entry& e) { return e.owner == owner; });
        return before - core_->entries.size();
    }

    void Clear() {
        std::lock_guard lock(core_->mutex);
        core_->entries.clear();
    }

    std::size_t Count() const {
        std::lock_guard lock(core_->mutex);
        return core_->entries.size();
    }
    bool Empty() const { return Count() == 0; }

    template <typename... A>
    void Fire(A&&... args) const {
        // A snapshot, on the stack for the usual few handlers (firing every
        // frame allocates nothing), so handlers may subscribe or leave.
        constexpr std::size_t Inline = 8;
        std::shared_ptr<Handler> few[Inline];
        std::vector<std::shared_ptr<Handler>> many;
        std::size_t count = 0;
        {
            std::lock_guard lock(core_->mutex);
            count = core_->entries.size();
            if (count <= Inline)
                for (std::size_t i = 0; i < count; ++i) few[i] = core_->entries[i].handler;
            else {
                many.reserve(count);
                for (const auto& e : core_->entries) many.push_back(e.handler);
            }
        }
        std::shared_ptr<Handler>* handlers = count <= Inline ? few : many.data();
        for (std::size_t i = 0; i < count; ++i) (*handlers[i])(args...);
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    // Shared with the handles, which hold it weakly: a handle outliving
    // its event finds it gone instead of touching freed memory.
    struct Core final : EventDetail::Subscribable {
        EventToken Add(Handler handler, const void* owner) {
            std::lock_guard lock(mutex);
            EventToken token = ++lastToken;
            entries.push_back({token, owner, std::make_shared<Handler>(std::move(handler))});
            return token;
        }
        bool Remove(EventToken token) override {
            std::lock_guard lock(mutex);
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->token == token) {
                    entries.erase(it);
                    return true;
                }
            }
            return false;
        }
        mutable std::mutex mutex;
        std::vector<Entry> entries;
        EventToken lastToken = 0;
    };
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace Korv
