#pragma once
// Hides and shows the regions of one HUD on behalf of requesters (popups,
// the world map, cinematics, single buttons). A hide reaches every region
// whose flag meets the asked set; a show withdraws the requester from every
// region of All at once (there is no mask), so VisitingInfo is never shown
// by it.
#include <vector>

#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "ui/popups/HUDRegionType.h"

namespace Korv {

class HUDRegion;

class HUDRegionUpdater : public Component {
public:
    void RequestHide(const void* requester, HUDRegionType regions, bool fastDisappear);
    void RequestShow(const void* requester);
    // Whether the two sets share a flag.
    static bool Contains(HUDRegionType regions, HUDRegionType region) { return HasAny(regions, region); }

    // Scene data: every region of the HUD, in walking order.
    void SetRegions(const std::vector<HUDRegion*>& regions);
    void AddRegion(HUDRegion* region);
    std::vector<HUDRegion*> Regions() const;
    // The first region carrying exactly this flag, or null.
    HUDRegion* FindRegion(HUDRegionType flag) const;

private:
    std::vector<WeakRef<HUDRegion>> _hudRegions;
};

}  // namespace Korv
