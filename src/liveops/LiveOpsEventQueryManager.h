#pragma once
// Hands out one query per key, created on first use and kept for the life
// of the game, on the events manager's timeline.
#include <map>
#include <memory>

#include "buildings/types/BuildingType.h"
#include "core/Decimal.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv {

class LiveOpsEventQueryManager {
public:
    explicit LiveOpsEventQueryManager(LiveOpsEventsTimeline& timeline) : _timeline(&timeline) {}
    // Outside a session (tools, tests of other features): on an empty
    // timeline of its own.
    LiveOpsEventQueryManager() : _ownTimeline(std::make_unique<LiveOpsEventsTimeline>()), _timeline(_ownTimeline.get()) {}
    LiveOpsEventQueryManager(const LiveOpsEventQueryManager&) = delete;
    LiveOpsEventQueryManager& operator=(const LiveOpsEventQueryManager&) = delete;

    LiveOpsEventQuery& GetQuery(LiveOpsEventType type);
    // The building-sale query of one building type.
    LiveOpsEventQuery& GetQuery(BuildingType buildingType);
    // The multiplier of the active extra-XP event, else 1.
    Decimal GetXPMultiplier();

    LiveOpsEventsTimeline& Timeline() { return *_timeline; }

private:
    std::unique_ptr<LiveOpsEventsTimeline> _ownTimeline;
    LiveOpsEventsTimeline* _timeline;
    std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _eventTypeQueries;
    std::map<BuildingType, std::unique_ptr<LiveOpsEventQuery>> _buildingSaleEventQueries;
};

}  // namespace Korv
