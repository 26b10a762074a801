#pragma once
// The tokens earned while visiting. Until visiting exists none are earned.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class IslandVisitingCurrencyManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
