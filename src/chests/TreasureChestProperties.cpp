/*
 * Turns one chest's entries in the balancing dictionary into typed fields and answers lookups on
 * them afterwards. The base class takes the dictionary and the base key first, and the chest kind
 * is then parsed from that same key. The flat chance, count and odds lists go through
 * ParseKeyValue, with the two TryParse helpers as value parsers. The lookups read the results and
 * give zero or null when nothing is listed.
 */
#include "chests/TreasureChestProperties.h"

#include <utility>

#include "content/properties/PropertiesParser.h"
#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

Korv::TreasureChestType ParseChestType(const std::string& baseKey) {
    // An unknown name only logs a warning and falls back to Wooden, so a misspelt base key still
    // yields a usable object.
    if (auto type = EnumNames<Korv::TreasureChestType>::Parse(baseKey, true)) return *type;
    Log::Warning(Fmt("Cannot parse '{2}.{0}' to {1}", baseKey, "TreasureChestType", baseKey));
    return Korv::TreasureChestType::Wooden;
}

}  // namespace

// ParseFloat reports bad text by throwing, while ParseKeyValue takes a parser that returns a bool.
// On failure value keeps what it held before.
bool TreasureChestProperties::TryParseChance(std::string_view text, float& value) {
    try {
        value = PropertiesParser::ParseFloat(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TreasureChestProperties::TryParseCount(std::string_view text, int& value) {
    return InvariantNumber::TryParseInt32(text, value);
}

// _costAlternative takes the _cost read just before it as its default, so a chest without an
// alternative price costs the same either way.
TreasureChestProperties::TreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _treasureChestType(ParseChestType(BaseKey())),
      _cost(GetProperty<Currency>(CostKey, Currency::Invalid)),
      _costAlternative(GetProperty<Currency>(CostAlternativeKey, _cost, true)),
      _value(GetProperty<CurrenciesPtr>(ValueKey, std::make_shared<Currencies>())),
      _iapGameProductName(GetProperty<std::string>(IAPGameProductNameKey, "unknown", true)),
      _minCashBuildings(GetProperty<int>(MinCashBuildingsKey, 0)),
      _maxCashBuildings(GetProperty<int>(MaxCashBuildingsKey, 0)),
      _minGoldBuildings(GetProperty<int>(MinGoldBuildingsKey, 0)),
      _maxGoldBuildings(GetProperty<int>(MaxGoldBuildingsKey, 0)),
      _guaranteedCurrencies(GetProperty<CurrenciesPtr>(GuaranteedCurrenciesKey, std::make_shared<Currencies>())),
      _maxCurrencies(GetProperty<CurrenciesPtr>(MaxCurrenciesKey, std::make_shared<Currencies>(), true)),
      _containsCurrencies(GetProperty<std::vector<std::string>>(ContainsKey, {})),
      _fallbackCurrencies(GetProperty<std::vector<std::string>>(FallbackCurrenciesKey, {})),
      _containsChance(ParseKeyValue<float>(GetProperty<std::vector<std::string>>(ContainsChanceKey, {}),
                                           &TryParseChance)),
      _containsGuaranteed(ParseKeyValue<int>(GetProperty<std::vector<std::string>>(GuaranteedBuildingsKey, {}),
                                             &TryParseCount)),
      _visibleOdds(ParseKeyValue<std::vector<TreasureChestOdds>, float, TreasureChestOdds>(
          GetProperty<std::vector<std::string>>(VisibleOddsKey, {}, true), &TryParseChance,
          [](const std::string& key, float odds) { return TreasureChestOdds(key, odds); })),
      _bonusLandmarkChance(GetProperty<float>(BonusLandmarkChanceKey, 0.0f, true)) {
    // A null set (an empty text) reads as no entries.
    if (!_value) _value = std::make_shared<Currencies>();
    if (!_guaranteedCurrencies) _guaranteedCurrencies = std::make_shared<Currencies>();
    // MaxCurrencies() dereferences this pointer without a check, so it must not stay null.
    if (!_maxCurrencies) _maxCurrencies = std::make_shared<Currencies>();
}

bool TreasureChestProperties::ContainsCurrency(std::string_view currency) const {
    for (const std::string& c : _containsCurrencies)
        if (c == currency) return true;
    return false;
}

// Find gives null for an unlisted currency, so a listed chance of 0 and a missing one look the
// same to the caller.
float TreasureChestProperties::ContainsChance(std::string_view currency) const {
    const float* chance = _containsChance.Find(currency);
    return chance ? *chance : 0.0f;
}

int TreasureChestProperties::ContainsGuaranteed(std::string_view currency) const {
    const int* count = _containsGuaranteed.Find(currency);
    return count ? *count : 0;
}

// The result points into this object's own list, so it must not be kept longer than the
// properties. The empty check comes first because there would be no index to draw.
const std::string* TreasureChestProperties::GetRandomFallbackCurrency() const {
    if (_fallbackCurrencies.empty()) return nullptr;
    return &_fallbackCurrencies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(_fallbackCurrencies.size())))];
}

}  // namespace Korv
