#include "ui/popups/HUDRegionUpdater.h"

#include <algorithm>

namespace Korv {

void HUDRegionUpdater::RequestHide(const void* requester, HUDRegionType regions, bool fastDisappear) {
    if (regions == HUDRegionType::None) return;
    auto it = std::find_if(_hides.begin(), _hides.end(), [&](const Hide& h) { return h.requester == requester; });
    if (it == _hides.end()) {
        _hides.push_back({requester, regions});
    } else {
        if ((it->regions | regions) == it->regions) return;  // already held: ignored
        it->regions = it->regions | regions;
    }
    _lastHideWasFast = fastDisappear;
}

void HUDRegionUpdater::RequestShow(const void* requester) {
    for (auto it = _hides.begin(); it != _hides.end(); ++it) {
        if (it->requester != requester) continue;
        it->regions = it->regions & ~ShowableRegions;
        if (it->regions == HUDRegionType::None) _hides.erase(it);
        return;
    }
}

HUDRegionType HUDRegionUpdater::HiddenRegions() const {
    HUDRegionType all = HUDRegionType::None;
    for (const Hide& h : _hides) all = all | h.regions;
    return all;
}

HUDRegionType HUDRegionUpdater::HiddenBy(const void* requester) const {
    for (const Hide& h : _hides)
        if (h.requester == requester) return h.regions;
    return HUDRegionType::None;
}

}  // namespace Korv
