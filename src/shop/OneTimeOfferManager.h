#pragma once
// One-time offers after a level-up. Until the shop exists none is offered.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class OneTimeOfferManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
