#pragma once
// Starts the diamond-key exchange event. Until live-ops exist it never does.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DiamondKeysCurrencyExchangeEventTrigger : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
