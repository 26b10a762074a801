/*
 * Builds reward bundles from currencies, buildings, saved data or gift text, combines them and
 * grants them. Both gift parsers add to a fresh currency set and building list through the same
 * two helpers, and an entry that cannot be read is logged and costs only itself. Give filters the
 * event currencies, scales XP, stores the buildings and then earns the currencies. Serialize
 * writes the two keys that the storage constructor reads, so a saved reward can be loaded again.
 */
#include "economy/city/Reward.h"

#include <algorithm>

#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "content/properties/Properties.h"
#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

// ParseFromFirebaseMessage lowers a key before looking it up, so an entry with a capital letter in
// any of these sets would never match. The views point at string literals, which live as long as
// the program.
const Reward::KeySet Reward::CashGiftKeys{"cashgift", "giftcash"};
const Reward::KeySet Reward::GoldGiftKeys{"goldgift", "giftgold"};
const Reward::KeySet Reward::SilverKeyGiftKeys{"silverkeygift", "silverkeysgift", "giftsilverkey", "giftsilverkeys"};
const Reward::KeySet Reward::GoldKeyGiftKeys{"goldkeygift", "goldkeysgift", "giftgoldkey", "giftgoldkeys"};
const Reward::KeySet Reward::DiamondKeyGiftKeys{"diamondkeygift", "diamondkeysgift", "giftdiamondkey",
                                                "giftdiamondkeys"};
const Reward::KeySet Reward::XPGiftKey{"xpgift", "giftxp"};
const Reward::KeySet Reward::BuildingGiftKey{"buildinggift", "buildingsgift", "giftbuilding", "giftbuildings"};

Reward::Reward() : Currencies(std::make_shared<Korv::Currencies>()) {}

Reward::Reward(CurrenciesPtr currencies) : Currencies(std::move(currencies)) {}

Reward::Reward(const Currency& currency)
    : Currencies(std::make_shared<Korv::Currencies>(currency.Name.value_or(""), currency.Value)) {}

Reward::Reward(CurrenciesPtr currencies, std::vector<BuildingPropertiesPtr> buildings)
    : Currencies(std::move(currencies)), Buildings(std::move(buildings)) {}

// The new currency set lets Give or a caller change the copy without touching the original, and a
// null set becomes an empty one. The building pointers still refer to the same properties objects.
// The kept storage is not taken over: the copy starts with its own default one.
Reward::Reward(const Reward& reward)
    : IStorable(),
      Currencies(std::make_shared<Korv::Currencies>(reward.Currencies ? *reward.Currencies : Korv::Currencies())),
      Buildings(reward.Buildings) {}

Reward::Reward(BuildingPropertiesPtr buildingProperties)
    : Currencies(std::make_shared<Korv::Currencies>()), Buildings{std::move(buildingProperties)} {}

Reward::Reward(StorageDictionary storage, Properties& properties) : _storage(std::move(storage)) {
    // A missing key gives an empty set instead of null, so a loaded reward can be added to or
    // granted directly.
    Currencies = _storage.Contains(CurrenciesKey)
                     ? std::make_shared<Korv::Currencies>(_storage.GetStorageDict(CurrenciesKey))
                     : std::make_shared<Korv::Currencies>();
    for (const std::string& key : _storage.GetList<std::string>(BuildingsKey)) {
        if (auto building = properties.GetProperties<BuildingProperties>(key)) {
            Buildings.push_back(std::move(building));
        } else {
            Log::Error("Couldn't find building with name: " + key + ".");
        }
    }
}

// A null currency set counts as empty, the same as a set without content.
bool Reward::IsEmpty() const { return (!Currencies || Currencies->IsEmpty()) && Buildings.empty(); }

