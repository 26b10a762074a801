#pragma once
// The game's one popup queue (one per play session). It keeps the sequences
// that wait, the one active sequence whose requests are being shown, and the
// stack of open requests; it decides when each request opens and raises the
// events the scene-side PopupManagerView follows. Plain logic, main thread
// only; handlers may call back into the manager.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/PopupSequence.h"

namespace Korv {

class PopupManager {
public:
    using CurrentPopupChangedEventHandler = Event<PopupRequestPtr>::Handler;
    using PopupOpenedEventHandler = Event<PopupRequestPtr>::Handler;
    using PopupClosedEventHandler = Event<PopupRequestPtr, bool>::Handler;

    // The request that should be on top now (raised again after every close
    // while a sequence is active).
    Event<PopupRequestPtr> CurrentPopupChangedEvent;
    Event<PopupRequestPtr> PopupOpenedEvent;
    // The request and whether it closes instantly.
    Event<PopupRequestPtr, bool> PopupClosedEvent;

    // Answers (once) the popup named by the push message that opened the
    // game, or null. The backend owns push messages, so the game root hands
    // the queue this instead of the queue reaching up for it.
    using OpeningPopupSource = std::function<PopupRequestPtr()>;

    // Starts empty, apart from the opening push message's popup, which
    // becomes the first request.
    explicit PopupManager(const OpeningPopupSource& openingPopup = {});
    ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;

    // Null requests and sequences are ignored by every request operation.
    void RequestSinglePopup(const PopupRequestPtr& request);
    void RequestSequence(const PopupSequencePtr& sequence);
    // A null or retired sequence turns this into RequestSinglePopup.
    void RequestInSequence(const PopupSequencePtr& sequence, const PopupRequestPtr& request);
    void RequestInActiveSequence(const PopupRequestPtr& request);

    // Records the request as the previous one, removes it from the open
    // list (when there), raises PopupClosedEvent and drives the queue.
    void ClosePopup(const PopupRequestPtr& request, bool instant);
    // Closes every request open now, bottom first; the queue keeps moving.
    void CloseAllOpenPopups(bool instant);
    // Drops every waiting sequence and the active sequence's queue, then
    // closes every open request; nothing opens until the last one is closed.
    void CloseAllPopups(bool instant);
    // Forgets the waiting sequences and the open requests without events
    // (the popup host, when destroyed).
    void ClearAllPopups();

    // Open, queued in the active sequence or queued in a waiting one.
    bool IsPopupRequested(const PopupRequestPtr& request) const;
    template <typename T>
    bool IsPopupRequested() const {
        for (const auto& request : _openedPopupRequests)
            if (PopupSequence::IsOfType<T>(request)) return true;
        if (_activePopupSequence && _activePopupSequence->template IsPopupRequested<T>()) return true;
        for (const auto& sequence : _popupSequences)
            if (sequence->template IsPopupRequested<T>()) return true;
        return false;
    }

    bool IsShowingPopup() const { return !_openedPopupRequests.empty(); }
    PopupRequestPtr TopPopupRequest() const {
        return _openedPopupRequests.empty() ? nullptr : _openedPopupRequests.back();
    }
    const PopupRequestPtr& PreviousPopupRequest() const { return _previousPopupRequest; }
    void SetPreviousPopupRequest(PopupRequestPtr request) { _previousPopupRequest = std::move(request); }
    const PopupSequencePtr& ActivePopupSequence() const { return _activePopupSequence; }
    // Bottom first; the last one is the top popup.
    const std::vector<PopupRequestPtr>& OpenedPopupRequests() const { return _openedPopupRequests; }
    // First in, first out.
    const std::deque<PopupSequencePtr>& WaitingPopupSequences() const { return _popupSequences; }

    void FireCurrentPopupChangedEvent(const PopupRequestPtr& request) { CurrentPopupChangedEvent.Fire(request); }
    void FirePopupOpenedEvent(const PopupRequestPtr& request) { PopupOpenedEvent.Fire(request); }
    void FirePopupClosedEvent(const PopupRequestPtr& request, bool instant) { PopupClosedEvent.Fire(request, instant); }

private:
    // The one place where the queue moves.
    void TryOpenNextPopup();
    void OpenPopupNow(const PopupRequestPtr& request);
    void Activate(const PopupSequencePtr& sequence);
    void RetireActiveSequence();

    std::deque<PopupSequencePtr> _popupSequences;
    PopupSequencePtr _activePopupSequence;
    Subscription _nextPopupRequested;
    std::vector<PopupRequestPtr> _openedPopupRequests;
    PopupRequestPtr _previousPopupRequest;
    // Above zero while CloseAllPopups closes: nothing opens meanwhile.
    int _closingAll = 0;
};

}  // namespace Korv
