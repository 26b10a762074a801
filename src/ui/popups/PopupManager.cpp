#include "ui/popups/PopupManager.h"

#include <algorithm>

namespace Korv {

PopupManager::PopupManager(const OpeningPopupSource& openingPopup) {
    if (!openingPopup) return;
    if (PopupRequestPtr request = openingPopup()) {
        PopupSequencePtr sequence = PopupSequence::Create();
        sequence->AddRequest(request);
        RequestSequence(sequence);
    }
}

PopupManager::~PopupManager() {
    _nextPopupRequested.Reset();
}

void PopupManager::RequestSinglePopup(const PopupRequestPtr& request) {
    if (!request) return;
    PopupSequencePtr sequence = PopupSequence::Create();
    sequence->AddRequest(request);
    RequestSequence(sequence);
}

void PopupManager::RequestSequence(const PopupSequencePtr& sequence) {
    if (!sequence) return;
    if (sequence != _activePopupSequence) _popupSequences.push_back(sequence);
    TryOpenNextPopup();
}

void PopupManager::RequestInSequence(const PopupSequencePtr& sequence, const PopupRequestPtr& request) {
    if (!request) return;
    if (!sequence || sequence->IsDisposed()) {
        RequestSinglePopup(request);
        return;
    }
    sequence->AddRequest(request);
}

void PopupManager::RequestInActiveSequence(const PopupRequestPtr& request) {
    if (!request) return;
    if (_activePopupSequence)
        _activePopupSequence->AddRequest(request);
    else
        RequestSinglePopup(request);
}

void PopupManager::ClosePopup(const PopupRequestPtr& request, bool instant) {
    _previousPopupRequest = request;
    auto it = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
    if (it != _openedPopupRequests.end()) _openedPopupRequests.erase(it);
    FirePopupClosedEvent(request, instant);
    TryOpenNextPopup();
}

void PopupManager::CloseAllOpenPopups(bool instant) {
    const std::vector<PopupRequestPtr> open = _openedPopupRequests;
    for (const auto& request : open) ClosePopup(request, instant);
}

void PopupManager::CloseAllPopups(bool instant) {
    _popupSequences.clear();
    // Without this the active sequence would open its next request during
    // the first close, and that popup would outlive the close-all.
    if (_activePopupSequence) _activePopupSequence->ClearQueue();
    ++_closingAll;
    CloseAllOpenPopups(instant);
    --_closingAll;
    // Lets the emptied sequence retire, and opens what a close handler
    // requested meanwhile.
    TryOpenNextPopup();
}

void PopupManager::ClearAllPopups() {
    _popupSequences.clear();
    _openedPopupRequests.clear();
}

bool PopupManager::IsPopupRequested(const PopupRequestPtr& request) const {
    if (std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request) != _openedPopupRequests.end())
        return true;
    if (_activePopupSequence && _activePopupSequence->Contains(request)) return true;
    for (const auto& sequence : _popupSequences)
        if (sequence->Contains(request)) return true;
    return false;
}

void PopupManager::TryOpenNextPopup() {
    if (_activePopupSequence) {
        const PopupSequencePtr active = _activePopupSequence;
        if (!_openedPopupRequests.empty()) {
            FireCurrentPopupChangedEvent(_openedPopupRequests.back());
            // A handler that called back into the manager has driven the
            // queue already.
            if (_activePopupSequence != active) return;
        }
        // Still announces the new top, so that the host stays in step with
        // the open list, but opens nothing.
        if (_closingAll > 0) return;
        if (active->HasNextRequest()) {
            if (!active->CanProgress(!_openedPopupRequests.empty())) return;
            OpenPopupNow(active->Pop());
            return;
        }
        if (!active->MayDisposeWhenEmpty() || !_openedPopupRequests.empty()) return;
        RetireActiveSequence();
        if (_activePopupSequence) return;  // a disposal handler started another one
    }

    if (_closingAll > 0 || _popupSequences.empty() || !_openedPopupRequests.empty()) return;
    PopupSequencePtr next = _popupSequences.front();
    _popupSequences.pop_front();
    Activate(next);
    // The first request of a sequence that has just started opens without
    // asking CanProgress.
    OpenPopupNow(next->Pop());
}

void PopupManager::OpenPopupNow(const PopupRequestPtr& request) {
    if (!request || !request->IsValid()) {
        TryOpenNextPopup();
        return;
    }
    _openedPopupRequests.push_back(request);
    FirePopupOpenedEvent(request);
    FireCurrentPopupChangedEvent(request);
}

void PopupManager::Activate(const PopupSequencePtr& sequence) {
    _activePopupSequence = sequence;
    _nextPopupRequested = sequence->NextPopupRequestedEvent.Subscribe([this] { TryOpenNextPopup(); });
}

void PopupManager::RetireActiveSequence() {
    PopupSequencePtr retired = _activePopupSequence;
    _nextPopupRequested.Reset();
    // Cleared before the event, so a handler that requests something starts
    // from a consistent state and the sequence is never retired twice.
    _activePopupSequence = nullptr;
    retired->Dispose();
}

}  // namespace Korv
