#pragma once
// Visiting other players' islands. Until the backend exists there is no
// island to visit; the "OtherIslandsData" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class IslandVisitingManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
