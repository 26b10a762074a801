#pragma once
// Shared pieces of the ambient-life tests: the island fixture with walker
// and balloon kinds in its balancing table, a game clock and routine runner
// that move with the engine's frames, and helpers that lay roads.
#include <memory>
#include <string>
#include <vector>

#include "core/services/AntiCheatDateTime.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "island/Island.h"
#include "island/RoadAgent.h"
#include "island/RoadAgentManager.h"
#include "island/WalkerManager.h"
#include "island/WalkerProperties.h"
#include "IslandTestSupport.h"

namespace Korv::Testing {

// Walkers: a car, a truck that needs a shop, a pedestrian, a boat, one that
// may use every road kind and one switched off.
inline std::vector<std::string> WalkerBalancingLines() {
    return {"car.type = walker",         "car.allowedRoadType = Road",
            "truck.type = walker",       "truck.allowedRoadType = Road",
            "truck.unlockBuildings = [shop]",
            "walker.type = walker",      "walker.allowedRoadType = Path",
            "boat.type = walker",        "boat.allowedRoadType = River",
            "drone.type = walker",       "drone.allowedRoadType = Any",
            "drone.enabled = false"};
}

// Balloon kinds of every reward and two hints, in four groups; the visible
// XP balloons are limited to one.
inline std::vector<std::string> BalloonBalancingLines() {
    return {"walkerBalloons.maxBalloons = 5",
            "cashGroup.type = walkerBalloonGroup",       "cashGroup.groupType = Cash",
            "cashGroup.maxSimultaneousVisible = 0",
            "xpGroup.type = walkerBalloonGroup",         "xpGroup.groupType = XP",
            "xpGroup.maxSimultaneousVisible = 1",
            "presentGroup.type = walkerBalloonGroup",    "presentGroup.groupType = Present",
            "presentGroup.maxSimultaneousVisible = 0",
            "hintGroup.type = walkerBalloonGroup",       "hintGroup.groupType = Upgrade",
            "hintGroup.maxSimultaneousVisible = 0",
            "cashBalloon.type = walkerBalloon",          "cashBalloon.balloonType = cash",
            "cashBalloon.groupType = Cash",              "cashBalloon.showDuration = 30",
            "cashBalloon.cooldownAfterClickMinutes = 1", "cashBalloon.cooldownAfterShowMinutes = 1",
            "xpBalloon.type = walkerBalloon",            "xpBalloon.balloonType = XP",
            "xpBalloon.groupType = XP",                  "xpBalloon.showDuration = 20",
            "xpBalloon.cooldownAfterClickMinutes = 0",   "xpBalloon.cooldownAfterShowMinutes = 0",
            "silverKeyBalloon.type = walkerBalloon",     "silverKeyBalloon.balloonType = SilverKey",
            "silverKeyBalloon.groupType = Cash",         "silverKeyBalloon.showDuration = 30",
            "silverKeyBalloon.cooldownAfterClickMinutes = 0", "silverKeyBalloon.cooldownAfterShowMinutes = 0",
            "silverKeyBalloon.minSilverKeys = 2",        "silverKeyBalloon.maxSilverKeys = 3",
            "fishingRodBalloon.type = walkerBalloon",    "fishingRodBalloon.balloonType = FishingRod",
            "fishingRodBalloon.groupType = Cash",        "fishingRodBalloon.showDuration = 30",
            "fishingRodBalloon.cooldownAfterClickMinutes = 0", "fishingRodBalloon.cooldownAfterShowMinutes = 0",
            "presentBalloon.type = walkerBalloon",       "presentBalloon.balloonType = Present",
            "presentBalloon.groupType = Present",        "presentBalloon.showDuration = 30",
            "presentBalloon.cooldownAfterClickMinutes = 0", "presentBalloon.cooldownAfterShowMinutes = 0",
            "presentBalloon.minAmount = 1",              "presentBalloon.maxAmount = 1",
            "upgradeBalloon.type = walkerBalloon",       "upgradeBalloon.balloonType = Upgrade",
            "upgradeBalloon.groupType = Upgrade",        "upgradeBalloon.showDuration = 30",
            "upgradeBalloon.cooldownAfterClickMinutes = 0", "upgradeBalloon.cooldownAfterShowMinutes = 0"};
}

// Levels 1 to 30, far apart: collecting balloons never levels up.
inline std::vector<std::string> ThirtyLevels() {
    std::vector<std::string> lines;
    for (int i = 1; i <= 30; ++i) {
        const std::string key = "level" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        lines.push_back(key + ".type = level");
        lines.push_back(key + ".xpNeeded = " + std::to_string(std::int64_t{i - 1} * 10'000'000));
        lines.push_back(key + ".reward = []");
    }
    return lines;
}

class AmbientLifeFixture : public IslandFixture {
protected:
    AmbientLifeFixture() {
        for (const auto& line : WalkerBalancingLines()) balancing.push_back(line);
        for (const auto& line : BalloonBalancingLines()) balancing.push_back(line);
        ResetProperties();
        properties = &Properties();
        // The trusted clock, and with it the game clock, moves with frames from here.
        AntiCheatDateTime::UtcNow();
        Frames(1, 0.0);
        Random::SetSeed(29);
    }

    // An island whose agents move on the fixture's game clock.
    std::unique_ptr<Island> MakeLivingIsland(IslandSetupPtr setup, StorageDictionary storage = StorageDictionary(),
                                             TutorialIntermediary* tutorial = nullptr,
                                             PresentsEventManager* presents = nullptr,
                                             PresentWalkerBalloonWaveController* waves = nullptr) {
        return std::make_unique<Island>(storage, std::move(setup), &timing, &runner, nullptr, nullptr, *properties,
                                        nullptr, &State(), &Stats(), &Cranes(), &Popups(), nullptr, &notifications,
                                        nullptr, nullptr, tutorial, presents, waves, nullptr, nullptr, nullptr,
                                        noScenery);
    }

    Road* Place(Island& island, const std::string& kind, GridIndex at) {
        Road* road = island.PlaceRoad(Kind<RoadProperties>(kind), at);
        EXPECT_NE(road, nullptr) << kind << " at " << at.ToString();
        return road;
    }
    // A line of `count` roads along u from `from`.
    void PlaceLine(Island& island, const std::string& kind, GridIndex from, int count) {
        for (int i = 0; i < count; ++i) Place(island, kind, GridIndex(from.u + i, from.v));
    }

    std::shared_ptr<const WalkerProperties> Walker(const std::string& baseKey) {
        return properties->GetProperties<WalkerProperties>(baseKey);
    }

    // Trusted (and game) seconds pass frame by frame.
    void Seconds(double s, double dt = 0.5) {
        for (double t = 0; t < s - 1e-9; t += dt) engine->Advance(dt);
    }

    RoutineRunner runner{"GameRoutineRunner"};
};

}  // namespace Korv::Testing
