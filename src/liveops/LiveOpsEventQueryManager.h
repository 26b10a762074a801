#pragma once
// Hands out the one shared query per kind of live-ops event.
#include <map>
#include <memory>

#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventType.h"

namespace Korv {

class LiveOpsEventQueryManager {
public:
    LiveOpsEventQuery& GetQuery(LiveOpsEventType type) {
        auto& query = _queries[type];
        if (!query) query = std::make_unique<LiveOpsEventQuery>();
        return *query;
    }

private:
    std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _queries;
};

}  // namespace Korv
