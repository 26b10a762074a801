/*
 * Gives each switch a key text, a private field and a read-only getter, so callers need not handle
 * key texts or defaults. The constructor fills the fields, and with no setters the values then
 * stay put; changed balancing data shows only in a newly built object. The namespaces at the end
 * hold the base key and the slot type for the object. A new switch therefore takes four matching
 * edits: key, getter, field and the GetProperty line in the constructor.
 */
#pragma once
// The feature switches of the balancing data (base key "featureFlags"). The
// operators turn features and variants on or off through the balancing file
// and its server overrides, without a new build. Read once when built.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/TreasureChestContentPopupVariant.h"
#include "content/properties/BaseProperties.h"

namespace Korv {

class FeatureFlagProperties : public BaseProperties {
public:
    // The quoted text is what the balancing data has to spell, letter for letter. Renaming a
    // constant changes nothing there, but altering its text makes the lookup miss existing entries
    // and fall back to the default. The views point at string literals, so they stay valid for the
    // whole run.
    static constexpr std::string_view LandmarkIAPsEnabledKey = "landmarkIAPsEnabled";
    // Leaving this key out of the data means on, unlike the other switches.
    static constexpr std::string_view CashBuildingsForGoldAfterMaxEnabledKey = "cashBuildingsForGoldAfterMaxEnabled";
    static constexpr std::string_view FortuneSpinnerTutorialEnabledKey = "fortuneSpinnerTutorialEnabled";
    static constexpr std::string_view UpgradeTutorialEnabledKey = "upgradeTutorialEnabled";
    static constexpr std::string_view AboutYouPopupsModalBackgroundClickableEnabledKey =
        "aboutYouPopupsModalBackgroundClickableEnabled";
    static constexpr std::string_view AboutYouPopupsCloseButtonEnabledKey = "aboutYouPopupsCloseButtonEnabled";
    static constexpr std::string_view PaidTreasureChestTutorialEnabledKey = "paidTreasureChestTutorialEnabled";
    static constexpr std::string_view GameTuneEnabledKey = "gameTuneEnabled";
    // The text begins in lower case although the constant does not, so it cannot be worked out
    // from the constant's name by rule.
    static constexpr std::string_view VIPEnabledKey = "vipEnabled";
    static constexpr std::string_view InstantlyBuyTreasureChestEnabledKey = "instantlyBuyTreasureChestEnabled";
    static constexpr std::string_view UseAlternativeShopPopup2ItemsKey = "useAlternativeShopPopup2Items";
    static constexpr std::string_view TemporaryGoldSubscriptionEnabledKey = "temporaryGoldSubscriptionEnabled";
    static constexpr std::string_view AlternativeCurrencyConversionsEnabledKey =
        "alternativeCurrencyConversionsEnabled";
    // The getter for this key is DiamondKeysEnabled, without the "Use".
    static constexpr std::string_view UseDiamondKeysKey = "useDiamondKeys";
    static constexpr std::string_view HudBarsAlternativeCalculationKey = "hudBarsAlternativeCalculation";
    static constexpr std::string_view HudBarsCompactViewKey = "hudBarsCompactView";
    static constexpr std::string_view HudBarsEnableTooltipsKey = "hudBarsEnableTooltips";
    static constexpr std::string_view BuildingPropertyPreviewInShopKey = "buildingPropertyPreviewInShop";
    static constexpr std::string_view UseNewRatingRequestKey = "useNewRatingRequest";
    static constexpr std::string_view CurrenciesTraderEnabledKey = "currenciesTraderEnabled";
    static constexpr std::string_view ProfitMultiplierEnabledKey = "profitMultiplierEnabled";
    static constexpr std::string_view ProfitCollectionEnabledKey = "profitCollectionEnabled";
    static constexpr std::string_view ShowConsentPopupAfterTutorialKey = "showConsentPopupAfterTutorial";
    // The data spells out "AppTracking" where the constant and the getter say ATT. Searching the
    // balancing data for the constant's name finds nothing.
    static constexpr std::string_view AskForATTPermissionKey = "askForAppTrackingPermission";
    static constexpr std::string_view UseAlternativeATTPermissionPopupKey = "useAlternativeATTPermissionPopup";
    static constexpr std::string_view UseAlternativeTreasureChestGenerationKey =
        "useAlternativeTreasureChestGeneration";
    // The one key here whose value is a variant and not true or false.
    static constexpr std::string_view TreasureChestContentVariantKey = "treasureChestContentVariant";
    // This text and the next one differ from their constants: the data says "hudVideoEnabled" and
    // "freeKeysVideoEnabled", with no "Button" in either.
    static constexpr std::string_view HUDVideoButtonEnabledKey = "hudVideoEnabled";
    static constexpr std::string_view FreeKeysButtonEnabledKey = "freeKeysVideoEnabled";

