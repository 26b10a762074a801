#pragma once
// Hangs walker balloons on the road agents of one of the player's islands:
// once the initial tutorial is done, a routine on the trusted clock tries
// every few seconds to give one agent without a balloon a new one, the
// present spawner first, then the normal one.
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "island/RoadAgent.h"
#include "island/WalkerBalloonFactory.h"
#include "island/WalkerBalloonSpawners.h"

namespace Korv {

class PresentWalkerBalloonWaveController;
class Multipliers;
class RoadAgentManager;
class TutorialIntermediary;
class WalkerBalloonSpawnerProperties;

class WalkerBalloonSpawner : public IStorable {
public:
    static constexpr std::string_view WalkerBalloonFactoryStorageKey = "WalkerBalloonFactory";
    // Seconds before the first attempt and after an attempt that spawned nothing.
    static constexpr double DefaultSpawnDelay = 10.0;

    WalkerBalloonSpawner(StorageDictionary storage, const WalkerBalloonSpawnerProperties& properties,
                         RoadAgentManager& roadAgentManager, TutorialIntermediary* tutorialManager,
                         const WalkerBalloonServices& services, CityAdvisor* cityAdvisor, Multipliers* serverMultipliers,
                         PresentsEventManager* presentsEventManager,
                         PresentWalkerBalloonWaveController* presentWalkerBalloonWaveController,
                         LiveOpsEventQueryManager* liveOpsEventQueryManager, Island* island);
    ~WalkerBalloonSpawner() override;
    WalkerBalloonSpawner(const WalkerBalloonSpawner&) = delete;
    WalkerBalloonSpawner& operator=(const WalkerBalloonSpawner&) = delete;

    // In spawn order, while not expired.
    const std::vector<WalkerBalloonPtr>& ActiveBalloons() const { return _activeBalloons; }
    WalkerBalloonFactory& Factory() { return *_walkerBalloonFactory; }
    DateTime NextSpawnTime() const { return _nextSpawnTime; }

    StorageDictionary Serialize() const override;

private:
    Routine SpawnRoutine();
    // One attempt: the agent gets a balloon of the spawner; the pause that follows, or 0.
    bool TrySpawnBalloon(BaseWalkerBalloonSpawner& spawner, const RoadAgentPtr& roadAgent, float& delay);
    void SpawnBalloon(const RoadAgentPtr& agent, const WalkerBalloonPtr& balloon);
    void OnBalloonExpired(WalkerBalloon* balloon);
    RoadAgentPtr PickAgentWithoutBalloon();

    StorageDictionary _storage;
    RoadAgentManager* _roadAgentManager;
    TutorialIntermediary* _tutorialManager;
    RoutineRunner* _routineRunner;
    std::unique_ptr<WalkerBalloonFactory> _walkerBalloonFactory;
    std::unique_ptr<NormalWalkerBalloonSpawner> _normalWalkerBalloonSpawner;
    std::unique_ptr<PresentWalkerBalloonSpawner> _presentWalkerBalloonSpawner;
    std::vector<WalkerBalloonPtr> _activeBalloons;
    // Parallel to the active list: its expiry and collection subscriptions.
    std::vector<std::pair<Subscription, Subscription>> _balloonSubscriptions;
    std::vector<RoadAgentPtr> _agentCache;
    DateTime _nextSpawnTime;
    Routine _spawnRoutine;
};

}  // namespace Korv
