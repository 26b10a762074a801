/*
 * Copies the feature switches out of the balancing data into plain fields, looking up each by its
 * key and giving a default for when the data has no value. Nothing is written back.
 */
#include "content/FeatureFlagProperties.h"

#include <utility>

namespace Korv {

// The base class is built first because GetProperty works on what it was given. baseKey has been
// moved from by then, so the body must not read it.
FeatureFlagProperties::FeatureFlagProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {
    _landmarkIAPsEnabled = GetProperty<bool>(LandmarkIAPsEnabledKey, false);
    // The only switch that defaults to on. The data must say false to turn it off, whereas the
    // other switches stay off until the data says true.
    _cashBuildingsForGoldAfterMaxEnabled = GetProperty<bool>(CashBuildingsForGoldAfterMaxEnabledKey, true);
    _fortuneSpinnerTutorialEnabled = GetProperty<bool>(FortuneSpinnerTutorialEnabledKey, false);
    _upgradeTutorialEnabled = GetProperty<bool>(UpgradeTutorialEnabledKey, false);
    _aboutYouPopupsModalBackgroundClickableEnabled =
        GetProperty<bool>(AboutYouPopupsModalBackgroundClickableEnabledKey, false);
    _aboutYouPopupsCloseButtonEnabled = GetProperty<bool>(AboutYouPopupsCloseButtonEnabledKey, false);
    _paidTreasureChestTutorialEnabled = GetProperty<bool>(PaidTreasureChestTutorialEnabledKey, false);
    _gameTuneEnabled = GetProperty<bool>(GameTuneEnabledKey, false);
    _vipEnabled = GetProperty<bool>(VIPEnabledKey, false);
    _instantlyBuyTreasureChestEnabled = GetProperty<bool>(InstantlyBuyTreasureChestEnabledKey, false);
    _useAlternativeShopPopup2Items = GetProperty<bool>(UseAlternativeShopPopup2ItemsKey, false);
    _temporaryGoldSubscriptionEnabled = GetProperty<bool>(TemporaryGoldSubscriptionEnabledKey, false);
    _alternativeCurrencyConversionsEnabled = GetProperty<bool>(AlternativeCurrencyConversionsEnabledKey, false);
    // Here and for the rating request, the key constant starts with "Use" while the field ends in
    // "Enabled"; the pairing exists only in these lines.
    _diamondKeysEnabled = GetProperty<bool>(UseDiamondKeysKey, false);
    _hudBarsAlternativeCalculation = GetProperty<bool>(HudBarsAlternativeCalculationKey, false);
    _hudBarsCompactView = GetProperty<bool>(HudBarsCompactViewKey, false);
    _hudBarsEnableTooltips = GetProperty<bool>(HudBarsEnableTooltipsKey, false);
    _buildingPropertyPreviewInShop = GetProperty<bool>(BuildingPropertyPreviewInShopKey, false);
    _newRatingRequestEnabled = GetProperty<bool>(UseNewRatingRequestKey, false);
    _currenciesTraderEnabled = GetProperty<bool>(CurrenciesTraderEnabledKey, false);
    _profitMultiplierEnabled = GetProperty<bool>(ProfitMultiplierEnabledKey, false);
    _profitCollectionEnabled = GetProperty<bool>(ProfitCollectionEnabledKey, false);
    _showConsentPopupAfterTutorial = GetProperty<bool>(ShowConsentPopupAfterTutorialKey, false);
    _askForATTPermissionEnabled = GetProperty<bool>(AskForATTPermissionKey, false);
    _useAlternativeATTPermissionPopup = GetProperty<bool>(UseAlternativeATTPermissionPopupKey, false);
    _useAlternativeTreasureChestGeneration = GetProperty<bool>(UseAlternativeTreasureChestGenerationKey, false);
    // An enum value instead of a switch, hence the explicit template type. Version1 applies when
    // the data names no variant.
    _treasureChestContentVariant = GetProperty<Korv::TreasureChestContentPopupVariant>(
        TreasureChestContentVariantKey, TreasureChestContentPopupVariant::Version1);
    _hudVideoButtonEnabled = GetProperty<bool>(HUDVideoButtonEnabledKey, false);
    // The last field without a default of its own; a newly added one needs its line here too.
    _freeKeysButtonEnabled = GetProperty<bool>(FreeKeysButtonEnabledKey, false);
}

}  // namespace Korv
