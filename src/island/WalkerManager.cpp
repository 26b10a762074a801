/*
 * Sorts the enabled walkers of an island into an available and an unavailable list for each road
 * type. A pair of lists is built on the first request for its road type; from then on the building
 * events move walkers between the two and announce each move. Road types nobody has asked for have
 * no lists and therefore cause no events.
 */
#include "island/WalkerManager.h"

#include "core/EnumExtensions.h"
#include "island/BaseIsland.h"
#include "island/WalkerProperties.h"

namespace Korv {

WalkerManager::WalkerManager(BaseIsland& island, const WalkerList& allWalkerProperties) : _island(&island) {
    for (const auto& walker : allWalkerProperties) {
        // Null entries are dropped here, which lets the rest of the class dereference the walkers
        // unchecked.
        if (walker && walker->Enabled()) _allWalkerProperties.push_back(walker);
    }
    _buildingAdded = island.BuildingAddedEvent.Subscribe([this](Building*, IslandId) { OnBuildingAdded(); });
    _buildingRemoved = island.BuildingRemovedEvent.Subscribe([this](Building*, IslandId) { OnBuildingRemoved(); });
}

bool WalkerManager::IsWalkerAvailableForIsland(const WalkerProperties& walker, const BaseIsland& island,
                                               RoadType roadType) {
    if (!walker.Enabled() || !EnumExtensions::Contains(walker.AllowedRoadType(), roadType)) return false;
    const auto& unlock = walker.UnlockBuildings();
    if (unlock.empty()) return true;
    // One standing building of the list is enough. Null entries match nothing, so a list of
    // nothing but nulls keeps the walker locked, unlike an empty list.
    for (const auto& building : unlock) {
        if (building && island.HasBuilding(*building)) return true;
    }
    return false;
}

const WalkerManager::WalkerList& WalkerManager::GetAvailableWalkers(RoadType roadType) {
    auto it = _availableWalkersCache.find(roadType);
    if (it == _availableWalkersCache.end()) {
        BuildLists(roadType);
        it = _availableWalkersCache.find(roadType);
    }
    // Map entries keep their address when others are added, so the reference stays valid, though
    // its contents change with the buildings.
    return it->second;
}

// Appends without clearing, so it must run only once per road type. Walkers that may not use this
// road at all go into neither list, as no building could change that.
void WalkerManager::BuildLists(RoadType roadType) {
    WalkerList& available = _availableWalkersCache[roadType];
    WalkerList& unavailable = _unavailableWalkersCache[roadType];
    for (const auto& walker : _allWalkerProperties) {
        if (IsWalkerAvailableForIsland(*walker, *_island, roadType)) {
            available.push_back(walker);
        } else if (EnumExtensions::Contains(walker->AllowedRoadType(), roadType)) {
            unavailable.push_back(walker);
        }
    }
}

void WalkerManager::OnBuildingAdded() {
    for (auto& [roadType, unavailable] : _unavailableWalkersCache) {
        WalkerList& available = _availableWalkersCache[roadType];
        // Runs backwards because entries are erased on the way: removing index 2 of three leaves 0
        // and 1 where they were.
        for (int i = static_cast<int>(unavailable.size()) - 1; i >= 0; --i) {
            // A copy of the pointer, since the event still needs the walker after its list entry
            // is erased.
            const auto walker = unavailable[static_cast<std::size_t>(i)];
            if (!IsWalkerAvailableForIsland(*walker, *_island, roadType)) continue;
            available.push_back(walker);
            unavailable.erase(unavailable.begin() + i);
            WalkerAvailableEvent.Fire(roadType, walker);
        }
    }
}

void WalkerManager::OnBuildingRemoved() {
    for (auto& [roadType, available] : _availableWalkersCache) {
        WalkerList& unavailable = _unavailableWalkersCache[roadType];
        for (int i = static_cast<int>(available.size()) - 1; i >= 0; --i) {
            const auto walker = available[static_cast<std::size_t>(i)];
            // A walker stays while another of its unlock buildings stands. The island is asked
            // afresh, so it must no longer count the removed building when the event fires.
            if (IsWalkerAvailableForIsland(*walker, *_island, roadType)) continue;
            unavailable.push_back(walker);
            available.erase(available.begin() + i);
            WalkerUnavailableEvent.Fire(roadType, walker);
        }
    }
}

}  // namespace Korv
