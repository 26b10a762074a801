#pragma once
// A rewarded-video placement. Until the ads exist no video is ever
// available; its entry ("UnlockStartTime", "WatchedVideoTimestamps") stays
// as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class BaseVideoAdsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    virtual ~BaseVideoAdsManager() = default;

    bool IsVideoAvailable() const { return false; }
    // The entry this placement keeps (tests).
    const StorageDictionary& Storage() const { return _storage; }
};

}  // namespace Korv
