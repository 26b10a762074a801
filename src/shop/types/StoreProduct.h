#pragma once
// One product of the platform store as the catalogue keeps it: the store's
// identifier, texts and price, the price-point prices in dollars and euros,
// whether it may be offered, its kind and the game's own properties.
#include <string>

#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

template <typename Model>
class StoredFields;

enum class IAPType : int { Consumable = 0, Subscription = 1 };

class StoreProduct {
public:
    using PropertyMap = OrderedMap<std::string, std::string>;

    StoreProduct() = default;
    virtual ~StoreProduct() = default;

    bool Available() const { return _available; }
    const std::string& Identifier() const { return _identifier; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    const Decimal& Price() const { return _price; }
    const std::string& CurrencyCode() const { return _currencyCode; }
    const std::string& FormattedPrice() const { return _formattedPrice; }
    // What the game counts as money spent; only the price points set it.
    const Decimal& DollarPrice() const { return _dollarPrice; }
    const Decimal& EuroPrice() const { return _euroPrice; }
    const PropertyMap& CustomProperties() const { return _customProperties; }
    IAPType Type() const { return _type; }

    void SetAvailable(bool available) { _available = available; }
    void SetTitle(std::string title) { _title = std::move(title); }

    virtual std::string ToString() const;
    // Orders by one price per product (its first positive of Price,
    // EuroPrice, DollarPrice; 0 without any): a product's key does not
    // depend on the one it is compared with, so the order is a real one.
    virtual int CompareTo(const StoreProduct& other) const;
    // Every field from props by the field table; absent keys read as defaults.
    virtual void Update(const StorageDictionary& props);
    StorageDictionary Serialize() const;

    // The price the order compares.
    Decimal SortPrice() const;

protected:
    // A hand-built product, offered (tools and tests).
    StoreProduct(std::string identifier, Decimal dollarPrice, std::string formattedPrice);

private:
    static const StoredFields<StoreProduct>& Fields();

    bool _available = false;
    std::string _identifier = "unknown";
    std::string _title;
    std::string _description;
    Decimal _price;
    std::string _currencyCode;
    std::string _formattedPrice;
    Decimal _dollarPrice;
    Decimal _euroPrice;
    PropertyMap _customProperties;
    IAPType _type = IAPType::Consumable;
};

}  // namespace Korv
