/*
 * Turns a store product's custom text properties into typed game data: currency amounts, a
 * category, counts, names and a building list. Update lets the base class take in the record and
 * then has Init derive these fields again from the custom properties. CompareTo later uses the
 * derived currencies to order products the base class ranks as equal.
 */
#include "shop/types/Korv5StoreProduct.h"

#include <array>
#include <utility>

#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// The array size must equal the number of rows. A larger one would leave entries with empty names
// at the end, and an empty text would then match them.
constexpr std::array<std::pair<std::string_view, StoreProductCategory>, 18> CategoryTexts{{
    {"shop", StoreProductCategory::Shop},
    {"shopSale", StoreProductCategory::ShopSale},
    {"craneOffer", StoreProductCategory::CraneOffer},
    {"crane", StoreProductCategory::Cranes},
    {"starterpack", StoreProductCategory::StarterDeal},
    {"chest", StoreProductCategory::Chest},
    {"chestOTO", StoreProductCategory::ChestOTO},
    {"landmark", StoreProductCategory::Landmark},
    {"flyingStartDeal", StoreProductCategory::FlyingStartDeal},
    {"craneBuy", StoreProductCategory::CraneBuy},
    {"vip", StoreProductCategory::VIP},
    {"goldProfitBuilding", StoreProductCategory::GoldProfitBuilding},
    {"temporaryGoldSubscription", StoreProductCategory::TemporaryGoldSubscription},
    {"shopBonusKeys", StoreProductCategory::ShopBonusKeys},
    {"shopSaleBonusKeys", StoreProductCategory::ShopSaleBonusKeys},
    {"chestBonusLandmarkChance", StoreProductCategory::ChestBonusLandmarkChance},
    {"chestSaleBonusLandmarkChance", StoreProductCategory::ChestSaleBonusLandmarkChance},
    {"buildingPack", StoreProductCategory::BuildingPack},
}};

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part, so the
// result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

std::int32_t IntPair(const StoreProduct::PropertyMap& properties, std::string_view key) {
    const std::string* value = properties.Find(key);
    std::int32_t parsed = 0;
    // A missing key and a value that is no valid number both give 0, so callers cannot tell them
    // from a real 0.
    return value && InvariantNumber::TryParseInt32(*value, parsed) ? parsed : 0;
}

}  // namespace

std::optional<StoreProductCategory> StoreProductCategoryFromText(std::string_view text) {
    // The comparison is exact and case-sensitive: "chest" matches, "Chest" does not.
    for (const auto& [name, category] : CategoryTexts)
        if (name == text) return category;
    return std::nullopt;
}

Korv5StoreProduct::Korv5StoreProduct(const StorageDictionary& props) { Update(props); }

void Korv5StoreProduct::Update(const StorageDictionary& props) {
    // The base must go first, since Init reads the custom properties and the identifier from it.
    StoreProduct::Update(props);
    Init();
}

void Korv5StoreProduct::Init() {
    const PropertyMap& custom = CustomProperties();
    // Lists are emptied before refilling because Init runs on each update; otherwise currencies
    // would pile up and dropped keys would linger.
    _currencies.clear();
    constexpr std::array<std::pair<std::string_view, CurrencyType>, 3> currencyKeys{{
        {"gold_value", CurrencyType::Gold},
        {"cash_value", CurrencyType::Cash},
        {"diamond_key_value", CurrencyType::DiamondKey},
    }};
    for (const auto& [key, type] : currencyKeys) {
        std::int64_t amount = 0;
        // A key that is missing or does not parse adds no entry, while "0" adds one with amount 0.
        if (const std::string* value = custom.Find(key); value && InvariantNumber::TryParseInt64(*value, amount))
            _currencies.push_back({type, amount});
    }

    const std::string* categoryText = custom.Find(std::string_view("game_category"));
    const auto category = categoryText ? StoreProductCategoryFromText(*categoryText) : std::nullopt;
    // Missing and unmapped texts both end as Unknown; the warning below prints an empty text for a
    // missing one.
    _category = category.value_or(StoreProductCategory::Unknown);
    if (!category && ShouldLogMissingMapping)
        Log::Warning("Missing mapping of GameCategory '" + (categoryText ? *categoryText : std::string()) +
                     "' for StoreProduct '" + Identifier() + "'");

    _properties.clear();
    if (const std::string* pairs = custom.Find(std::string_view("properties"))) {
        // "level_count:3,buildings:a&b" gives a level count of 3 and the buildings a and b. A part
        // needs exactly one colon: "name:x:y" splits in three and is logged and skipped, while the
        // other parts still count.
        for (const std::string& part : Split(*pairs, ',')) {
            const auto pieces = Split(part, ':');
            if (pieces.size() == 2)
                _properties.Set(pieces[0], pieces[1]);
            else
                Log::Error(Fmt("Cannot split IAP property pair '{0}' into key/value.", part));
        }
    }
    const std::string* name = _properties.Find(std::string_view("game_product_name"));
    _gameProductName = name ? *name : std::string();
    _levelCount = IntPair(_properties, "level_count");
    const std::string* landmark = _properties.Find(std::string_view("name"));
    _landmarkName = landmark ? *landmark : std::string();
    _craneCount = IntPair(_properties, "crane_count");
    _buildings.clear();
    _hasBuildings = false;
    if (const std::string* buildings = _properties.Find(std::string_view("buildings"))) {
        _buildings = Split(*buildings, '&');
        // Tells a missing key from an empty value: "buildings:" sets this flag and yields a list
        // with one empty name.
        _hasBuildings = true;
    }
}

std::int64_t Korv5StoreProduct::CurrencyAmount(CurrencyType type) const {
    for (const StoreProductCurrency& c : _currencies)
        if (c.type == type) return c.amount;
    return 0;
}

// Ties in the base order are broken by gold first, then by the sum of amounts across currency
// types. A product with 100 gold ranks above one with 500 cash; between two with gold, 100 gold
// plus 50 cash (150) ranks above 120 gold. A product of another class compares as equal.
int Korv5StoreProduct::CompareTo(const StoreProduct& other) const {
    if (const int base = StoreProduct::CompareTo(other); base != 0) return base;
    const auto* korv = dynamic_cast<const Korv5StoreProduct*>(&other);
    if (!korv) return 0;
    const bool gold = CurrencyAmount(CurrencyType::Gold) > 0;
    const bool otherGold = korv->CurrencyAmount(CurrencyType::Gold) > 0;
    if (gold != otherGold) return gold ? 1 : -1;
    std::int64_t sum = 0, otherSum = 0;
    for (const auto& c : _currencies) sum += c.amount;
    for (const auto& c : korv->_currencies) otherSum += c.amount;
    return sum < otherSum ? -1 : (sum > otherSum ? 1 : 0);
}

}  // namespace Korv
