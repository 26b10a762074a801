/*
 * Turns hide and show requests into one state for a group of elements. The requester list decides:
 * a hide adds to it and hides at once, a show removes from it and shows only when it is empty.
 * Both end in SetShowing, which passes the state to the live elements and then raises the event.
 */
#include "ui/popups/HUDRegion.h"

#include <algorithm>

#include "ui/popups/HUDRegionElement.h"

namespace Korv {

void HUDRegion::RequestHide(const void* requester, bool fastDisappear) {
    if (std::find(_requesters.begin(), _requesters.end(), requester) == _requesters.end())
        _requesters.push_back(requester);
    SetShowing(false, fastDisappear);
}

void HUDRegion::RequestShow(const void* requester) {
    // Removes nothing for an unknown requester; if the list is empty anyway, the region is shown
    // and the event raised again.
    std::erase(_requesters, requester);
    // Showing is never fast: the flag only shortens hiding.
    if (_requesters.empty()) SetShowing(true, false);
}

void HUDRegion::SetShowing(bool isShowing, bool fastDisappear) {
    for (const WeakRef<HUDRegionElement>& ref : _hudRegionElements)
        if (HUDRegionElement* element = ref.Get()) element->SetRegionShowing(isShowing, fastDisappear);
    FireVisibilityChangedEvent(isShowing);
}

void HUDRegion::SetElements(const std::vector<HUDRegionElement*>& elements) {
    _hudRegionElements.clear();
    for (HUDRegionElement* element : elements) AddElement(element);
}

void HUDRegion::AddElement(HUDRegionElement* element) { _hudRegionElements.emplace_back(element); }

std::vector<HUDRegionElement*> HUDRegion::Elements() const {
    std::vector<HUDRegionElement*> out;
    for (const WeakRef<HUDRegionElement>& ref : _hudRegionElements)
        if (HUDRegionElement* element = ref.Get()) out.push_back(element);
    return out;
}

}  // namespace Korv
