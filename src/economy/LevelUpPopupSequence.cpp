/*
 * Orders popup requests and decides when the next may open. AddRequest puts level-ups and
 * registered kinds at the back and others at the front; CanProgress then looks at the front
 * request and holds it back only if it is one of the waiting types.
 */
#include "economy/LevelUpPopupSequence.h"

#include <typeinfo>

#include "economy/LevelUpPopupRequest.h"

namespace Korv {

std::vector<LevelUpPopupSequence::QueuedKind>& LevelUpPopupSequence::QueuedKinds() {
    static std::vector<QueuedKind> kinds;
    return kinds;
}

void LevelUpPopupSequence::AddRequest(const PopupRequestPtr& request) {
    request->SetParentPopupSequence(weak_from_this().lock());
    bool queued = IsOfType<LevelUpPopupRequest>(request);
    // This match accepts subclasses of a registered kind, whereas CanProgress compares exact
    // types.
    for (const QueuedKind& kind : QueuedKinds()) queued = queued || kind.matches(*request);
    if (queued)
        _popupQueue.push_back(request);
    else
        _popupQueue.insert(_popupQueue.begin(), request);
    // Runs after the insertion, so listeners to the event find the request already in the queue.
    if (!request->Enqueue()) FireNextPopupRequestedEvent();
}

bool LevelUpPopupSequence::CanProgress(bool hasOpenPopups) const {
    if (!hasOpenPopups) return true;
    const PopupRequestPtr front = Peek();
    if (!front) return true;
    // Exact types: only the popups that must wait their turn.
    const std::type_info& type = typeid(*front);
    if (type == typeid(LevelUpPopupRequest)) return false;
    for (const QueuedKind& kind : QueuedKinds())
        if (type == *kind.exactType) return false;
    return true;
}

}  // namespace Korv
