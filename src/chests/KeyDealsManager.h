#pragma once
// Key deals. Until they exist none is offered.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class KeyDealsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
