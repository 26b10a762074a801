#pragma once
// The world map's screen, shown exactly while no island is loaded: the sea,
// the nine islands from the map layout (each with its lock and, while hidden,
// its marker), the clouds over what is not reached yet, the airship and the
// map's own perspective camera. Showing it reveals the islands that became
// reachable, one after another, each with its clouds cleared; a tap on an
// island focuses it and opens its popup. When the game scene starts with no
// island loaded, it opens the island the player was on last, as players
// expect.
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "island/types/IslandId.h"
#include "worldmap/WorldMapLayout.h"

namespace Korv {

class AirshipView;
class BaseIslandView;
class Camera;
class CurrenciesTrader;
class GameObject;
class IslandProperties;
class IslandsManagerView;
class LiveOpsEventQueryManager;
class OverlayManager;
class PopupManager;
class Timing;
class VIPGameManager;
class WorldMap;
class WorldMapCameraOperatorView;
class WorldMapCloudController;
class WorldMapIslandView;
class WorldMapObjectView;
namespace UI {
class EventSystem;
}

class WorldMapView : public Component {
public:
    static constexpr int DefaultDPI = 72;
    static constexpr int WantedPixelThresholdAtDefaultDPI = 7;
    // Drawing order on the map: sea, islands, locks; the cloud controller
    // puts the clouds' shadows over those and the clouds above; the markers
    // of hidden islands and the airship show over the clouds.
    static constexpr int SeaSortingOrder = -100;
    static constexpr int IslandSortingOrder = 0;
    static constexpr int LockSortingOrder = 10;
    static constexpr int MarkerSortingOrder = 900;
    static constexpr int AirshipSortingOrder = 1000;
    static constexpr float FieldOfView = 50.0f;

    using VisibilityChangedEventHandler = Event<bool>;
    using ShowNewIslandsAnimationPlayingChangedEventHandler = Event<bool>;

    void Initialize(Timing* timing, PopupManager* popupManager, VIPGameManager* vipGameManager,
                    IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                    const std::vector<std::shared_ptr<IslandProperties>>& allIslandProperties,
                    LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrenciesTrader* currenciesTrader);
    // The scene's event system, whose drag threshold the map sets.
    void SetEventSystem(UI::EventSystem* eventSystem) { _eventSystem = eventSystem; }
    WorldMap* GetWorldMap() const { return _worldMap; }
    IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }

    bool IsVisible() const;
    bool IsShowingNewIslands() const { return _showNewVisibleIslandsRoutine.has_value(); }
    WorldMapCameraOperatorView* GetCameraOperatorView() const { return _cameraOperatorView; }
    WorldMapCloudController* CloudController() const { return _cloudController; }
    AirshipView* GetAirshipView() const { return _airshipView; }
    OverlayManager* GetOverlayManager() const { return _overlayManager; }
    const std::vector<WorldMapIslandView*>& Islands() const { return _islands; }
    GameObject* Root() const { return _root; }

    // Leaves the island for the map: the HUD's map button, as the airship
    // platform's tap does.
    void OpenWorldMap();
    void ToggleInput(bool active);
    WorldMapIslandView* GetWorldMapIsland(IslandId islandId) const;
    Vector3 GetWorldMapIslandPosition(IslandId islandId) const;
    void SetTutorialFocusIsland(IslandId islandId);
    void ToggleWorldMap(bool visible);
    void PopScreenViews();
    // A tap on the map that was not a drag, at a map point.
    void OnMapTapped(Vector2 mapPoint);

    VisibilityChangedEventHandler VisibilityChangedEvent;
    ShowNewIslandsAnimationPlayingChangedEventHandler ShowNewIslandsAnimationPlayingChangedEvent;
    void FireVisibilityChangedEvent(bool visible) { VisibilityChangedEvent.Fire(visible); }
    void FireShowNewIslandsAnimationPlayingChangedEvent(bool isPlaying) {
        ShowNewIslandsAnimationPlayingChangedEvent.Fire(isPlaying);
    }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // traderIslands: the islands that hold the currency trader, which get its marker.
    void Build(const WorldMapLayout& layout, const std::vector<IslandId>& traderIslands);
    void OnVisiblilityChanged(bool visible);
    void OnIslandSelected(IslandId islandId);
    void OnIslandChanged(BaseIslandView* islandView);
    void OnIslandLoadingStarted(IslandId islandId);
    Routine ShowNewVisibleIslands();

    WorldMap* _worldMap = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    UI::EventSystem* _eventSystem = nullptr;
    GameObject* _root = nullptr;
    GameObject* _markerParent = nullptr;
    OverlayManager* _overlayManager = nullptr;
    std::vector<WorldMapIslandView*> _islands;
    std::vector<WorldMapObjectView*> _worldMapObjectViews;
    WorldMapCameraOperatorView* _cameraOperatorView = nullptr;
    WorldMapCloudController* _cloudController = nullptr;
    AirshipView* _airshipView = nullptr;
    std::optional<RoutineHandle> _showNewVisibleIslandsRoutine;
    Subscription _islandChanged, _islandLoadingStarted, _visibilityChanged, _islandSelected;
    bool _openedLastIsland = false;
};

}  // namespace Korv
