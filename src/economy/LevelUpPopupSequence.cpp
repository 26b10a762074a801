#include "economy/LevelUpPopupSequence.h"

#include <typeinfo>

#include "economy/LevelUpPopupRequest.h"
#include "shop/OneTimeOfferPopupRequest.h"

namespace Korv {

void LevelUpPopupSequence::AddRequest(const PopupRequestPtr& request) {
    request->SetParentPopupSequence(weak_from_this().lock());
    const bool queued = IsOfType<LevelUpPopupRequest>(request) || IsOfType<OneTimeOfferPopupRequest>(request);
    if (queued)
        _popupQueue.push_back(request);
    else
        _popupQueue.insert(_popupQueue.begin(), request);
    if (!request->Enqueue()) FireNextPopupRequestedEvent();
}

bool LevelUpPopupSequence::CanProgress(bool hasOpenPopups) const {
    if (!hasOpenPopups) return true;
    const PopupRequestPtr front = Peek();
    if (!front) return true;
    // Exact types: only the popups that must wait their turn.
    const std::type_info& type = typeid(*front);
    return type != typeid(LevelUpPopupRequest) && type != typeid(OneTimeOfferPopupRequest);
}

}  // namespace Korv
