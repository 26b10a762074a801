#pragma once
// Hides and shows HUD regions on behalf of requesters (popups, features).
// Each region is hidden while at least one requester asks for it; a
// requester's first hide acts, its later hides of the same region are
// ignored, and its show withdraws what it asked for.
#include <cstdint>
#include <vector>

#include "ui/popups/HUDRegionType.h"

namespace Korv {

class HUDRegionUpdater {
public:
    // The regions a show withdraws: every region except VisitingInfo.
    static constexpr HUDRegionType ShowableRegions = HUDRegionType::All;

    void RequestHide(const void* requester, HUDRegionType regions, bool fastDisappear);
    void RequestShow(const void* requester);

    // The union of every requester's hidden regions.
    HUDRegionType HiddenRegions() const;
    bool IsHidden(HUDRegionType region) const { return HasAny(HiddenRegions(), region); }
    // The regions this requester holds hidden.
    HUDRegionType HiddenBy(const void* requester) const;
    // Whether the last hide that changed something asked for no animation.
    bool LastHideWasFast() const { return _lastHideWasFast; }

private:
    struct Hide {
        const void* requester;
        HUDRegionType regions;
    };
    std::vector<Hide> _hides;
    bool _lastHideWasFast = false;
};

}  // namespace Korv
