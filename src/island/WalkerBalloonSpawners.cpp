/*
 * Turns a request for a balloon into either a ready balloon or null. The public call in the base
 * class checks the limit first and then lets the derived spawner choose the kind; both spawners go
 * through the same helper, which asks the factory for a candidate and gives it up again if it is
 * not available. The present spawner also depends on the wave controller, which it asks for
 * permission and tells about collected presents.
 */
#include "island/WalkerBalloonSpawners.h"

#include <utility>

#include "core/LumiLinq.h"
#include "core/Random.h"
#include "island/PresentWalkerBalloonWaveController.h"
#include "island/WalkerBalloonFactory.h"

namespace Korv {

BaseWalkerBalloonSpawner::BaseWalkerBalloonSpawner(WalkerBalloonFactory* factory, float minSpawnDelay,
                                                   float maxSpawnDelay, int maxBalloonsAllowed)
    : _factory(factory),
      _minSpawnDelay(minSpawnDelay),
      _maxSpawnDelay(maxSpawnDelay),
      _maxBalloonsAllowed(maxBalloonsAllowed) {}

// The derived overrides take one argument and hide this overload, so callers go through a
// reference or pointer to the base class. With a limit of 5, a count of 4 still yields an attempt
// and a count of 5 gives null without touching the factory.
WalkerBalloonPtr BaseWalkerBalloonSpawner::CreateWalkerBalloon(int activeBalloons, WalkerType walkerType) {
    return CanSpawnMoreBalloons(activeBalloons) ? CreateWalkerBalloon(walkerType) : nullptr;
}

float BaseWalkerBalloonSpawner::GetSpawnDelay() const { return Random::Range(_minSpawnDelay, _maxSpawnDelay); }

WalkerBalloonPtr BaseWalkerBalloonSpawner::CreateIfAvailable(
    const std::shared_ptr<const WalkerBalloonProperties>& properties, WalkerType walkerType) {
    // Availability can only be asked of a built balloon, so a candidate is made first and must be
    // released when it is turned down.
    WalkerBalloonPtr candidate = _factory->CreateBalloon(properties, walkerType);
    if (!candidate) return nullptr;
    if (candidate->IsAvailable()) return candidate;
    candidate->Release();
    return nullptr;
}

NormalWalkerBalloonSpawner::NormalWalkerBalloonSpawner(
    WalkerBalloonFactory* factory, std::vector<std::shared_ptr<const WalkerBalloonProperties>> walkerBalloonProperties,
    float minSpawnDelay, float maxSpawnDelay, int maxBalloonsAllowed)
    : BaseWalkerBalloonSpawner(factory, minSpawnDelay, maxSpawnDelay, maxBalloonsAllowed),
      _walkerBalloonProperties(std::move(walkerBalloonProperties)) {}

WalkerBalloonPtr NormalWalkerBalloonSpawner::CreateWalkerBalloon(WalkerType walkerType) {
    // Shuffling before each pass keeps the kinds at the front of the list from being favoured, as
    // the first available one wins.
    LumiLinq::Shuffle(_walkerBalloonProperties);
    for (const auto& properties : _walkerBalloonProperties) {
        if (auto balloon = CreateIfAvailable(properties, walkerType)) return balloon;
    }
    return nullptr;
}

PresentWalkerBalloonSpawner::PresentWalkerBalloonSpawner(
    PresentWalkerBalloonWaveController* presentWalkerBalloonWaveController, WalkerBalloonFactory* factory,
    std::shared_ptr<const WalkerBalloonProperties> presentWalkerBalloonProperties, float minSpawnDelay,
    float maxSpawnDelay, int maxBalloonsAllowed)
    : BaseWalkerBalloonSpawner(factory, minSpawnDelay, maxSpawnDelay, maxBalloonsAllowed),
      _presentWalkerBalloonWaveController(presentWalkerBalloonWaveController),
      _presentWalkerBalloonProperties(std::move(presentWalkerBalloonProperties)) {}

WalkerBalloonPtr PresentWalkerBalloonSpawner::CreateWalkerBalloon(WalkerType walkerType) {
    if (!_presentWalkerBalloonProperties) return nullptr;
    return CreateIfAvailable(_presentWalkerBalloonProperties, walkerType);
}

bool PresentWalkerBalloonSpawner::CanSpawnMoreBalloons(int activeBalloons) {
    // The base limit is tested first, so the controller is not asked when the island is already
    // full; without a controller no present balloon appears.
    return BaseWalkerBalloonSpawner::CanSpawnMoreBalloons(activeBalloons) && _presentWalkerBalloonWaveController &&
           _presentWalkerBalloonWaveController->CanSpawnMoreBalloons();
}

void PresentWalkerBalloonSpawner::CurrencyCollected(const Currency& currency) {
    // Matched by the currency's name, so other currencies leave the wave's count alone.
    if (currency.Name == "Present" && _presentWalkerBalloonWaveController)
        _presentWalkerBalloonWaveController->PresentCollected();
}

}  // namespace Korv
