#pragma once
// The minigames root the game keeps under "MinigamesManager": it owns the
// wheel of fortune and writes the wheel's entry back on save.
#include <memory>

#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "minigames/WheelOfFortune.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class LiveOpsEventQueryManager;
class PresentsEventManager;
class WebService;
class WheelOfFortuneProperties;

class ArcadeManager : public Givens<WebService, GameState, GameEventSequenceManager, WheelOfFortuneProperties,
                                     PresentsEventManager, LiveOpsEventQueryManager> {
public:
    static constexpr const char* WheelOfFortuneKey = "WheelOfFortune";

    ArcadeManager(StorageDictionary storage, WebService& webService, GameState& gameState,
                  GameEventSequenceManager& gameEventSequenceManager, WheelOfFortuneProperties& wheelOfFortuneProperties,
                  PresentsEventManager& presentsEventManager, LiveOpsEventQueryManager& liveOpsEventQueryManager);

    Korv::WheelOfFortune& WheelOfFortune() { return *_wheelOfFortune; }
    const Korv::WheelOfFortune& WheelOfFortune() const { return *_wheelOfFortune; }
    // The player can pay a normal spin.
    bool CanPlay() const;

    void Release();
    void Serialize() const;

private:
    StorageDictionary _storage;
    std::unique_ptr<Korv::WheelOfFortune> _wheelOfFortune;
};

}  // namespace Korv
