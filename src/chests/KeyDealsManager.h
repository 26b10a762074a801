#pragma once
// Key deals: a set of buildings (4 by default) offered for keys, drawn at
// random from the catalogue among buildings the player has unlocked or will
// unlock soon, each with its own price factor. The set is replaced every two
// hours by default, or at once for 1 gold; a bought deal stays on the list,
// marked, until then.
#include <memory>
#include <optional>
#include <vector>

#include "chests/KeyDeal.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"

namespace Korv {

class BuildingProperties;
class BuildingWarehouseManager;
class BuildingsManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class KeyDealsProperties;
class Multipliers;
class Properties;
class RoutineRunner;

template <typename Model>
class StoredFields;

class KeyDealsManager : public Givens<GameState, GameStats, Multipliers, BuildingWarehouseManager,
                                      GameEventSequenceManager, IslandsManager, RoutineRunner, Properties,
                                      BuildingsManager> {
public:
    static constexpr const char* NextUpdateTimeKey = "NextUpdateTime";
    static constexpr const char* KeyDealsListKey = "KeyDealsList";
    static constexpr int RefreshGoldPrice = 1;

    KeyDealsManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats, Multipliers& multipliers,
                    BuildingWarehouseManager& buildingWarehouseManager,
                    GameEventSequenceManager& gameEventSequenceManager, IslandsManager& islandsManager,
                    RoutineRunner& routineRunner, Properties& properties, BuildingsManager& buildingsManager);
    ~KeyDealsManager();
    KeyDealsManager(const KeyDealsManager&) = delete;
    KeyDealsManager& operator=(const KeyDealsManager&) = delete;

    // Raised with a copy of the current set.
    Event<std::vector<KeyDealPtr>> OnKeyDealsChangedEvent;

    std::vector<KeyDealPtr> KeyDeals() const { return _keyDeals; }
    int Amount() const;
    // Negative once the set's end has passed.
    TimeSpan DealTimeRemaining() const;
    DateTime NextUpdateTime() const { return _nextUpdateTime; }
    int MaxLevelsHigherCashBuilding() const;
    int MaxLevelsHigherGoldBuilding() const;
    bool IsWaiting() const { return _waitRoutine.has_value(); }

    // 1 gold for a new set, which lasts a full period from now.
    void BuyKeyDealsRefresh();
    void Release();
    void Serialize();

private:
    static const StoredFields<KeyDealsManager>& Fields();
    KeyDealServices Services() const;
    void RefreshKeyDeals();
    void PickDealBuildings();
    void StartWaitRoutine();
    Routine WaitForEndOfDeal();
    void OnVisuallyLevelledUp(int level);
    void OnKeyDealPurchased(KeyDeal* keyDeal);
    void Subscribe(const KeyDealPtr& deal);
    void FireOnKeyDealsChangedEvent() { OnKeyDealsChangedEvent.Fire(_keyDeals); }

    StorageDictionary _storage;
    const KeyDealsProperties* _properties = nullptr;
    std::vector<std::shared_ptr<BuildingProperties>> _allBuildingProperties;
    DateTime _nextUpdateTime;
    std::vector<KeyDealPtr> _keyDeals;
    std::vector<Subscription> _dealSubscriptions;
    std::optional<Routine> _waitRoutine;
    Subscription _levelUpSubscription;
};

}  // namespace Korv
