// Ambient life on an 80 x 80 island with 2,000 roads and about 200 road
// agents, twenty of them carrying balloons: one frame of the island's model
// update (every agent moved as its view does, the balloon spawner and the
// weather on the routine runner), the catch-up frame after 300 s away, and
// the respawn after a road change. Goals: under 2 ms, under 10 ms and under
// 0.5 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/properties/CombinedPropertiesDictionary.h"
#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/services/RoutineRunner.h"
#include "core/services/Timing.h"
#include "economy/GameStats.h"
#include "engine/Engine.h"
#include "island/Island.h"
#include "island/RoadAgentManager.h"
#include "island/SceneryProperties.h"
#include "island/WalkerBalloonSpawner.h"
#include "quests/TutorialIntermediary.h"
#include "quests/TutorialManager.h"
#include "SteadyDeviceTime.h"

namespace Korv {
namespace {

constexpr int Size = 80;
constexpr float Speed = 0.8f;

std::string Balancing() {
    std::string text;
    auto add = [&](const std::string& line) { text += line + "\n"; };
    for (const char* road : {"Road", "Path"}) {
        const std::string r(road);
        for (const std::string& l : {r + ".type = road", r + ".roadType = " + r, r + ".interactionMask = " + r,
                                     r + ".surface = AnyTypeOfLand", r + ".blocksX = 1", r + ".blocksY = 1"})
            add(l);
    }
    for (const char* walker : {"car:Road", "van:Road", "walker:Path", "jogger:Path"}) {
        const std::string w(walker);
        add(w.substr(0, w.find(':')) + ".type = walker");
        add(w.substr(0, w.find(':')) + ".allowedRoadType = " + w.substr(w.find(':') + 1));
    }
    for (const char* l :
         {"walkerBalloons.maxBalloons = 5", "cashGroup.type = walkerBalloonGroup", "cashGroup.groupType = Cash",
          "cashGroup.maxSimultaneousVisible = 0", "cashBalloon.type = walkerBalloon", "cashBalloon.balloonType = Cash",
          "cashBalloon.groupType = Cash", "cashBalloon.showDuration = 30", "cashBalloon.cooldownAfterClickMinutes = 0",
          "cashBalloon.cooldownAfterShowMinutes = 0"})
        add(l);
    return text;
}

struct LivingIsland {
    LivingIsland()
        : properties(std::make_unique<Properties>(CombinedPropertiesDictionary::CreateFromText(
              Balancing(), std::make_unique<PropertiesDictionary>(PropertiesTable{})))) {
        DeploymentSettings::Override({});  // no time server
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetDeviceTimeFactory([] { return std::make_unique<SteadyDeviceTime>(); });
        engine = std::make_unique<Engine>();
        timing = std::make_unique<Timing>(StorageDictionary());
        runner = std::make_unique<RoutineRunner>("GameRoutineRunner");
        tutorial.SetTutorialManager(tutorialManager);
        auto layout = std::make_shared<IslandSetup>();
        layout->SetSize({Size, Size});
        layout->SetTiles(std::vector<SurfaceType>(Size * Size, SurfaceType::Grass));
        island = std::make_unique<Island>(StorageDictionary(), layout, timing.get(), runner.get(), nullptr, nullptr,
                                          *properties, nullptr, nullptr, &gameStats, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, &tutorial, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, noScenery);
        // Every third row is a road: ten rows of car roads, fifteen of walkways.
        int roads = 0;
        for (int v = 0; v < Size && roads < 2000; v += 3) {
            const char* kind = (v / 3) % 5 < 2 ? "Road" : "Path";
            for (int u = 0; u < Size && roads < 2000; ++u, ++roads)
                island->PlaceRoad(properties->GetProperties<RoadProperties>(kind), {u, v});
        }
        island->RoadAgentManager().SpawnRoadAgents(false);
        // Twenty agents carry a balloon.
        auto cash = properties->GetProperties<WalkerBalloonProperties>("cashBalloon");
        const auto agents = island->RoadAgentManager().AllActiveRoadAgents();
        for (std::size_t i = 0; i < agents.size() && i < 200; i += 10)
            agents[i]->SetWalkerBalloon(island->WalkerBalloonSpawner().Factory().CreateBalloon(cash, agents[i]->WalkerType()));
        Frame();
    }
    ~LivingIsland() {
        island.reset();
        runner->Release();
        runner.reset();
        engine.reset();
        AntiCheatDateTime::Reset();
        AntiCheatDateTime::SetDeviceTimeFactory({});
        DeploymentSettings::Reload();
    }

    // What the island's frame runs: each agent's view moves its agent, then
    // the routines (balloon spawner, balloon expiry, weather wait).
    void Frame(double dt = 1.0 / 60.0) {
        engine->Advance(dt);
        island->RoadAgentManager().ForEachActiveRoadAgent([](const RoadAgentPtr& agent) { agent->Update(Speed); });
    }

    std::unique_ptr<Properties> properties;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Timing> timing;
    std::unique_ptr<RoutineRunner> runner;
    // A player past the initial tutorial, so balloons come.
    static StorageDictionary InitialTutorialDone() {
        StorageDictionary entry;
        entry.GetStorageDict("17").Set(Tutorial::IsCompletedKey, true);
        return entry;
    }
    TutorialManager tutorialManager{InitialTutorialDone()};
    TutorialIntermediary tutorial;
    GameStats gameStats{StorageDictionary()};
    std::unordered_map<SurfaceType, std::vector<std::shared_ptr<const SceneryProperties>>> noScenery;
    std::unique_ptr<Island> island;
};

void Report(benchmark::State& state, LivingIsland& world) {
    state.counters["agents"] = static_cast<double>(world.island->RoadAgentManager().ActiveRoadAgentCount());
    state.counters["balloons"] = static_cast<double>(world.island->WalkerBalloonSpawner().ActiveBalloons().size() + 20);
}

void BM_AmbientLifeFrame(benchmark::State& state) {
    LivingIsland world;
    for (auto _ : state) world.Frame();
    Report(state, world);
}
BENCHMARK(BM_AmbientLifeFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

void BM_AmbientLifeCatchUpAfter300s(benchmark::State& state) {
    LivingIsland world;
    for (auto _ : state) {
        state.PauseTiming();
        // The island was not shown: the clock ran on, nobody moved the agents.
        world.engine->Advance(300.0);
        state.ResumeTiming();
        world.island->RoadAgentManager().ForEachActiveRoadAgent(
            [](const RoadAgentPtr& agent) { agent->Update(Speed); });
    }
    Report(state, world);
}
BENCHMARK(BM_AmbientLifeCatchUpAfter300s)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_RespawnAfterRoadChange(benchmark::State& state) {
    LivingIsland world;
    auto road = world.properties->GetProperties<RoadProperties>("Road");
    for (auto _ : state) {
        state.PauseTiming();
        // The end of a car road row goes, and the cap with it.
        world.island->RemoveRoad(*world.island->GetRoad(GridIndex(Size - 1, 0)));
        state.ResumeTiming();
        world.island->FireRoadsAppliedEvent(0, 1);
        state.PauseTiming();
        world.island->PlaceRoad(road, GridIndex(Size - 1, 0));
        world.island->FireRoadsAppliedEvent(1, 0);
        state.ResumeTiming();
    }
    Report(state, world);
}
BENCHMARK(BM_RespawnAfterRoadChange)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Korv
