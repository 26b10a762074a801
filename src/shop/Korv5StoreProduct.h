#pragma once
// A product of the game's store, as far as the economy reads it so far: its
// price in US dollars and its localised price text. The shop completes it.
#include <string>

#include "core/Decimal.h"

namespace Korv {

class Korv5StoreProduct {
public:
    Korv5StoreProduct(std::string identifier, Decimal dollarPrice, std::string formattedPrice)
        : _identifier(std::move(identifier)),
          _dollarPrice(dollarPrice),
          _formattedPrice(std::move(formattedPrice)) {}

    const std::string& Identifier() const { return _identifier; }
    const Decimal& DollarPrice() const { return _dollarPrice; }
    const std::string& FormattedPrice() const { return _formattedPrice; }

private:
    std::string _identifier;
    Decimal _dollarPrice;
    std::string _formattedPrice;
};

}  // namespace Korv
