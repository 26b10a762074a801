/*
 * Puts balloons over the island's road agents, one attempt at a time, from a routine that runs as
 * long as the spawner lives. Each round picks an agent without a balloon, offers it to the present
 * spawner, then to the normal one, and sleeps for the delay of whichever succeeded. Both spawners
 * create their balloons through one shared factory, whose data is the part that gets saved. A
 * spawned balloon is tracked together with its event subscriptions until it expires.
 */
#include "island/WalkerBalloonSpawner.h"

#include <algorithm>
#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "core/LumiLinq.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "island/RoadAgentManager.h"
#include "island/WalkerBalloonSpawnerProperties.h"
#include "quests/TutorialIntermediary.h"

namespace Korv {

WalkerBalloonSpawner::WalkerBalloonSpawner(StorageDictionary storage, const WalkerBalloonSpawnerProperties& properties,
                                           RoadAgentManager& roadAgentManager, TutorialIntermediary* tutorialManager,
                                           const WalkerBalloonServices& services, CityAdvisor* cityAdvisor,
                                           Multipliers* serverMultipliers, PresentsEventManager* presentsEventManager,
                                           PresentWalkerBalloonWaveController* presentWalkerBalloonWaveController,
                                           LiveOpsEventQueryManager* liveOpsEventQueryManager, Island* island)
    : _storage(std::move(storage)),
      _roadAgentManager(&roadAgentManager),
      _tutorialManager(tutorialManager),
      _routineRunner(services.routineRunner) {
    const auto& all = properties.WalkerBalloonProperties();
    std::shared_ptr<const WalkerBalloonProperties> present;
    std::vector<std::shared_ptr<const WalkerBalloonProperties>> normal;
    // The first Present entry goes to the present spawner and the rest to the normal one; null
    // entries are skipped.
    for (const auto& p : all) {
        if (!p) continue;
        if (!present && p->BalloonType() == WalkerBalloonType::Present) {
            present = p;
            continue;
        }
        normal.push_back(p);
    }
    // Built before the two spawners, which keep a raw pointer to it. It gets the full list, so it
    // has data for the present kind as well.
    _walkerBalloonFactory = std::make_unique<WalkerBalloonFactory>(
        _storage.GetStorageDict(WalkerBalloonFactoryStorageKey), services, cityAdvisor, serverMultipliers,
        presentsEventManager, liveOpsEventQueryManager, island, properties.WalkerBalloonGroupProperties(), all);
    _normalWalkerBalloonSpawner = std::make_unique<NormalWalkerBalloonSpawner>(
        _walkerBalloonFactory.get(), std::move(normal), properties.MinSpawnDelay(), properties.MaxSpawnDelay(),
        properties.MaxBalloons());
    _presentWalkerBalloonSpawner = std::make_unique<PresentWalkerBalloonSpawner>(
        presentWalkerBalloonWaveController, _walkerBalloonFactory.get(), present,
        properties.PresentWaveMinSpawnDelay(), properties.PresentWaveMaxSpawnDelay(),
        properties.PresentWaveMaxPresentBalloons());
    // Started last, because the routine uses both spawners. Without a routine runner nothing
    // spawns.
    if (_routineRunner) {
        _spawnRoutine = SpawnRoutine();
        _routineRunner->StartRoutine(_spawnRoutine);
    }
}

// The routine and the event handlers capture this, so both are cut off here; agents also hold the
// balloons, which may outlive the spawner.
WalkerBalloonSpawner::~WalkerBalloonSpawner() {
    if (_spawnRoutine && _routineRunner && _routineRunner->IsRunning(_spawnRoutine))
        _routineRunner->StopRoutine(_spawnRoutine);
    _balloonSubscriptions.clear();
}

Routine WalkerBalloonSpawner::SpawnRoutine() {
    // Without a tutorial manager this condition never holds, so no balloon appears.
    co_yield WaitUntil([this] { return _tutorialManager && _tutorialManager->InitialTutorialFinished(); });
    _nextSpawnTime = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(DefaultSpawnDelay);
    co_yield WaitUntilUTCDateTime(_nextSpawnTime);
    for (;;) {
        const RoadAgentPtr agent = PickAgentWithoutBalloon();
        float delay = 0.0f;
        // The normal spawner is tried only if the present one made nothing. A failed try leaves
        // delay at 0, so the default must be set here, or the loop would retry without a pause.
        if (!TrySpawnBalloon(*_presentWalkerBalloonSpawner, agent, delay) &&
            !TrySpawnBalloon(*_normalWalkerBalloonSpawner, agent, delay))
            delay = static_cast<float>(DefaultSpawnDelay);
        _nextSpawnTime = AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(delay);
        co_yield WaitUntilUTCDateTime(_nextSpawnTime);
    }
}

// The cache is a reused buffer, emptied again after the pick so that it keeps no agents between
// rounds.
RoadAgentPtr WalkerBalloonSpawner::PickAgentWithoutBalloon() {
    _agentCache.clear();
    _roadAgentManager->ForEachActiveRoadAgent([this](const RoadAgentPtr& agent) {
        if (!agent->WalkerBalloon()) _agentCache.push_back(agent);
    });
    RoadAgentPtr picked = LumiLinq::PickRandom(_agentCache);
    _agentCache.clear();
    return picked;
}

bool WalkerBalloonSpawner::TrySpawnBalloon(BaseWalkerBalloonSpawner& spawner, const RoadAgentPtr& roadAgent,
                                           float& delay) {
    delay = 0.0f;
    if (!roadAgent) return false;
    // The count covers active balloons of both spawners: two normal ones and one present are
    // passed as 3 to either.
    WalkerBalloonPtr balloon =
        spawner.CreateWalkerBalloon(static_cast<int>(_activeBalloons.size()), roadAgent->WalkerType());
    if (!balloon) return false;
    delay = spawner.GetSpawnDelay();
    SpawnBalloon(roadAgent, balloon);
    return true;
}

void WalkerBalloonSpawner::SpawnBalloon(const RoadAgentPtr& agent, const WalkerBalloonPtr& balloon) {
    agent->SetWalkerBalloon(balloon);
    // The balloon and its subscriptions are appended together, so both lists share the same index;
    // OnBalloonExpired relies on this to erase the matching pair.
    _activeBalloons.push_back(balloon);
    _balloonSubscriptions.emplace_back(
        balloon->ExpiredEvent.Subscribe([this](WalkerBalloon* b) { OnBalloonExpired(b); }),
        balloon->CurrenciesCollectedEvent.Subscribe([this](const Currency& currency, const Decimal&, Clip) {
            // Told of currency from any tracked balloon, whichever spawner made it.
            _presentWalkerBalloonSpawner->CurrencyCollected(currency);
        }));
}

void WalkerBalloonSpawner::OnBalloonExpired(WalkerBalloon* balloon) {
    auto it = std::find_if(_activeBalloons.begin(), _activeBalloons.end(),
                           [balloon](const WalkerBalloonPtr& b) { return b.get() == balloon; });
    // A balloon that is no longer tracked is ignored.
    if (it == _activeBalloons.end()) return;
    const auto index = it - _activeBalloons.begin();
    _balloonSubscriptions.erase(_balloonSubscriptions.begin() + index);
    _activeBalloons.erase(it);
}

StorageDictionary WalkerBalloonSpawner::Serialize() const {
    // Must use the key the constructor reads. Active balloons and the next spawn time are not
    // written, so a loaded island starts again with the default delay.
    _storage.Set(WalkerBalloonFactoryStorageKey, *_walkerBalloonFactory);
    return _storage;
}

}  // namespace Korv