    // baseKey is taken by value because the constructor moves it on to the base class; a caller
    // can hand over a temporary without an extra copy.
    FeatureFlagProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // The getters only return the stored field, with no lookup, so they are cheap enough to call
    // every frame. They also do not combine switches: a caller that depends on two features has to
    // ask for both.
    bool LandmarkIAPsEnabled() const { return _landmarkIAPsEnabled; }
    bool CashBuildingsForGoldAfterMaxEnabled() const { return _cashBuildingsForGoldAfterMaxEnabled; }
    bool FortuneSpinnerTutorialEnabled() const { return _fortuneSpinnerTutorialEnabled; }
    bool UpgradeTutorialEnabled() const { return _upgradeTutorialEnabled; }
    bool AboutYouPopupsModalBackgroundClickableEnabled() const {
        return _aboutYouPopupsModalBackgroundClickableEnabled;
    }
    bool AboutYouPopupsCloseButtonEnabled() const { return _aboutYouPopupsCloseButtonEnabled; }
    bool PaidTreasureChestTutorialEnabled() const { return _paidTreasureChestTutorialEnabled; }
    bool GameTuneEnabled() const { return _gameTuneEnabled; }
    bool VIPEnabled() const { return _vipEnabled; }
    bool InstantlyBuyTreasureChestEnabled() const { return _instantlyBuyTreasureChestEnabled; }
    bool UseAlternativeShopPopup2Items() const { return _useAlternativeShopPopup2Items; }
    bool TemporaryGoldSubscriptionEnabled() const { return _temporaryGoldSubscriptionEnabled; }
    bool AlternativeCurrencyConversionsEnabled() const { return _alternativeCurrencyConversionsEnabled; }
    // Filled from UseDiamondKeysKey.
    bool DiamondKeysEnabled() const { return _diamondKeysEnabled; }
    bool HudBarsAlternativeCalculation() const { return _hudBarsAlternativeCalculation; }
    bool HudBarsCompactView() const { return _hudBarsCompactView; }
    bool HudBarsEnableTooltips() const { return _hudBarsEnableTooltips; }
    bool BuildingPropertyPreviewInShop() const { return _buildingPropertyPreviewInShop; }
    // Filled from UseNewRatingRequestKey.
    bool NewRatingRequestEnabled() const { return _newRatingRequestEnabled; }
    bool CurrenciesTraderEnabled() const { return _currenciesTraderEnabled; }
    bool ProfitMultiplierEnabled() const { return _profitMultiplierEnabled; }
    bool ProfitCollectionEnabled() const { return _profitCollectionEnabled; }
    bool ShowConsentPopupAfterTutorial() const { return _showConsentPopupAfterTutorial; }
    // Reports only the switch from the data, not whether the player has granted anything.
    bool AskForATTPermissionEnabled() const { return _askForATTPermissionEnabled; }
    bool UseAlternativeATTPermissionPopup() const { return _useAlternativeATTPermissionPopup; }
    bool UseAlternativeTreasureChestGeneration() const { return _useAlternativeTreasureChestGeneration; }
    // Compare the result with the enum's values; a caller that handles just some of them should
    // keep a fallback for the rest.
    TreasureChestContentPopupVariant TreasureChestContentVariant() const { return _treasureChestContentVariant; }
    bool HUDVideoButtonEnabled() const { return _hudVideoButtonEnabled; }
    bool FreeKeysButtonEnabled() const { return _freeKeysButtonEnabled; }

private:
    // None of these fields has an initialiser, so each relies on its assignment in the
    // constructor. One added without that line would hold an indeterminate value, and reading it
    // would be undefined behaviour.
    bool _landmarkIAPsEnabled;
    bool _cashBuildingsForGoldAfterMaxEnabled;
    bool _fortuneSpinnerTutorialEnabled;
    bool _upgradeTutorialEnabled;
    bool _aboutYouPopupsModalBackgroundClickableEnabled;
    bool _aboutYouPopupsCloseButtonEnabled;
    bool _paidTreasureChestTutorialEnabled;
    bool _gameTuneEnabled;
    bool _vipEnabled;
    bool _instantlyBuyTreasureChestEnabled;
    bool _useAlternativeShopPopup2Items;
    bool _temporaryGoldSubscriptionEnabled;
    bool _alternativeCurrencyConversionsEnabled;
    bool _diamondKeysEnabled;
    bool _hudBarsAlternativeCalculation;
    bool _hudBarsCompactView;
    bool _hudBarsEnableTooltips;
    bool _buildingPropertyPreviewInShop;
    bool _newRatingRequestEnabled;
    bool _currenciesTraderEnabled;
    bool _profitMultiplierEnabled;
    bool _profitCollectionEnabled;
    bool _showConsentPopupAfterTutorial;
    bool _askForATTPermissionEnabled;
    bool _useAlternativeATTPermissionPopup;
    bool _useAlternativeTreasureChestGeneration;
    // Version1 when the data has no entry, as set in the constructor.
    Korv::TreasureChestContentPopupVariant _treasureChestContentVariant;
    bool _hudVideoButtonEnabled;
    bool _freeKeysButtonEnabled;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
// Being inline, this is one shared constant across all the sources that include the header. The
// text must match the entry's name in the balancing table.
inline constexpr std::string_view FeatureFlagPropertiesBaseKey = "featureFlags";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
// The slot has the same name as the class it stands for. The Korv:: prefix is needed because
// inside Slots the bare name would mean this struct itself.
struct FeatureFlagProperties : FixedSlot<Korv::FeatureFlagProperties> {};
}  // namespace Slots

}  // namespace Korv