// Failure returns an empty set, not null, so the parsers can add the result without checking it.
// For the token "Cabc" the text "abc" is logged and the sum stays as it was.
CurrenciesPtr Reward::ParseCurrency(std::string_view value, std::string_view currencyType) {
    std::int64_t amount = 0;
    // Invariant: the gift text is the server's, not the player's culture.
    if (!InvariantNumber::TryParseInt64(value, amount)) {
        Log::Error("Parse error: `" + std::string(value) +
                   "` is not a long. This value was passed on from the server for type `" + std::string(currencyType) +
                   "`.");
        return std::make_shared<Korv::Currencies>();
    }
    return std::make_shared<Korv::Currencies>(currencyType, amount);
}

// The output is overwritten in either case and is null when this returns false.
bool Reward::TryParseBuilding(std::string_view buildingName, Properties& properties,
                              BuildingPropertiesPtr& buildingProperties) {
    buildingProperties = properties.GetProperties<BuildingProperties>(buildingName);
    if (buildingProperties) return true;
    Log::Error("Parse error: Couldn't find building with name: " + std::string(buildingName) +
               ". This value was passed on from the server.");
    return false;
}

RewardPtr Reward::ParseFromServer(std::string_view value, Properties& properties) {
    auto currencies = std::make_shared<Korv::Currencies>();
    std::vector<BuildingPropertiesPtr> buildings;
    // Prefix, currency, where the amount starts; tested in this order.
    struct Prefix {
        std::string_view prefix;
        const char* currency;
    };
    // Order matters, as the first match wins: XP must come before X, GK before G and CR before C.
    // If C were tested first, "CR2" would be read as cash with the amount "R2" and fail to parse.
    // X has no currency, so such a token is accepted and dropped without a log entry.
    static constexpr Prefix prefixes[] = {{"XP", "XP"},        {"X", nullptr},  {"SK", "SilverKey"},
                                          {"GK", "GoldKey"},   {"DK", "DiamondKey"}, {"CR", "Crane"},
                                          {"T", "Token"},      {"G", "Gold"},   {"C", "Cash"}};
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = value.find(',', start);
        // For "C100,G5" the comma is at 4, giving "C100"; start then becomes 5 and the second pass
        // takes the rest, "G5". Text that is empty or ends in a comma yields an empty token, which
        // ends up in the unrecognized branch.
        const std::string_view token = value.substr(start, comma == std::string_view::npos ? comma : comma - start);
        const Prefix* match = nullptr;
        for (const Prefix& p : prefixes) {
            if (token.starts_with(p.prefix)) {
                match = &p;
                break;
            }
        }
        if (match) {
            if (match->currency) {
                currencies = currencies + ParseCurrency(token.substr(match->prefix.size()), match->currency);
            }
        } else if (token.starts_with("B")) {
            BuildingPropertiesPtr building;
            // Everything after the B is the base key. The prefix table is tried first, but none of
            // its entries starts with B, so no building token is lost to it.
            if (TryParseBuilding(token.substr(1), properties, building)) buildings.push_back(std::move(building));
        } else {
            Log::Error("Unrecognized currency type: '" + std::string(token) +
                       "'. This value was passed on from the server.");
        }
        // Checked only after the token was handled, so the last one, which has no comma behind it,
        // still counts.
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return std::make_shared<Reward>(currencies, std::move(buildings));
}

RewardPtr Reward::ParseFromFirebaseMessage(const OrderedMap<std::string, std::string>& value, Properties& properties) {
    auto currencies = std::make_shared<Korv::Currencies>();
    std::vector<BuildingPropertiesPtr> buildings;
    struct GiftKind {
        const KeySet* keys;
        const char* currency;  // null: a building
    };
    const GiftKind kinds[] = {{&CashGiftKeys, "Cash"},           {&GoldGiftKeys, "Gold"},
                              {&SilverKeyGiftKeys, "SilverKey"}, {&GoldKeyGiftKeys, "GoldKey"},
                              {&DiamondKeyGiftKeys, "DiamondKey"}, {&XPGiftKey, "XP"},
                              {&BuildingGiftKey, nullptr}};
    for (const auto& [key, text] : value) {
        // Invariant lower case: "GIFTGOLD" must not turn into a dotless i
        // under Turkish rules and miss its set.
        std::string lower = key;
        // Only the bytes A to Z change; all others, including those of multi-byte characters, stay
        // as they are.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
        for (const GiftKind& kind : kinds) {
            // A key that is in none of the sets is passed over without a log entry, unlike an
            // unknown token in the server text.
            if (!kind.keys->contains(lower)) continue;
            if (kind.currency) {
                currencies = currencies + ParseCurrency(text, kind.currency);
            } else {
                BuildingPropertiesPtr building;
                if (TryParseBuilding(text, properties, building)) buildings.push_back(std::move(building));
            }
            // The sets do not overlap, so a key has at most one kind. Two keys of the same kind,
            // such as "cashgift" and "giftcash", are both added to the sum.
            break;
        }
    }
    return std::make_shared<Reward>(currencies, std::move(buildings));
}

