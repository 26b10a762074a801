#pragma once
// The price-point text the package and the web API share: "group.field =
// value" lines, one group of lines per product, and a "version" line.
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

struct PricePoints {
    // One product record per group, in text order, keyed as StoreProduct stores.
    std::vector<StorageDictionary> records;
    int version = -1;

    static PricePoints Parse(std::string_view text);
    // Not empty, and its first record has an identifier, a price and custom properties.
    bool IsAccepted() const;
    // A price as shown: the prefix and the amount with exactly two decimals.
    static std::string FormatPrice(std::string_view prefix, const Decimal& amount);
};

}  // namespace Korv
