/*
 * Chooses which contents popup to open for a chest and packs the choice into a request. The
 * feature flag gives the starting variant, an answered offer question may override it, and the
 * result decides the popup class and the analytics screen name. The request carries the chest
 * pointer and the variant along for the popup.
 */
#include "chests/TreasureChestContentsPopupRequest.h"

#include <utility>

#include "analytics/GameTuneManager.h"
#include "chests/TreasureChestContentsPopups.h"
#include "content/FeatureFlagProperties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "ui/popups/HUDRegionType.h"

namespace Korv {

// The region mask starts from all HUD regions and takes out the level, the currency and population
// bars and the presents bar.
TreasureChestContentsPopupRequest::TreasureChestContentsPopupRequest(const std::type_info& popupType,
                                                                     TreasureChest* treasureChest,
                                                                     TreasureChestContentPopupVariant variant,
                                                                     std::string analyticsScreenName)
    : PopupRequest(popupType, false, true, true, false, false,
                   HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                          HUDRegionType::PopulationBars | HUDRegionType::PresentsBar)),
      _treasureChest(treasureChest),
      _variant(variant),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

std::shared_ptr<TreasureChestContentsPopupRequest> TreasureChestContentsPopupRequest::CreatePopupRequest(
    TreasureChest* treasureChest, const FeatureFlagProperties& featureFlags, const GameTuneManager* offerDecisions) {
    using V = TreasureChestContentPopupVariant;
    V variant = featureFlags.TreasureChestContentVariant();
    if (offerDecisions && offerDecisions->IsAvailable()) {
        const auto& question = offerDecisions->TreasureChestContentPopupQuestion();
        // Both conditions are needed: a question that is disabled or not yet answered leaves the
        // flag's variant in force.
        if (question.IsEnabled() && question.HasReceivedAnswer()) variant = question.SuggestedOption();
    }
    // The first popup is set up before the switch, so the default, first and unknown variants need
    // no assignments of their own.
    const std::type_info* type = &typeid(TreasureChestContents1Popup);
    std::string screen = TreasureChestContents1Popup::ScreenName;
    switch (variant) {
        case V::Default:
        case V::Version1: break;
        case V::Version2:
            type = &typeid(TreasureChestContents2Popup);
            screen = "treasure_chest_contents2";
            break;
        case V::Version3:
            type = &typeid(TreasureChestContents3Popup);
            screen = "treasure_chest_contents3";
            break;
        // Shares the popup class with the third variant; only the screen name and the variant
        // passed on tell the two apart.
        case V::Version4:
            type = &typeid(TreasureChestContents3Popup);
            screen = "treasure_chest_contents4";
            break;
        default:
            Log::Error(Fmt("Unknown {0}: {1}. Fallback to default.", "TreasureChestContentPopupVariant",
                           static_cast<int>(variant)));
            break;
    }
    return std::make_shared<TreasureChestContentsPopupRequest>(*type, treasureChest, variant, std::move(screen));
}

}  // namespace Korv
