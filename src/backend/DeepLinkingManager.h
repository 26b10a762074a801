#pragma once
// Reward codes that arrive through deep links. None arrive on this platform
// yet; the "DeepLinkingManager" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DeepLinkingManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
