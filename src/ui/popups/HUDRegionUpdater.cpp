/*
 * Spreads one requester's hide or show over the regions of the HUD. It keeps no record of who
 * asked for what, as each region holds its own requesters. Regions that have been destroyed are
 * skipped through their weak references.
 */
#include "ui/popups/HUDRegionUpdater.h"

#include "ui/popups/HUDRegion.h"

namespace Korv {

void HUDRegionUpdater::RequestHide(const void* requester, HUDRegionType regions, bool fastDisappear) {
    for (const WeakRef<HUDRegion>& ref : _hudRegions) {
        HUDRegion* region = ref.Get();
        // Asking for Bottom reaches a region flagged ShopButton, as 0x63F0 & 0x10 is not zero; a
        // region still at None is never reached.
        if (region && Contains(region->HudRegion(), regions)) region->RequestHide(requester, fastDisappear);
    }
}

void HUDRegionUpdater::RequestShow(const void* requester) {
    for (const WeakRef<HUDRegion>& ref : _hudRegions) {
        HUDRegion* region = ref.Get();
        // Regions the requester never hid are called as well; those without requesters are simply
        // shown again.
        if (region && Contains(region->HudRegion(), HUDRegionType::All)) region->RequestShow(requester);
    }
}

void HUDRegionUpdater::SetRegions(const std::vector<HUDRegion*>& regions) {
    _hudRegions.clear();
    for (HUDRegion* region : regions) AddRegion(region);
}

void HUDRegionUpdater::AddRegion(HUDRegion* region) { _hudRegions.emplace_back(region); }

std::vector<HUDRegion*> HUDRegionUpdater::Regions() const {
    std::vector<HUDRegion*> out;
    for (const WeakRef<HUDRegion>& ref : _hudRegions)
        if (HUDRegion* region = ref.Get()) out.push_back(region);
    return out;
}

HUDRegion* HUDRegionUpdater::FindRegion(HUDRegionType flag) const {
    for (const WeakRef<HUDRegion>& ref : _hudRegions)
        if (HUDRegion* region = ref.Get(); region && region->HudRegion() == flag) return region;
    return nullptr;
}

}  // namespace Korv
