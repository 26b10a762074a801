#pragma once
// Fetches the live-ops schedule. Until the web service exists nothing is
// fetched; it shares the "LiveOpsEventsManager" entry, kept as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class LiveOpsEventsWebManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
