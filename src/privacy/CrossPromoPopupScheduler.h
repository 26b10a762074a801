#pragma once
// Popups promoting the maker's other games. Until cross-promotion exists none
// is scheduled; the "CrossPromo" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class CrossPromoPopupScheduler : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
