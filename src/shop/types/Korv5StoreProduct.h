#pragma once
// A store product as the game reads it: what it grants (currencies, levels,
// cranes, a landmark, buildings), its shop category and its game product
// name, all derived from the custom properties and never stored.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "economy/types/CurrencyType.h"
#include "shop/types/StoreProduct.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

// One currency a product grants.
struct StoreProductCurrency {
    CurrencyType type = CurrencyType::Cash;
    std::int64_t amount = 0;
};

class Korv5StoreProduct : public StoreProduct {
public:
    static constexpr bool ShouldLogMissingMapping = true;

    explicit Korv5StoreProduct(const StorageDictionary& props);
    // A product with only these set, the rest at their defaults (tools and
    // tests that build products by hand).
    Korv5StoreProduct(std::string identifier, Decimal dollarPrice, std::string formattedPrice)
        : StoreProduct(std::move(identifier), dollarPrice, std::move(formattedPrice)) {}

    StoreProductCategory Category() const { return _category; }
    std::int32_t CraneCount() const { return _craneCount; }
    std::int32_t LevelCount() const { return _levelCount; }
    // The landmark a landmark product grants (its "name" pair); empty for other products.
    const std::string& LandmarkName() const { return _landmarkName; }
    // The game's own name of the product, matched against balancing entries.
    const std::string& GameProductName() const { return _gameProductName; }
    const PropertyMap& Properties() const { return _properties; }

    // What the product grants: its currencies (gold, cash, diamond keys in
    // that order) and the base keys of its buildings (a building pack's).
    const std::vector<StoreProductCurrency>& Currencies() const { return _currencies; }
    const std::vector<std::string>& Buildings() const { return _buildings; }
    bool HasBuildings() const { return _hasBuildings; }
    // The amount of one currency it grants; 0 when none.
    std::int64_t CurrencyAmount(CurrencyType type) const;

    void Update(const StorageDictionary& props) override;
    // The base order; then packs without gold first; then the smaller total.
    int CompareTo(const StoreProduct& other) const override;

    void SetCurrencies(std::vector<StoreProductCurrency> currencies) { _currencies = std::move(currencies); }
    void SetBuildings(std::vector<std::string> buildings) {
        _buildings = std::move(buildings);
        _hasBuildings = true;
    }
    void SetCategory(StoreProductCategory category) { _category = category; }
    void SetCraneCount(std::int32_t craneCount) { _craneCount = craneCount; }
    void SetLandmarkName(std::string landmarkName) { _landmarkName = std::move(landmarkName); }
    void SetGameProductName(std::string gameProductName) { _gameProductName = std::move(gameProductName); }

private:
    void Init();

    StoreProductCategory _category = StoreProductCategory::Unknown;
    std::int32_t _craneCount = 0;
    std::int32_t _levelCount = 0;
    std::string _landmarkName;
    std::string _gameProductName;
    PropertyMap _properties;
    std::vector<StoreProductCurrency> _currencies;
    std::vector<std::string> _buildings;
    bool _hasBuildings = false;
};

}  // namespace Korv
