#pragma once
// The island of the road tests: a 16 x 8 grid of two expansion blocks, the
// left one owned, the right one locked; column u = 4 is water, the rest
// grass. The balancing gives car roads and walkways any land, rivers and
// the crossings over a river only water.
#include <string>
#include <vector>

#include "analytics/GameEventSequenceManager.h"
#include "island/Island.h"
#include "island/RoadBuilder.h"
#include "IslandTestSupport.h"

namespace Korv::Testing {

inline IslandSetupPtr RoadTestSetup() {
    std::vector<std::string> rows(8, "GGGGWGGGGGGGGGGG");
    auto setup = std::const_pointer_cast<IslandSetup>(SetupFromRows(rows));
    setup->SetExpansions({IslandSetupExpansion(Vector2Int(0, 0), true, false, 0, false),
                          IslandSetupExpansion(Vector2Int(1, 0), false, false, 0, false)});
    return setup;
}

// Every road kind on any land: each cell of the owned block takes each kind.
class AnyLandRoadFixture : public IslandFixture {
protected:
    // Re-reads the balancing after a test changed its lines.
    void ReloadBalancing() {
        ResetProperties();
        properties = &Properties();
    }

    Island& MakeRoadIsland() {
        island = std::make_unique<Island>(StorageDictionary(), RoadTestSetup(), nullptr, nullptr, nullptr, nullptr,
                                          *properties, nullptr, &State(), &Stats(), &Cranes(), nullptr, nullptr,
                                          &notifications, nullptr, nullptr, nullptr, nullptr, nullptr, &telemetry,
                                          nullptr, nullptr, noScenery);
        return *island;
    }

    Road* Place(const char* kind, GridIndex index) {
        return island->PlaceRoad(Kind<RoadProperties>(kind), index);
    }
    RoadBuilder& Builder() { return island->RoadBuilder(); }
    RoadType PlacedAt(GridIndex index) {
        Road* road = island->GetRoad(index);
        return road ? road->RoadType() : RoadType::None;
    }
    std::vector<std::string> TelemetryNames() const {
        std::vector<std::string> names;
        for (const auto& step : telemetry.Steps()) names.push_back(step.name);
        return names;
    }

    GameEventSequenceManager telemetry;
    std::unique_ptr<Island> island;
};

// Rivers and the crossings over them only on water.
class RoadFixture : public AnyLandRoadFixture {
protected:
    RoadFixture() {
        for (std::string& line : balancing) {
            for (const char* kind : {"River", "RoadOverWater", "PathOverWater"}) {
                if (line == std::string(kind) + ".surface = AnyTypeOfLand") line = std::string(kind) + ".surface = water";
            }
        }
        ReloadBalancing();
    }
};

}  // namespace Korv::Testing
