#pragma once
// Fills the locked expansion blocks of an island with scenery up to each
// block's amount, and clears what unlocked blocks still carry.
#include <memory>
#include <unordered_map>
#include <vector>

#include "island/types/SurfaceType.h"

namespace Korv {

class ExpansionBlock;
class ExpansionManager;
class Island;
class IsometricGrid;
class SceneryProperties;

using GroupedSceneryProperties = std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>>;

class SceneryManager {
public:
    SceneryManager(IsometricGrid& isometricGrid, Island* island, ExpansionManager* expansionManager);

    void PostInitialize(const GroupedSceneryProperties& groupedSceneryProperties);

    // The scenery kinds by the ground they stand on, in list order.
    static GroupedSceneryProperties GroupBySurfaceType(
        const std::vector<std::shared_ptr<SceneryProperties>>& allScenery);

private:
    void RemoveScenery(const ExpansionBlock& block);
    void AddScenery(const ExpansionBlock& block, const GroupedSceneryProperties& groupedSceneryProperties);

    IsometricGrid* _isometricGrid;
    Island* _island;
    ExpansionManager* _expansionManager;
};

}  // namespace Korv
