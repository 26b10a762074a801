#pragma once
// The social-network link state, on the forever root. Nothing is linked
// yet; the entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FacebookStateManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
