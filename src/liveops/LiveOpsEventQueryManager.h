#pragma once
// Hands out the one shared query per kind of live-ops event.
#include <map>
#include <memory>

#include "buildings/types/BuildingType.h"
#include "core/Decimal.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv {

class LiveOpsEventQueryManager {
public:
    LiveOpsEventQuery& GetQuery(LiveOpsEventType type) {
        auto& query = _queries[type];
        if (!query) query = std::make_unique<LiveOpsEventQuery>();
        return *query;
    }

    // The building-sale query of one building type.
    LiveOpsEventQuery& GetQuery(BuildingType buildingType) {
        auto& query = _buildingSaleQueries[buildingType];
        if (!query) query = std::make_unique<LiveOpsEventQuery>();
        return *query;
    }
    // The multiplier of the active extra-XP event, else 1.
    Decimal GetXPMultiplier() {
        const auto& active = GetQuery(LiveOpsEventType::ExtraXP).ActiveEvent();
        return active ? active->XPMultiplier() : Decimal::One;
    }

private:
    std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _queries;
    std::map<BuildingType, std::unique_ptr<LiveOpsEventQuery>> _buildingSaleQueries;
};

}  // namespace Korv
