#pragma once
// An ordered queue of popup requests shown one after another. The manager
// runs one sequence at a time; subclasses decide when the sequence may be
// retired and when its next request may open.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class PopupSequence : public std::enable_shared_from_this<PopupSequence> {
public:
    PopupSequence() = default;
    virtual ~PopupSequence() = default;
    PopupSequence(const PopupSequence&) = delete;
    PopupSequence& operator=(const PopupSequence&) = delete;

    static PopupSequencePtr Create() { return std::make_shared<PopupSequence>(); }

    bool IsDisposed() const { return _isDisposed; }
    // Raised when a request that is not enqueued is added.
    Event<> NextPopupRequestedEvent;
    // Raised once, when the sequence is retired.
    Event<> SequenceDisposedEvent;

    // Whether the manager may retire the sequence once its queue is empty
    // and no popup is open; the base answers true exactly when it is empty.
    virtual bool MayDisposeWhenEmpty() const { return _popupQueue.empty(); }
    // Takes the request into the queue (at the head when FirstInQueue) and
    // asks for it at once when it is not Enqueue. Never given null.
    virtual void AddRequest(const PopupRequestPtr& request);
    // Whether the next queued request may open now.
    virtual bool CanProgress(bool /*hasOpenPopups*/) const { return true; }

    bool HasNextRequest() const { return !_popupQueue.empty(); }
    // The head, removed; null when the queue is empty.
    PopupRequestPtr Pop();
    // The head; null when the queue is empty.
    PopupRequestPtr Peek() const;
    bool Contains(const PopupRequestPtr& request) const;
    // Drops every queued request.
    void ClearQueue() { _popupQueue.clear(); }
    const std::vector<PopupRequestPtr>& Queue() const { return _popupQueue; }

    // Marks the sequence retired and raises SequenceDisposedEvent.
    void Dispose();
    void FireNextPopupRequestedEvent() { NextPopupRequestedEvent.Fire(); }
    void FireSequenceDisposedEvent() { SequenceDisposedEvent.Fire(); }

    // True when a queued request is a T (or derives from T).
    template <typename T>
    bool IsPopupRequested() const {
        for (const auto& request : _popupQueue)
            if (IsOfType<T>(request)) return true;
        return false;
    }

    template <typename T>
    static bool IsOfType(const PopupRequestPtr& request) {
        return dynamic_cast<const T*>(request.get()) != nullptr;
    }

protected:
    // Index 0 opens next.
    std::vector<PopupRequestPtr> _popupQueue;

private:
    bool _isDisposed = false;
};

}  // namespace Korv
