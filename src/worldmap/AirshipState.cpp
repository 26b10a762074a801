/*
 * Runs the airship through its landed, travelling and hovering states. A paid trip creates a timed
 * process, a routine waits for it, and FinishTravel then either lands the airship or unlocks the
 * island and hovers until it is opened. The constructor resumes the saved state, rebuilding the
 * path, the routine and the subscriptions, which are not stored. Where a step changes the island
 * ids, it does so before the state event, so listeners can read the new ones.
 */
#include "worldmap/AirshipState.h"

#include <utility>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/UpspeedableProcessBase.h"
#include "island/BaseIsland.h"
#include "island/Island.h"
#include "island/IslandsManager.h"

namespace Korv {

// With nothing stored, the airship hovers over Island01 and lands once the player's own Island01
// is opened.
const StoredFields<AirshipState>& AirshipState::Fields() {
    static const StoredFields<AirshipState> fields{
        Stored(StateKey, &AirshipState::_state, State::Hovering),
        Stored(FromIslandKey, &AirshipState::_fromIslandId, IslandId::None),
        Stored(ToIslandKey, &AirshipState::_toIslandId, IslandId::None),
        Stored(CurrentIslandKey, &AirshipState::_currentIslandId, IslandId::Island01),
    };
    return fields;
}

AirshipState::AirshipState(StorageDictionary storage, Timing& timing, RoutineRunner& routineRunner,
                           Multipliers& multipliers, GameState& gameState, IslandsManager& islandsManager,
                           GameEventSequenceManager& gameEventSequenceManager,
                           IslandConnectionGraph& islandConnectionGraph)
    : _storage(std::move(storage)),
      _timing(timing),
      _routineRunner(routineRunner),
      _multipliers(multipliers),
      _gameState(gameState),
      _islandsManager(islandsManager),
      _gameEventSequenceManager(gameEventSequenceManager),
      _islandConnectionGraph(islandConnectionGraph) {
    Fields().Read(*this, _storage);
    // Rebuilt before the state is looked at, because the travelling branch below depends on
    // whether a process exists.
    if (_storage.Contains(TravelUpspeedableProcessKey)) {
        _travelUpspeedableProcess = std::make_shared<NormalUpspeedableProcess>(
            _storage.GetStorageDict(TravelUpspeedableProcessKey), _timing, _multipliers, _gameState);
        _upspeeded = _travelUpspeedableProcess->UpspeededEvent.Subscribe([this](float f) { OnUpspeeded(f); });
    }
    if (_state == State::Travelling) {
        _worldMapPath = _islandConnectionGraph.GetPath(_fromIslandId, _toIslandId);
        // A trip saved without its process could never end: it ends now,
        // as an arrival without a flight.
        if (_travelUpspeedableProcess) {
            StartTravelRoutine();
        } else {
            FinishTravel();
        }
    } else if (_state == State::Hovering) {
        SubscribeHovering();
    }
}

AirshipState::~AirshipState() {
    // Ended first, so a spend callback that arrives later sees the airship gone and leaves its
    // members alone.
    _life.End();
    Release();
}

// Can be called repeatedly: the flag keeps the runner from being asked to stop a routine that is
// not running. The process and the state stay as they are.
void AirshipState::Release() {
    if (_hasTravelRoutine) _routineRunner.StopRoutine(_travelRoutine);
    _hasTravelRoutine = false;
    _travelRoutine = Routine();
}

void AirshipState::SetState(State state) {
    if (state == _state) return;
    const State previous = _state;
    // Stored before the event fires, so a handler that asks for CurrentState gets the new one.
    _state = state;
    FireStateChangedEvent(previous, state);
}

void AirshipState::StartTravelling(IslandId toIslandId, int duration, const Currency& cost,
                                   CurrenciesSpentReason spentReason) {
    // Both checks come before the spend, so a trip that cannot start costs nothing.
    if (_state != State::Landed) return;
    if (!_islandConnectionGraph.GetPath(_currentIslandId, toIslandId)) return;
    LifeWatch alive = _life.Watch();
    _gameState.SpendCurrencies(cost, spentReason,
                               [this, alive, toIslandId, duration, cost](bool success, CurrenciesPtr, StorePurchasePtr) {
                                   // Has to come first: the lines after it use members, which
                                   // exist only while the airship is alive.
                                   if (!success || !alive.Alive()) return;
                                   // A spend answered later (after the more-cash-or-gold popup) finds
                                   // the airship where it is then: a trip begun meanwhile keeps the
                                   // payment from buying a second one.
                                   if (_state != State::Landed ||
                                       !_islandConnectionGraph.GetPath(_currentIslandId, toIslandId)) {
                                       _gameState.EarnCurrencies(cost, CurrenciesEarnedReason::Unknown,
                                                                 FlyingCurrenciesData());
                                       return;
                                   }
                                   BeginTrip(toIslandId, duration);
                               });
}

void AirshipState::BeginTrip(IslandId to, int duration) {
    // The current island is copied before it is cleared below; the path and the analytics call
    // need it as the origin.
    _fromIslandId = _currentIslandId;
    _toIslandId = to;
    _currentIslandId = IslandId::None;
    _worldMapPath = _islandConnectionGraph.GetPath(_fromIslandId, to);
    Analytics::AirshipSent(std::string(EnumNames<IslandId>::Name(_fromIslandId)),
                           std::string(EnumNames<IslandId>::Name(to)));
    _gameEventSequenceManager.LogEvent("airship_sent_to_island",
                                       {{"to_island", std::string(EnumNames<IslandId>::Name(to))}});
    _travelUpspeedableProcess = std::make_shared<NormalUpspeedableProcess>(
        _timing, _multipliers, _gameState, static_cast<double>(duration), CurrenciesSpentReason::SpeedupAirship);
    _upspeeded = _travelUpspeedableProcess->UpspeededEvent.Subscribe([this](float f) { OnUpspeeded(f); });
    SetState(State::Travelling);
    // A gold trip (duration 0) counts as sped up from the very start. Fired after the change to
    // Travelling, and directly rather than through OnUpspeeded, so no airship_speedup event is
    // logged for it.
    if (duration < 1) FireUpspeededEvent(0.0f);
    StartTravelRoutine();
}

void AirshipState::StartTravelRoutine() {
    Release();
    // The routine gets its own shared pointer, so the process it waits on lives until the wait is
    // over.
    _travelRoutine = TravelRoutine(_travelUpspeedableProcess);
    _hasTravelRoutine = true;
    _routineRunner.StartRoutine(_travelRoutine);
}

Routine AirshipState::TravelRoutine(std::shared_ptr<NormalUpspeedableProcess> process) {
    // A step first: a trip started sped up (or loaded after its end) still
    // flies on the next frame, which its view plays as the short flight.
    co_yield nullptr;
    std::shared_ptr<YieldInstruction> wait = process;
    co_yield wait;
    // The routine is ending by itself, so Release must no longer ask the runner to stop it.
    _hasTravelRoutine = false;
    FinishTravel();
}

void AirshipState::FinishTravel() {
    // Read before the process is dropped below. It is true just for a trip loaded without a
    // process, and UnlockIsland is told so.
    const bool instant = _travelUpspeedableProcess == nullptr;
    _currentIslandId = _toIslandId;
    _fromIslandId = IslandId::None;
    _toIslandId = IslandId::None;
    _upspeeded.Reset();
    _travelUpspeedableProcess = nullptr;
    if (_islandsManager.IsUnlocked(_currentIslandId)) {
        SetState(State::Landed);
        return;
    }
    _islandsManager.UnlockIsland(_currentIslandId, instant);
    // Subscribed before the state event, so an island opened by one of its listeners still lands
    // the airship.
    SubscribeHovering();
    SetState(State::Hovering);
}

void AirshipState::OnUpspeeded(float fromCompletionPercentage) {
    _gameEventSequenceManager.LogEvent("airship_speedup", {});
    FireUpspeededEvent(fromCompletionPercentage);
}

void AirshipState::SubscribeHovering() {
    _islandChanged = _islandsManager.IslandChangedEvent.Subscribe(
        [this](BaseIsland* island) { OnIslandChangedWhileHovering(island); });
}

void AirshipState::OnIslandChangedWhileHovering(BaseIsland* island) {
    // Only the player's own island counts, not the same island visited.
    if (dynamic_cast<Island*>(island) == nullptr || island->GetIslandId() != _currentIslandId) return;
    // One opening ends the hover; later island changes no longer reach the airship.
    _islandChanged.Reset();
    SetState(State::Landed);
}

StorageDictionary AirshipState::Serialize() const {
    Fields().Write(*this, _storage);
    if (_travelUpspeedableProcess) {
        _storage.Set(TravelUpspeedableProcessKey, _travelUpspeedableProcess->Serialize());
    } else {
        // Clears the entry an earlier save may have left, which the constructor would otherwise
        // turn back into a process.
        _storage.Remove(TravelUpspeedableProcessKey);
    }
    return _storage;
}

}  // namespace Korv
