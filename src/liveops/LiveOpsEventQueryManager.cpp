#include "liveops/LiveOpsEventQueryManager.h"

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/ExtraXPEvent.h"

namespace Korv {

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(LiveOpsEventType type) {
    auto& query = _eventTypeQueries[type];
    if (!query) query = std::make_unique<LiveOpsEventTypeQuery>(*_timeline, type);
    return *query;
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(BuildingType buildingType) {
    auto& query = _buildingSaleEventQueries[buildingType];
    if (!query) {
        query = std::make_unique<LiveOpsEventQuery>(*_timeline, [buildingType](const LiveOpsEvent& e) {
            const auto* sale = dynamic_cast<const BuildingSaleEvent*>(&e);
            return sale && sale->BuildingType() == buildingType;
        });
    }
    return *query;
}

Decimal LiveOpsEventQueryManager::GetXPMultiplier() {
    const auto* event = dynamic_cast<const ExtraXPEvent*>(GetQuery(LiveOpsEventType::ExtraXP).ActiveEvent().get());
    return event ? event->Multiplier() : Decimal::One;
}

}  // namespace Korv
