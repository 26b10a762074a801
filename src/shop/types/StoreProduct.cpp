/*
 * Maps a product to and from its stored form and orders products by price. One field table serves
 * both Update and Serialize, so a key, its member and its default are stated once for the two
 * directions. CompareTo reduces each product to the single amount from SortPrice.
 */
#include "shop/types/StoreProduct.h"

#include "core/StringFormat.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<StoreProduct>& StoreProduct::Fields() {
    // In the order Serialize writes the keys.
    static const StoredFields<StoreProduct> fields{
        Stored("ProductIdentifier", &StoreProduct::_identifier, std::string("unknown")),
        Stored("ProductTitle", &StoreProduct::_title, std::string()),
        Stored("ProductDescription", &StoreProduct::_description, std::string()),
        Stored("ProductPrice", &StoreProduct::_price, Decimal()),
        Stored("ProductCurrencyCode", &StoreProduct::_currencyCode, std::string()),
        Stored("ProductFormattedPrice", &StoreProduct::_formattedPrice, std::string()),
        Stored("ProductEuroPrice", &StoreProduct::_euroPrice, Decimal()),
        Stored("ProductDollarPrice", &StoreProduct::_dollarPrice, Decimal()),
        Stored("CustomProperties", &StoreProduct::_customProperties, PropertyMap()),
        Stored("Available", &StoreProduct::_available, false),
        Stored("Type", &StoreProduct::_type, IAPType::Consumable),
    };
    return fields;
}

// _price and _euroPrice stay zero here, so such a product sorts by its dollar price.
StoreProduct::StoreProduct(std::string identifier, Decimal dollarPrice, std::string formattedPrice)
    : _available(true),
      _identifier(std::move(identifier)),
      _formattedPrice(std::move(formattedPrice)),
      _dollarPrice(dollarPrice) {}

std::string StoreProduct::ToString() const {
    return Fmt("[StoreProduct: {0}; Available: {1}]", _identifier, _available ? "True" : "False");
}

// Amounts are compared as bare numbers with no currency conversion: with price 0, euro 4.99 and
// dollar 5.49 the key is 4.99.
Decimal StoreProduct::SortPrice() const {
    if (_price > Decimal::Zero) return _price;
    if (_euroPrice > Decimal::Zero) return _euroPrice;
    if (_dollarPrice > Decimal::Zero) return _dollarPrice;
    return Decimal::Zero;
}

int StoreProduct::CompareTo(const StoreProduct& other) const {
    return Decimal::Compare(SortPrice(), other.SortPrice());
}

// props must be a full record, not a patch: a title missing from it is reset to empty.
void StoreProduct::Update(const StorageDictionary& props) { Fields().Read(*this, props); }

StorageDictionary StoreProduct::Serialize() const {
    StorageDictionary out;
    Fields().Write(*this, out);
    return out;
}

}  // namespace Korv
