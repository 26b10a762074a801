#include "minigames/presents/PresentsEventPopupRequest.h"

#include "minigames/PresentsEvent.h"

namespace Korv {

class PresentsEventPopup {};

PresentsEventPopupRequest::PresentsEventPopupRequest(PresentsEvent* presentsEvent)
    : PopupRequest(typeid(PresentsEventPopup), true, true, true, false, false, HiddenRegions),
      _presentsEvent(presentsEvent) {}

bool PresentsEventPopupRequest::IsValid() const { return _presentsEvent && _presentsEvent->IsEnabledOrExpired(); }

}  // namespace Korv
