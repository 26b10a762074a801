/*
 * Reads the shared chest balancing and answers what a key is worth in a given currency and whether
 * a currency may be given out now. The constructor parses both conversion tables and then repairs
 * their key entries, so the lookups afterwards are plain reads that change nothing. A currency
 * without an entry is worth zero, which callers have to tell apart from a real rate.
 */
#include "chests/TreasureChestManagerProperties.h"

#include <utility>

#include "content/properties/PropertiesParser.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

namespace {

// Turns the parser's exception into a false result, the form ParseKeyValue expects from its
// callback. On failure value keeps what it held before, because the assignment is never reached.
bool TryParseValue(std::string_view text, Decimal& value) {
    try {
        value = PropertiesParser::ParseDecimal(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// A key of the pass's own colour is always worth something, so a missing or
// non-positive entry for the two keys takes the stated default.
void EnsureConversionValue(OrderedMap<std::string, Decimal>& table, const std::string& key, const Decimal& value) {
    // A "GoldKey" entry of 0 in the silver table becomes 0.32, while a configured 0.4 is kept.
    Decimal* stored = table.Find(key);
    if (stored == nullptr) {
        table.TryEmplace(key, value);
    } else if (*stored <= Decimal::Zero) {
        *stored = value;
    }
}

}  // namespace

TreasureChestManagerProperties::TreasureChestManagerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::TreasureChestProperties>> treasureChestProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _treasureChestProperties(std::move(treasureChestProperties)),
      _silverKeyValues(ParseKeyValue<Decimal>(GetProperty<std::vector<std::string>>(SilverKeyValuesKey, {}),
                                              &TryParseValue)),
      _goldKeyValues(ParseKeyValue<Decimal>(GetProperty<std::vector<std::string>>(GoldKeyValuesKey, {}),
                                            &TryParseValue)),
      _presentsEnabled(GetProperty<bool>(PresentsEnabledKey, true)),
      _woodenChestRefreshTimerHours(GetProperty<double>(WoodenChestRefreshTimerHoursKey, 8.0)) {
    // Runs after both tables are parsed, since it only fills gaps. The cross rates are each
    // other's inverse, 1 / 0.32 = 3.125, so a changed default needs its partner changed too.
    EnsureConversionValue(_silverKeyValues, "SilverKey", Decimal(1));
    EnsureConversionValue(_silverKeyValues, "GoldKey", Decimal::Parse("0.32"));
    EnsureConversionValue(_goldKeyValues, "SilverKey", Decimal::Parse("3.125"));
    EnsureConversionValue(_goldKeyValues, "GoldKey", Decimal(1));
}

// Zero also means "not in the table", so check the result before dividing by it. For "SilverKey"
// and "GoldKey" it is above zero after the constructor's repair.
Decimal TreasureChestManagerProperties::GetSilverKeyValue(std::string_view currency) const {
    const Decimal* value = _silverKeyValues.Find(currency);
    return value ? *value : Decimal::Zero;
}

Decimal TreasureChestManagerProperties::GetGoldKeyValue(std::string_view currency) const {
    const Decimal* value = _goldKeyValues.Find(currency);
    return value ? *value : Decimal::Zero;
}

bool IsChestCurrencyAvailable(std::string_view currency, const GameState& gameState,
                              const PresentsEventManager* presentsEventManager,
                              const TreasureChestManagerProperties& properties) {
    // Only the three restricted names are tested. Without a presents event manager the presents
    // currencies count as unavailable, and every other name, even an unknown one, is let through.
    if (currency == "DiamondKey") return gameState.DiamondKeysEnabled();
    if (currency == GameState::PresentCurrency || currency == PresentsEvent::TicketCurrency)
        return presentsEventManager && presentsEventManager->CurrentState() == PresentsEvent::State::Enabled &&
               properties.PresentsEnabled();
    return true;
}

}  // namespace Korv
