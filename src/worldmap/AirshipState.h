#pragma once
// The airship: where it is, the trip it flies (a timed process on the game
// clock that gold can finish), and what its arrival does. A locked
// destination is unlocked on arrival and the airship hovers over it until
// the player opens that island; then it lands.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Event.h"
#include "core/EnumNames.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "engine/Routine.h"
#include "island/types/IslandId.h"
#include "worldmap/IslandConnectionGraph.h"

namespace Korv {

class BaseIsland;
class GameEventSequenceManager;
class GameState;
class IslandsManager;
class Multipliers;
class NormalUpspeedableProcess;
class RoutineRunner;
class Timing;
template <typename Model>
class StoredFields;

class AirshipState {
public:
    enum class State : std::int32_t { Travelling = 0, Hovering = 1, Landed = 2 };

    static constexpr std::string_view StateKey = "State";
    static constexpr std::string_view FromIslandKey = "FromIsland";
    static constexpr std::string_view ToIslandKey = "ToIsland";
    static constexpr std::string_view CurrentIslandKey = "CurrentIsland";
    static constexpr std::string_view TravelUpspeedableProcessKey = "TravelUpspeedableProcess";

    using StateChangedHandler = Event<State, State>;
    using UpspeededEventHandler = Event<float>;

    AirshipState(StorageDictionary storage, Timing& timing, RoutineRunner& routineRunner, Multipliers& multipliers,
                 GameState& gameState, IslandsManager& islandsManager,
                 GameEventSequenceManager& gameEventSequenceManager, IslandConnectionGraph& islandConnectionGraph);
    ~AirshipState();
    AirshipState(const AirshipState&) = delete;
    AirshipState& operator=(const AirshipState&) = delete;

    State CurrentState() const { return _state; }
    // None while travelling.
    IslandId CurrentIslandId() const { return _currentIslandId; }
    IslandId FromIslandId() const { return _fromIslandId; }
    IslandId ToIslandId() const { return _toIslandId; }
    const WorldMapPathPtr& WorldMapPath() const { return _worldMapPath; }
    const std::shared_ptr<NormalUpspeedableProcess>& TravelUpspeedableProcess() const {
        return _travelUpspeedableProcess;
    }
    bool CanTravel() const { return _state == State::Landed; }

    // A cash trip passes the route's duration, a gold trip 0.
    void StartTravelling(IslandId toIslandId, int duration, const Currency& cost, CurrenciesSpentReason spentReason);
    StorageDictionary Serialize() const;
    // Stops the travel routine (the session ends).
    void Release();

    StateChangedHandler StateChangedEvent;
    UpspeededEventHandler UpspeededEvent;
    void FireStateChangedEvent(State previousState, State newState) { StateChangedEvent.Fire(previousState, newState); }
    void FireUpspeededEvent(float fromCompletionPercentage) { UpspeededEvent.Fire(fromCompletionPercentage); }

private:
    static const StoredFields<AirshipState>& Fields();
    void SetState(State state);
    void BeginTrip(IslandId to, int duration);
    void StartTravelRoutine();
    Routine TravelRoutine(std::shared_ptr<NormalUpspeedableProcess> process);
    void FinishTravel();
    void OnUpspeeded(float fromCompletionPercentage);
    void OnIslandChangedWhileHovering(BaseIsland* island);
    void SubscribeHovering();

    StorageDictionary _storage;
    Timing& _timing;
    RoutineRunner& _routineRunner;
    Multipliers& _multipliers;
    GameState& _gameState;
    IslandsManager& _islandsManager;
    GameEventSequenceManager& _gameEventSequenceManager;
    IslandConnectionGraph& _islandConnectionGraph;

    State _state = State::Hovering;
    IslandId _currentIslandId = IslandId::Island01;
    IslandId _fromIslandId = IslandId::None;
    IslandId _toIslandId = IslandId::None;
    WorldMapPathPtr _worldMapPath;
    std::shared_ptr<NormalUpspeedableProcess> _travelUpspeedableProcess;
    Subscription _upspeeded;
    Subscription _islandChanged;
    Routine _travelRoutine;
    bool _hasTravelRoutine = false;
    // Routines and spend callbacks that outlive the airship find it gone.
    LifeToken _life;
};

KORV_ENUM_NAMES(AirshipState::State, {AirshipState::State::Travelling, "Travelling"},
                {AirshipState::State::Hovering, "Hovering"}, {AirshipState::State::Landed, "Landed"});

}  // namespace Korv
