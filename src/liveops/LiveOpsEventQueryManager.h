#pragma once
// Hands out the one shared query per kind of live-ops event.
#include <map>
#include <memory>

#include "core/Decimal.h"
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

    // The multiplier of the running extra-XP event; 1 until those events exist.
    Decimal GetXPMultiplier() const { return Decimal::One; }

private:
    std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _queries;
};

}  // namespace Korv
