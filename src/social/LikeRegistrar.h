#pragma once
// Likes given to other players' islands. Until the backend exists none can
// be given.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class LikeRegistrar : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    int AvailableLikes() const { return 0; }
};

}  // namespace Korv