void Reward::Give(GameState& gameState, const PresentsEventManager& presentsEventManager,
                  BuildingWarehouseManager& buildingWarehouseManager, WarehouseSource source,
                  const Decimal& xpMultiplier, CurrenciesEarnedReason reason) {
    if (!Currencies) Currencies = std::make_shared<Korv::Currencies>();
    // Unless the presents event is enabled its currencies are removed from the reward itself, not
    // just from what is earned. Whoever reads Currencies after Give, such as the popup's collect
    // callback, sees the reduced set.
    if (presentsEventManager.CurrentState() != PresentsEvent::State::Enabled) {
        // On a copy: the set may be shared with whoever built the reward.
        auto kept = std::make_shared<Korv::Currencies>(*Currencies);
        kept->Remove("Present");
        kept->Remove(PresentsEvent::TicketCurrency);
        Currencies = kept;
    }
    // Only the XP entry is scaled: with a multiplier of 2, XP 20 is earned as 40, and Decimal::One
    // leaves it at 20.
    CurrenciesPtr earned = Currencies->Multiply("XP", xpMultiplier);
    // Each list entry is saved by itself, so a building listed twice is stored twice.
    for (const BuildingPropertiesPtr& building : Buildings) {
        buildingWarehouseManager.SaveBuilding(building, 0, false, true, source);
    }
    FlyingCurrenciesData flying;
    gameState.EarnCurrencies(earned, reason, flying);
}

StorageDictionary Reward::Serialize() const {
    // Only these two keys are set, so other entries that came with the loaded storage stay in it.
    // A null set is written as an empty one.
    _storage.Set(CurrenciesKey, Currencies ? Currencies->Serialize() : Korv::Currencies().Serialize());
    std::vector<std::string> keys;
    keys.reserve(Buildings.size());
    // A null entry is written as a blank key, which keeps the saved list as long as Buildings.
    for (const BuildingPropertiesPtr& building : Buildings) keys.push_back(building ? building->BaseKey() : "");
    _storage.Set(BuildingsKey, keys);
    return _storage;
}

RewardPtr operator+(const RewardPtr& reward1, const RewardPtr& reward2) {
    if (!reward1) return reward2;
    if (!reward2) return reward1;
    std::vector<BuildingPropertiesPtr> buildings = reward1->Buildings;
    // Repeated buildings are kept, since each entry stands for one building to grant. The list is
    // a copy, so neither operand changes.
    buildings.insert(buildings.end(), reward2->Buildings.begin(), reward2->Buildings.end());
    return std::make_shared<Reward>(reward1->Currencies + reward2->Currencies, std::move(buildings));
}

RewardPtr operator-(const RewardPtr& reward1, const RewardPtr& reward2) {
    std::vector<BuildingPropertiesPtr> buildings = reward1->Buildings;
    for (const BuildingPropertiesPtr& building : reward2->Buildings) {
        // Shared pointers compare by address, so two entries match only if they refer to the same
        // properties object. Taking {A, C} from {A, A, B} removes one A, ignores C and leaves {A,
        // B}.
        auto it = std::find(buildings.begin(), buildings.end(), building);
        if (it != buildings.end()) buildings.erase(it);
    }
    return std::make_shared<Reward>(reward1->Currencies - reward2->Currencies, std::move(buildings));
}

}  // namespace Korv
