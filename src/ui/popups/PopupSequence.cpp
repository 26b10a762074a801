/*
 * Keeps queued requests in opening order and signals when one should open at once or the sequence
 * is retired.
 */
#include "ui/popups/PopupSequence.h"

#include <algorithm>

namespace Korv {

// Parent and queue are set before the event fires, so a handler can already pop the request.
// Adding A then B, both FirstInQueue, gives B, A.
void PopupSequence::AddRequest(const PopupRequestPtr& request) {
    request->SetParentPopupSequence(weak_from_this().lock());
    if (request->FirstInQueue())
        _popupQueue.insert(_popupQueue.begin(), request);
    else
        _popupQueue.push_back(request);
    if (!request->Enqueue()) FireNextPopupRequestedEvent();
}

PopupRequestPtr PopupSequence::Pop() {
    if (_popupQueue.empty()) return nullptr;
    PopupRequestPtr head = _popupQueue.front();
    _popupQueue.erase(_popupQueue.begin());
    return head;
}

PopupRequestPtr PopupSequence::Peek() const { return _popupQueue.empty() ? nullptr : _popupQueue.front(); }

bool PopupSequence::Contains(const PopupRequestPtr& request) const {
    return std::find(_popupQueue.begin(), _popupQueue.end(), request) != _popupQueue.end();
}

// The flag is set first, so handlers already see IsDisposed as true.
void PopupSequence::Dispose() {
    _isDisposed = true;
    FireSequenceDisposedEvent();
}

}  // namespace Korv
