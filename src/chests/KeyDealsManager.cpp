/*
 * Keeps the current set of key deals, saves it, and replaces it when its end passes or when the
 * player pays. The constructor restores a saved set if it is still usable; otherwise it goes
 * through RefreshKeyDeals, as do the end of the wait and a paid refresh. That method sets the end
 * time, draws the buildings and starts one waiting routine, which in turn calls it again.
 * Purchases, level-ups that alter a deal's type and new draws are all reported through the same
 * changed event.
 */
#include "chests/KeyDealsManager.h"

#include "analytics/GameEventSequenceManager.h"
#include "island/BuildingProperties.h"
#include "chests/KeyDealsProperties.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/LumiLinq.h"
#include "core/StringFormat.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"

namespace Korv {

// A save without an end time reads as the present. On a first run, with no stored deals either,
// the constructor then draws a set at once.
const StoredFields<KeyDealsManager>& KeyDealsManager::Fields() {
    static const StoredFields<KeyDealsManager> fields{
        Stored(NextUpdateTimeKey, &KeyDealsManager::_nextUpdateTime, [] { return AntiCheatDateTime::UtcNow(); }),
    };
    return fields;
}

KeyDealsManager::KeyDealsManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats,
                                 Multipliers& multipliers, BuildingWarehouseManager& buildingWarehouseManager,
                                 GameEventSequenceManager& gameEventSequenceManager, IslandsManager& islandsManager,
                                 RoutineRunner& routineRunner, Properties& properties,
                                 BuildingsManager& buildingsManager)
    : Givens(gameState, gameStats, multipliers, buildingWarehouseManager, gameEventSequenceManager, islandsManager,
             routineRunner, properties, buildingsManager),
      _storage(std::move(storage)),
      _properties(properties.Fixed<Slots::KeyDealsProperties>().get()),
      _allBuildingProperties(properties.Fixed<Slots::AllBuildingProperties>()) {
    Fields().Read(*this, _storage);
    // The deals are read by hand beside the table: their buildings resolve
    // through the balancing data.
    const KeyDealServices services = Services();
    _keyDeals = KeptAside::ReadOrKeepAside(_storage, KeyDealsListKey, [&] {
        return _storage.GetModels<KeyDealPtr>(KeyDealsListKey, [&](StorageDictionary entry) {
            return std::make_shared<KeyDeal>(entry, properties, services);
        });
    });
    _levelUpSubscription = gameState.VisuallyLevelledUpEvent.Subscribe([this](int level) { OnVisuallyLevelledUp(level); });

    // A stored set is kept only if its end is still ahead and it is complete. With an amount of 4,
    // four deals with ten minutes left stay, while three are replaced and the period starts again.
    // Kept deals must be subscribed here, since PickDealBuildings subscribes only those it draws.
    if (_nextUpdateTime >= AntiCheatDateTime::UtcNow() && static_cast<int>(_keyDeals.size()) >= Amount()) {
        for (const KeyDealPtr& deal : _keyDeals) Subscribe(deal);
        StartWaitRoutine();
    } else {
        RefreshKeyDeals();
    }
}

KeyDealsManager::~KeyDealsManager() { Release(); }

// May run more than once, as the destructor calls it too. The subscriptions call back through a
// bare this, so they must end before the manager does.
void KeyDealsManager::Release() {
    if (_waitRoutine) {
        Given<RoutineRunner>()->StopRoutine(*_waitRoutine);
        _waitRoutine.reset();
    }
    _dealSubscriptions.clear();
    _levelUpSubscription.Reset();
}

// Reads _properties through the two limit getters, so it may be called only once that member is
// set.
KeyDealServices KeyDealsManager::Services() const {
    KeyDealServices s;
    s.gameState = Given<GameState>();
    s.gameStats = Given<GameStats>();
    s.multipliers = Given<Multipliers>();
    s.buildingWarehouseManager = Given<BuildingWarehouseManager>();
    s.gameEventSequenceManager = Given<GameEventSequenceManager>();
    s.islandsManager = Given<IslandsManager>();
    s.buildingsManager = Given<BuildingsManager>();
    s.maxLevelsHigherCashBuilding = MaxLevelsHigherCashBuilding();
    s.maxLevelsHigherGoldBuilding = MaxLevelsHigherGoldBuilding();
    return s;
}

