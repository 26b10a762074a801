#pragma once
// Asks for a paid chest's contents popup in the variant the feature flag or
// the offer-decision service chooses. It keeps the variant as asked, also
// one without a popup of its own.
#include <string>
#include <typeinfo>

#include "content/TreasureChestContentPopupVariant.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class FeatureFlagProperties;
class GameTuneManager;
class TreasureChest;

class TreasureChestContentsPopupRequest : public PopupRequest {
public:
    TreasureChestContentsPopupRequest(const std::type_info& popupType, TreasureChest* treasureChest,
                                      TreasureChestContentPopupVariant variant, std::string analyticsScreenName);

    // The offer-decision client may be null (not built).
    static std::shared_ptr<TreasureChestContentsPopupRequest> CreatePopupRequest(
        TreasureChest* treasureChest, const FeatureFlagProperties& featureFlags, const GameTuneManager* offerDecisions);

    TreasureChest* GetTreasureChest() const { return _treasureChest; }
    TreasureChestContentPopupVariant Variant() const { return _variant; }
    const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }

private:
    TreasureChest* _treasureChest;
    TreasureChestContentPopupVariant _variant;
    std::string _analyticsScreenName;
};

}  // namespace Korv
