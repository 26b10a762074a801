/*
 * Owns the wheel of fortune and keeps its save under one key of the arcade's storage. The wheel is
 * built from that stored dictionary and the passed services; after that the arcade asks it whether
 * a spin is possible, releases it, or writes its state back.
 */
#include "minigames/ArcadeManager.h"

#include <utility>

namespace Korv {

ArcadeManager::ArcadeManager(StorageDictionary storage, WebService& webService, GameState& gameState,
                             GameEventSequenceManager& gameEventSequenceManager,
                             WheelOfFortuneProperties& wheelOfFortuneProperties,
                             PresentsEventManager& presentsEventManager,
                             LiveOpsEventQueryManager& liveOpsEventQueryManager)
    : Givens(webService, gameState, gameEventSequenceManager, wheelOfFortuneProperties, presentsEventManager,
             liveOpsEventQueryManager),
      _storage(std::move(storage)),
      _wheelOfFortune(std::make_unique<Korv::WheelOfFortune>(_storage.GetStorageDict(WheelOfFortuneKey), webService,
                                                             gameState, wheelOfFortuneProperties,
                                                             gameEventSequenceManager, presentsEventManager,
                                                             liveOpsEventQueryManager)) {}

// Weighs the normal price only, and a wheel without segments cannot be played even when the player
// can pay.
bool ArcadeManager::CanPlay() const { return _wheelOfFortune->CanAffordNormalCost() && _wheelOfFortune->HasSegments(); }

void ArcadeManager::Release() { _wheelOfFortune->Release(); }

void ArcadeManager::Serialize() const { _storage.Set(WheelOfFortuneKey, _wheelOfFortune->Serialize()); }

}  // namespace Korv
