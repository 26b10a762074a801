#pragma once
// One of the player's islands for the benchmarks: its grid, roads and
// expansions on the given balancing, with every service it does not need
// left out.
#include <memory>
#include <unordered_map>
#include <vector>

#include "content/properties/Properties.h"
#include "economy/GameStats.h"
#include "island/Island.h"
#include "island/SceneryProperties.h"

namespace Korv {

using BenchScenery = std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>>;

inline std::unique_ptr<Island> MakeBenchIsland(StorageDictionary storage, IslandSetupPtr setup, Properties& properties,
                                               GameStats* gameStats, const BenchScenery& scenery) {
    return std::make_unique<Island>(storage, std::move(setup), nullptr, nullptr, nullptr, nullptr, properties, nullptr,
                                    nullptr, gameStats, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, scenery);
}

}  // namespace Korv