int KeyDealsManager::Amount() const { return _properties ? _properties->Amount() : KeyDealsProperties::DefaultAmount; }
int KeyDealsManager::MaxLevelsHigherCashBuilding() const {
    return _properties ? _properties->MaxLevelsHigherCashBuilding() : KeyDealsProperties::DefaultMaxLevelsHigherCashBuilding;
}
int KeyDealsManager::MaxLevelsHigherGoldBuilding() const {
    return _properties ? _properties->MaxLevelsHigherGoldBuilding() : KeyDealsProperties::DefaultMaxLevelsHigherGoldBuilding;
}

TimeSpan KeyDealsManager::DealTimeRemaining() const { return _nextUpdateTime - AntiCheatDateTime::UtcNow(); }

void KeyDealsManager::Subscribe(const KeyDealPtr& deal) {
    _dealSubscriptions.push_back(deal->KeyDealPurchasedEvent.Subscribe([this](KeyDeal* d) { OnKeyDealPurchased(d); }));
}

// The end time comes first because the draw fires the changed event, whose listeners may ask for
// the time remaining. With a two-hour period, a refresh at 10:30 ends at 12:30, whatever was left
// of the old set.
void KeyDealsManager::RefreshKeyDeals() {
    _nextUpdateTime = AntiCheatDateTime::UtcNow().AddSeconds(_properties ? _properties->RefreshTimeSeconds() : KeyDealsProperties::DefaultRefreshTimeSeconds);
    PickDealBuildings();
    StartWaitRoutine();
}

void KeyDealsManager::PickDealBuildings() {
    _dealSubscriptions.clear();
    _keyDeals.clear();
    // The shuffle works on a copy, so the catalogue keeps its order.
    std::vector<std::shared_ptr<BuildingProperties>> candidates = _allBuildingProperties;
    LumiLinq::Shuffle(candidates);
    const KeyDealServices services = Services();
    for (const auto& building : candidates) {
        if (static_cast<int>(_keyDeals.size()) >= Amount()) break;
        KeyDealPtr deal;
        if (KeyDeal::TryCreate(services, building, deal)) {
            _keyDeals.push_back(deal);
            Subscribe(deal);
        }
    }
    // A short set is still published and used. If it is saved that way, the next load finds it
    // incomplete and draws again.
    if (static_cast<int>(_keyDeals.size()) < Amount())
        Log::Error(Fmt("Only {0} key deals could be created", _keyDeals.size()));
    FireOnKeyDealsChangedEvent();
}

void KeyDealsManager::StartWaitRoutine() {
    RoutineRunner& runner = *Given<RoutineRunner>();
    // Stopping the earlier wait keeps a paid refresh from leaving two routines that would each
    // replace the set.
    if (_waitRoutine) runner.StopRoutine(*_waitRoutine);
    Routine routine = WaitForEndOfDeal();
    _waitRoutine = routine;
    runner.StartRoutine(std::move(routine));
}

Routine KeyDealsManager::WaitForEndOfDeal() {
    // A frame first: the wait is started from inside the refresh it ends in.
    co_yield nullptr;
    co_yield WaitUntilUTCDateTime(_nextUpdateTime);
    // Cleared before the refresh, so that StartWaitRoutine does not try to stop the routine that
    // is running this very line.
    _waitRoutine.reset();
    RefreshKeyDeals();
}

// The set changes only in the callback of a successful payment; a refused one leaves deals and end
// time as they were.
void KeyDealsManager::BuyKeyDealsRefresh() {
    Given<GameState>()->SpendCurrencies(Currency::GoldCurrency(RefreshGoldPrice), CurrenciesSpentReason::KeyDeals,
                                        [this](bool success, CurrenciesPtr, auto) {
                                            if (!success) return;
                                            RefreshKeyDeals();
                                            Given<GameEventSequenceManager>()->LogEvent("keydeal_refresh", {});
                                        });
}

void KeyDealsManager::OnVisuallyLevelledUp(int) {
    bool changed = false;
    // UpdateType stands on the left of the or, so it runs for every deal. The other way round, the
    // first change would skip the deals after it.
    for (const KeyDealPtr& deal : _keyDeals) changed = deal->UpdateType() || changed;
    if (changed) FireOnKeyDealsChangedEvent();
}

void KeyDealsManager::OnKeyDealPurchased(KeyDeal*) { FireOnKeyDealsChangedEvent(); }

void KeyDealsManager::Serialize() {
    // The table covers only the end time; the deals are written separately, under the key the
    // constructor reads.
    Fields().Write(*this, _storage);
    _storage.Set(KeyDealsListKey, _keyDeals);
}

}  // namespace Korv
