#pragma once
// A save about to meet the expansion lesson: five cottages placed on the
// first island's open ground and the save put in the group taught
// expansions, so the lesson can begin at the next start.
#include "core/services/StorageController.h"
#include "game/Game.h"
#include "island/BuildingProperties.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/TutorialManager.h"

namespace Korv::Testing {

// Answers how many cottages were placed.
inline int FiveCottagesInTheExpansionGroup(Game& game) {
    Island& own = *game.IslandsManager().GetIsland(IslandId::Island01);
    auto kind = game.Properties().GetProperties<BuildingProperties>("residentialCottage");
    int placed = 0;
    for (int v = 0; v < own.IsometricGrid().Size().v && placed < 5; ++v)
        for (int u = 0; u < own.IsometricGrid().Size().u && placed < 5; ++u)
            if (own.IsOpenArea(GridArea(GridIndex{u, v}, kind->Size()), kind->SurfaceType(), nullptr) &&
                own.PlaceBuilding(kind, GridIndex{u, v}, true, true, true, false))
                ++placed;
    StorageController::GameRoot().GetStorageDict(Game::TutorialManagerStorageKey).Set(
        TutorialManager::ExpansionWarehouseTutorialsEnabledKey, true);
    return placed;
}

}  // namespace Korv::Testing
