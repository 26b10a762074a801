#pragma once
// The live-ops events. Until their schedule can be fetched none is active:
// every query answers no event. It shares the "LiveOpsEventsManager" entry
// with the web manager; both keep it as saved.
#include "core/storage/UntouchedEntry.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class LiveOpsEventsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    LiveOpsEventQueryManager& QueryManager() { return _queryManager; }

private:
    LiveOpsEventQueryManager _queryManager;
};

}  // namespace Korv
