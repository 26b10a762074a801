#pragma once
// The currency trader. Until it exists it makes no offer.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class CurrenciesTrader : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
