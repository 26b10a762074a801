#pragma once
// The daily reward streak. Until it exists nothing is offered.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DailyRewardsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
