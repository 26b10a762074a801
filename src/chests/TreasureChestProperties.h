/*
 * Keeps the data keys, the parsed fields and the queries of one chest together. The constructor
 * does all the reading; the instance methods declared here are const and only look at the result.
 * Getters for strings, currencies and lists return references into the object, so what they return
 * lives only as long as it does. A price is best taken through GetCost, which picks between the
 * two stored ones.
 */
#pragma once
// Balancing data of one treasure chest (objects of type "treasureChest"; the
// base key is the chest kind's name): its price, its key budget, the bounds
// of the buildings it gives, what it guarantees, may contain and promises.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chests/TreasureChestOdds.h"
#include "chests/types/TreasureChestType.h"
#include "content/properties/BaseProperties.h"
#include "core/OrderedMap.h"
#include "economy/money/Currency.h"

namespace Korv {

class TreasureChestProperties : public BaseProperties {
public:
    static constexpr std::string_view CostKey = "cost";
    static constexpr std::string_view CostAlternativeKey = "costAlternative";
    static constexpr std::string_view ValueKey = "value";
    // The text in the data is just "iap", unlike the longer names used for it in code.
    static constexpr std::string_view IAPGameProductNameKey = "iap";
    static constexpr std::string_view MinCashBuildingsKey = "minCashBuildings";
    static constexpr std::string_view MaxCashBuildingsKey = "maxCashBuildings";
    static constexpr std::string_view MinGoldBuildingsKey = "minGoldBuildings";
    static constexpr std::string_view MaxGoldBuildingsKey = "maxGoldBuildings";
    static constexpr std::string_view GuaranteedCurrenciesKey = "guaranteedCurrencies";
    static constexpr std::string_view MaxCurrenciesKey = "maxCurrencies";
    static constexpr std::string_view ContainsKey = "contains";
    static constexpr std::string_view FallbackCurrenciesKey = "fallbackCurrencies";
    static constexpr std::string_view ContainsChanceKey = "containsChance";
    // Feeds _containsGuaranteed, and through it ContainsGuaranteed() and GuaranteedBuildings(). It
    // is separate from "guaranteedCurrencies", which is read as a currency set.
    static constexpr std::string_view GuaranteedBuildingsKey = "guaranteedBuildings";
    static constexpr std::string_view VisibleOddsKey = "visibleOdds";
    static constexpr std::string_view BonusLandmarkChanceKey = "bonusLandmarkChance";

    TreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // The method has the same name as the enum and hides it inside this class, so the type has to
    // be written with its namespace here and at the field.
    Korv::TreasureChestType TreasureChestType() const { return _treasureChestType; }
    const Currency& Cost() const { return _cost; }
    const Currency& CostAlternative() const { return _costAlternative; }
    // The key budget: "SilverKey" for the silver pass, "GoldKey" for the gold one.
    const Currencies& Value() const { return *_value; }
    // Reads "unknown" when the data names no product, so test for that text rather than for an
    // empty string.
    const std::string& IAPGameProductName() const { return _iapGameProductName; }
    int MinCashBuildings() const { return _minCashBuildings; }
    int MaxCashBuildings() const { return _maxCashBuildings; }
    int MinGoldBuildings() const { return _minGoldBuildings; }
    int MaxGoldBuildings() const { return _maxGoldBuildings; }
    // Hands out the shared pointer instead of the set, so a caller can copy it to keep the set
    // alive. The constructor replaces a null set with an empty one.
    const CurrenciesPtr& GuaranteedCurrencies() const { return _guaranteedCurrencies; }
    // 0 or absent: no cap.
    const Currencies& MaxCurrencies() const { return *_maxCurrencies; }
    const std::vector<std::string>& Contains() const { return _containsCurrencies; }
    const std::vector<std::string>& FallbackCurrencies() const { return _fallbackCurrencies; }
    const std::vector<TreasureChestOdds>& VisibleOdds() const { return _visibleOdds; }
    float BonusLandmarkChance() const { return _bonusLandmarkChance; }
    const OrderedMap<std::string, float>& ContainsChances() const { return _containsChance; }
    const OrderedMap<std::string, int>& GuaranteedBuildings() const { return _containsGuaranteed; }

    // Looks at the "contains" list alone, by exact name. A currency that appears only among the
    // chances or the guaranteed counts gives false.
    bool ContainsCurrency(std::string_view currency) const;
    // 0 when absent.
    float ContainsChance(std::string_view currency) const;
    // 0 when absent.
    int ContainsGuaranteed(std::string_view currency) const;
    int ContainsCurrenciesCount() const { return static_cast<int>(_containsCurrencies.size()); }
    // With a cost of 5 and an alternative of 8, true gives 8 and false gives 5. Without an
    // alternative in the data both give 5.
    const Currency& GetCost(bool diamondKeysEnabled) const { return diamondKeysEnabled ? _costAlternative : _cost; }
    // One draw over "fallbackCurrencies"; null when it is empty.
    const std::string* GetRandomFallbackCurrency() const;

    // The flat key/value lists of chances and counts, as the balancing reads them.
    static bool TryParseChance(std::string_view text, float& value);
    static bool TryParseCount(std::string_view text, int& value);

private:
    Korv::TreasureChestType _treasureChestType = Korv::TreasureChestType::Wooden;
    // Must stay declared before _costAlternative. Members are initialised in declaration order,
    // and the alternative's default is this value.
    Currency _cost;
    Currency _costAlternative;
    // Value() dereferences this unchecked and relies on the constructor having swapped a null for
    // an empty set.
    CurrenciesPtr _value;
    std::string _iapGameProductName;
    int _minCashBuildings;
    int _maxCashBuildings;
    int _minGoldBuildings;
    int _maxGoldBuildings;
    CurrenciesPtr _guaranteedCurrencies;
    CurrenciesPtr _maxCurrencies;
    std::vector<std::string> _containsCurrencies;
    std::vector<std::string> _fallbackCurrencies;
    OrderedMap<std::string, float> _containsChance;
    OrderedMap<std::string, int> _containsGuaranteed;
    // Kept as a list, unlike the two maps above: the constructor turns each parsed pair of key and
    // number into one TreasureChestOdds.
    std::vector<TreasureChestOdds> _visibleOdds;
    float _bonusLandmarkChance;
};

}  // namespace Korv
