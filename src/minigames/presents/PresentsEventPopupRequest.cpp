/*
 * Binds the request to the popup type it opens and accepts it only while an event is set and that
 * event is enabled or expired.
 */
#include "minigames/presents/PresentsEventPopupRequest.h"

#include "minigames/PresentsEvent.h"
#include "minigames/presents/PresentsEventPopup.h"

namespace Korv {

PresentsEventPopupRequest::PresentsEventPopupRequest(PresentsEvent* presentsEvent)
    : PopupRequest(typeid(PresentsEventPopup), true, true, true, false, false, HiddenRegions),
      _presentsEvent(presentsEvent) {}

bool PresentsEventPopupRequest::IsValid() const { return _presentsEvent && _presentsEvent->IsEnabledOrExpired(); }

}  // namespace Korv
