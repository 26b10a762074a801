#pragma once
// Which kinds of walker may move on each road type of one island, and news
// of kinds that become available or unavailable as buildings come and go.
// The lists of a road type are built the first time it is asked for.
#include <map>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "island/types/RoadType.h"

namespace Korv {

class BaseIsland;
class Building;
class WalkerProperties;

class WalkerManager {
public:
    using WalkerList = std::vector<std::shared_ptr<const WalkerProperties>>;

    // Keeps only the enabled walkers, in the given order.
    WalkerManager(BaseIsland& island, const WalkerList& allWalkerProperties);
    WalkerManager(const WalkerManager&) = delete;
    WalkerManager& operator=(const WalkerManager&) = delete;

    // The live list; callers must not change it.
    const WalkerList& GetAvailableWalkers(RoadType roadType);

    static bool IsWalkerAvailableForIsland(const WalkerProperties& walkerProperties, const BaseIsland& island,
                                           RoadType roadType);

    Event<RoadType, const std::shared_ptr<const WalkerProperties>&> WalkerAvailableEvent;
    Event<RoadType, const std::shared_ptr<const WalkerProperties>&> WalkerUnavailableEvent;

private:
    void BuildLists(RoadType roadType);
    void OnBuildingAdded();
    void OnBuildingRemoved();

    BaseIsland* _island;
    WalkerList _allWalkerProperties;
    std::map<RoadType, WalkerList> _availableWalkersCache;
    std::map<RoadType, WalkerList> _unavailableWalkersCache;
    Subscription _buildingAdded;
    Subscription _buildingRemoved;
};

}  // namespace Korv
