#pragma once
// Balancing data of the currency products of the shop (base key "currencyIaps").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>
#include <vector>

#include "content/types/ILocalizedString.h"

#include "content/properties/BaseProperties.h"

namespace Korv {

class CurrencyIapShopItemProperties : public BaseProperties {
public:
    static constexpr std::string_view ShowSaleBadgeKey = "showSaleBadge";
    static constexpr std::string_view ShowAddedValueKey = "showAddedValue";
    static constexpr std::string_view ShowBannerCurrencyIconKey = "showBannerCurrencyIcon";
    static constexpr std::string_view IapItemKeysKey = "iapItemKeys";
    static constexpr std::string_view PopularChoiceIndexKey = "popularChoiceIndex";
    static constexpr std::string_view BestValueIndexKey = "bestValueIndex";

    CurrencyIapShopItemProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    bool ShowSaleBadge() const { return _showSaleBadge; }
    bool ShowAddedValue() const { return _showAddedValue; }
    bool ShowBannerCurrencyIcon() const { return _showBannerCurrencyIcon; }
    const std::vector<std::string>& IapItemKeys() const { return _iapItemKeys; }
    // -1 for an item key the list does not name.
    int PopularChoiceIndex(const std::string& itemKey) const;
    int BestValueIndex(const std::string& itemKey) const;
    // "iap.best_value" at the key's best-value index, else "iap.popular_choice"
    // at its popular-choice index, else none.
    Translation::ILocalizedStringPtr GetExtraLabelText(const std::string& key, int index) const;

private:
    struct ItemLabels {
        std::string key;
        int popularChoiceIndex = -1;
        int bestValueIndex = -1;
    };
    const ItemLabels* Labels(const std::string& itemKey) const;

    bool _showSaleBadge = false;
    bool _showAddedValue = false;
    bool _showBannerCurrencyIcon = false;
    std::vector<std::string> _iapItemKeys;
    std::vector<ItemLabels> _labels;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CurrencyIapShopItemPropertiesBaseKey = "currencyIaps";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CurrencyIapShopItemProperties : FixedSlot<Korv::CurrencyIapShopItemProperties> {};
}  // namespace Slots

}  // namespace Korv
