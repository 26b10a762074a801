#pragma once
// Multicast event: handlers run in subscription order over a snapshot taken
// when the event fires, so a handler may add or remove subscriptions
// (its own included) without disturbing the dispatch in progress.
// Subscriptions are removed by the token Add returned, or all at once by the
// owner they were registered with. Add and remove are safe from any thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Korv {

using EventToken = std::uint64_t;

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler, const void* owner = nullptr) {
        std::lock_guard lock(mutex_);
        EventToken token = ++lastToken_;
        entries_.push_back({token, owner, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    // Removes one subscription; false when the token is not subscribed.
    bool Remove(EventToken token) {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->token == token) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }

    // Removes every subscription registered with this owner.
    std::size_t RemoveOwner(const void* owner) {
        std::lock_guard lock(mutex_);
        std::size_t before = entries_.size();
        std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
        return before - entries_.size();
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return entries_.size();
    }
    bool Empty() const { return Count() == 0; }

    template <typename... A>
    void Fire(A&&... args) const {
        std::vector<std::shared_ptr<Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot.reserve(entries_.size());
            for (const auto& e : entries_) snapshot.push_back(e.handler);
        }
        for (const auto& h : snapshot) (*h)(args...);
    }

private:
    struct Entry {
        EventToken token;
        const void* owner;
        std::shared_ptr<Handler> handler;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    EventToken lastToken_ = 0;
};

}  // namespace Korv
