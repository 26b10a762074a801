#pragma once
// A product of the game's store, as far as the economy and the cranes read
// it so far: its price in US dollars, its localised title and price text,
// its category and the cranes it grants. The shop completes it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/Decimal.h"
#include "economy/types/CurrencyType.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

// One currency a product grants.
struct StoreProductCurrency {
    CurrencyType type = CurrencyType::Cash;
    std::int64_t amount = 0;
};

class Korv5StoreProduct {
public:
    Korv5StoreProduct(std::string identifier, Decimal dollarPrice, std::string formattedPrice)
        : _identifier(std::move(identifier)),
          _dollarPrice(dollarPrice),
          _formattedPrice(std::move(formattedPrice)) {}

    const std::string& Identifier() const { return _identifier; }
    const Decimal& DollarPrice() const { return _dollarPrice; }
    const std::string& FormattedPrice() const { return _formattedPrice; }
    const std::string& Title() const { return _title; }
    StoreProductCategory Category() const { return _category; }
    std::int32_t CraneCount() const { return _craneCount; }
    // The landmark a landmark product grants (its "name" property); empty for other products.
    const std::string& LandmarkName() const { return _landmarkName; }
    // The game's own name of the product, matched against balancing entries.
    const std::string& GameProductName() const { return _gameProductName; }

    // What the product grants, in catalogue order: its currencies and the
    // base keys of its buildings (a building pack's).
    const std::vector<StoreProductCurrency>& Currencies() const { return _currencies; }
    const std::vector<std::string>& Buildings() const { return _buildings; }

    void SetCurrencies(std::vector<StoreProductCurrency> currencies) { _currencies = std::move(currencies); }
    void SetBuildings(std::vector<std::string> buildings) { _buildings = std::move(buildings); }
    void SetTitle(std::string title) { _title = std::move(title); }
    void SetCategory(StoreProductCategory category) { _category = category; }
    void SetCraneCount(std::int32_t craneCount) { _craneCount = craneCount; }
    void SetLandmarkName(std::string landmarkName) { _landmarkName = std::move(landmarkName); }
    void SetGameProductName(std::string gameProductName) { _gameProductName = std::move(gameProductName); }

private:
    std::string _identifier;
    Decimal _dollarPrice;
    std::string _formattedPrice;
    std::string _title;
    StoreProductCategory _category{};
    std::int32_t _craneCount = 0;
    std::string _landmarkName;
    std::string _gameProductName;
    std::vector<StoreProductCurrency> _currencies;
    std::vector<std::string> _buildings;
};

}  // namespace Korv
