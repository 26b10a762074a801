#pragma once
// Interstitial ads. Until the ads exist none is shown.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class InterstitialAdsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
