#pragma once
// The world map's model: which islands the map shows, the rules that reveal
// a hidden island and allow a trip, the airship, and the events the map's
// views, the HUD's map button and the world-map tutorials follow. Shown
// exactly while no island is loaded.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "island/CameraOperator.h"
#include "island/types/IslandId.h"
#include "worldmap/AirshipState.h"
#include "worldmap/IslandConnectionGraph.h"

namespace Korv {

class GameEventSequenceManager;
class GameState;
class IslandConnectionGraphProperties;
class IslandsManager;
class Multipliers;
class RoutineRunner;
class Timing;
class TutorialIntermediary;
template <typename Model>
class StoredFields;

// Givens: the session's objects it was built with, for the game root's
// wiring check.
class WorldMap : public Givens<Timing, RoutineRunner, Multipliers, GameState, IslandsManager,
                               IslandConnectionGraphProperties, TutorialIntermediary, GameEventSequenceManager> {
public:
    static constexpr std::string_view VisibleIslandsKey = "VisibleIslands";
    static constexpr std::string_view AirshipKey = "Airship";

    using WorldMapVisibilityChanged = Event<bool>;
    using NewIslandUnlockedEventHandler = Event<IslandId>;
    using IslandSelectedEventHandler = Event<IslandId>;

    WorldMap(StorageDictionary storage, Timing& timing, RoutineRunner& routineRunner, Multipliers& multipliers,
             GameState& gameState, IslandsManager& islandsManager,
             IslandConnectionGraphProperties& islandConnectionGraphProperties,
             TutorialIntermediary& tutorialIntermediary, GameEventSequenceManager& gameEventSequenceManager);
    ~WorldMap();
    WorldMap(const WorldMap&) = delete;
    WorldMap& operator=(const WorldMap&) = delete;

    bool IsVisible() const { return _isVisible; }
    AirshipState& Airship() { return *_airship; }
    const AirshipState& Airship() const { return *_airship; }
    Korv::CameraOperator& CameraOperator() { return _cameraOperator; }
    // The island the airship hovers over after unlocking it; None otherwise.
    IslandId NewlyUnlockedIslandId() const { return _newlyUnlockedIslandId; }
    IslandConnectionGraph& ConnectionGraph() { return _islandConnectionGraph; }
    IslandsManager& Islands() const { return _islandsManager; }

    // Hidden islands are revealed only once the first tutorial is done.
    bool AllowNewIslandsToBecomeVisible() const;
    void ToggleWorldMap(bool visible);
    void SelectIsland(IslandId islandId) { FireIslandSelectedEvent(islandId); }
    void IslandShown(IslandId islandId);
    bool IsIslandVisible(IslandId islandId) const;
    bool ShouldIslandBeRevealed(IslandId islandId) const;
    bool CanBeUnlocked(IslandId islandId) const;
    bool CanTravelToIsland(IslandId islandId) const;
    // -1 when the airship cannot fly there now.
    std::int32_t GetTravelDuration(IslandId islandId) const;
    // The visible set, in ascending order.
    const std::vector<std::int32_t>& VisibleIslands() const { return _visibleIslands; }

    void Serialize() const;
    void Release();

    void OnStateChanged(AirshipState::State previousState, AirshipState::State newState);
    void SetAirshipState(AirshipState::State state);

    WorldMapVisibilityChanged VisibilityChangedEvent;
    NewIslandUnlockedEventHandler NewIslandUnlockedEvent;
    IslandSelectedEventHandler IslandSelectedEvent;
    void FireVisibilityEvent(bool visible) { VisibilityChangedEvent.Fire(visible); }
    void FireNewIslandUnlockedEvent(IslandId islandId) { NewIslandUnlockedEvent.Fire(islandId); }
    void FireIslandSelectedEvent(IslandId islandId) { IslandSelectedEvent.Fire(islandId); }

private:
    static const StoredFields<WorldMap>& Fields();
    void FillVisibleIslands();

    StorageDictionary _storage;
    IslandsManager& _islandsManager;
    TutorialIntermediary& _tutorialIntermediary;
    // Stored values, kept as read: one that names no island stays harmless.
    std::vector<std::int32_t> _visibleIslands;
    // Mutable: routes found are cached.
    mutable IslandConnectionGraph _islandConnectionGraph;
    Korv::CameraOperator _cameraOperator;
    std::unique_ptr<AirshipState> _airship;
    Subscription _stateChanged;
    bool _isVisible = false;
    IslandId _newlyUnlockedIslandId = IslandId::None;
};

}  // namespace Korv
