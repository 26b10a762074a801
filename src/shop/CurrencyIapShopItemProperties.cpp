/*
 * Reads the currency shop's display switches and per-item label positions once, in the
 * constructor, and answers later lookups from those stored values.
 */
#include "shop/CurrencyIapShopItemProperties.h"

#include <utility>

#include "content/localization/Localization.h"

namespace Korv {

using Translation::Localization;

// The members are filled in the order the class declares them, so the item keys are ready when the
// constructor's body reads the nested values for each.
CurrencyIapShopItemProperties::CurrencyIapShopItemProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _showSaleBadge(GetProperty<bool>(ShowSaleBadgeKey, false, true)),
      _showAddedValue(GetProperty<bool>(ShowAddedValueKey, false, true)),
      _showBannerCurrencyIcon(GetProperty<bool>(ShowBannerCurrencyIconKey, false, true)),
      _iapItemKeys(GetProperty<std::vector<std::string>>(IapItemKeysKey, {}, true)) {
    // An item without one of the two indexes gets -1, meaning that no pack bears that label.
    for (const std::string& key : _iapItemKeys)
        _labels.push_back({key, GetNestedProperty<int>(key, PopularChoiceIndexKey, -1, true),
                           GetNestedProperty<int>(key, BestValueIndexKey, -1, true)});
}

// Returns a pointer into _labels, or null for an unknown key, which both index getters turn into
// -1.
const CurrencyIapShopItemProperties::ItemLabels* CurrencyIapShopItemProperties::Labels(const std::string& itemKey) const {
    for (const ItemLabels& labels : _labels)
        if (labels.key == itemKey) return &labels;
    return nullptr;
}

int CurrencyIapShopItemProperties::PopularChoiceIndex(const std::string& itemKey) const {
    const ItemLabels* labels = Labels(itemKey);
    return labels ? labels->popularChoiceIndex : -1;
}

int CurrencyIapShopItemProperties::BestValueIndex(const std::string& itemKey) const {
    const ItemLabels* labels = Labels(itemKey);
    return labels ? labels->bestValueIndex : -1;
}

Translation::ILocalizedStringPtr CurrencyIapShopItemProperties::GetExtraLabelText(const std::string& key, int index) const {
    // Without this check an index of -1 would equal the -1 of an absent label and get a text. When
    // both labels name the same pack, best value wins.
    if (index < 0) return nullptr;
    if (index == BestValueIndex(key)) return Localization::Key("iap.best_value");
    if (index == PopularChoiceIndex(key)) return Localization::Key("iap.popular_choice");
    return nullptr;
}

}  // namespace Korv
