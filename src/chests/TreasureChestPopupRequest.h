#pragma once
// Asks for the chest popup on one opening's rewards. It hides the whole HUD,
// cannot be dismissed and has no modal background.
#include <memory>
#include <utility>

#include "chests/TreasureChestPopup.h"
#include "chests/TreasureChestRewards.h"
#include "ui/popups/HUDRegionType.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class TreasureChestPopupRequest : public PopupRequest {
public:
    TreasureChestPopupRequest(TreasureChestRewardsPtr rewards, bool skipToOverview, bool firstInQueue, bool enqueue)
        : PopupRequest(typeid(TreasureChestPopup), enqueue, false, false, firstInQueue, false, HUDRegionType::All),
          _rewards(std::move(rewards)),
          _skipToOverview(skipToOverview) {}

    const TreasureChestRewardsPtr& Rewards() const { return _rewards; }
    // Opens directly on the overview.
    bool SkipToOverview() const { return _skipToOverview; }

private:
    TreasureChestRewardsPtr _rewards;
    bool _skipToOverview;
};

}  // namespace Korv
