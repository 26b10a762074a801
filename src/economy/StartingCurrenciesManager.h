#pragma once
// A new player's one-time gift of cash and gold. In the countries the
// balancing lists, the starting-currencies popup offers to double each half
// with a video; everywhere else the full amounts are granted silently when
// the game is first made. The undoubled amount is half the configured one,
// rounded down. Saved under "StartingCurrenciesManagerStorageKey"; a gift
// once saved keeps its amounts whatever the balancing says later.
#include <memory>

#include "analytics/VideoMultipliedReward.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class BaseVideoAdsManager;
class GameEventSequenceManager;
class GameState;
class LegacyFeatureFlags;
class LocalAbTestManager;
class StartingCurrenciesProperties;

class StartingCurrenciesManager {
public:
    static constexpr const char* StartingCashKey = "StartingCash";
    static constexpr const char* StartingGoldKey = "StartingGold";
    static constexpr const char* HasCollectedAllCurrenciesKey = "HasCollectedAllCurrencies";
    static const Decimal Multiplier;

    StartingCurrenciesManager(StorageDictionary storage, GameState& gameState, BaseVideoAdsManager& videoAdsManager,
                              GameEventSequenceManager* gameEventSequenceManager,
                              const StartingCurrenciesProperties& properties, LocalAbTestManager& localAbTestManager,
                              const LegacyFeatureFlags& legacyFeatureFlags);

    VideoMultipliedReward* StartingCashReward() const { return _startingCashReward.get(); }
    VideoMultipliedReward* StartingGoldReward() const { return _startingGoldReward.get(); }
    bool HasCollectedAllCurrencies() const { return _hasCollectedAllCurrencies; }
    void SetHasCollectedAllCurrencies(bool collected) { _hasCollectedAllCurrencies = collected; }

    // Grants the current amounts of both rewards, once.
    void CollectAllCurrencies();
    StorageDictionary Serialize() const;

    Event<> AwardedAllCurrenciesEvent;
    void FireAwardedAllCurrenciesEvent() { AwardedAllCurrenciesEvent.Fire(); }

private:
    StorageDictionary _storage;
    GameState& _gameState;
    std::unique_ptr<VideoMultipliedReward> _startingCashReward;
    std::unique_ptr<VideoMultipliedReward> _startingGoldReward;
    bool _hasCollectedAllCurrencies = true;
};

}  // namespace Korv
