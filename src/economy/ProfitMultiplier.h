#pragma once
// The profit multiplier earned by videos. Until it exists none runs.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class ProfitMultiplier : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
