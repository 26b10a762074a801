#pragma once
// The starting cash and gold. Until its popup exists they count as granted.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class StartingCurrenciesManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool HasCollectedAllCurrencies() const { return true; }
    Event<> AwardedAllCurrenciesEvent;
};

}  // namespace Korv
