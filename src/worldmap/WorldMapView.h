#pragma once
// The world map's screen, shown while no island is loaded; it tells the
// model when it shows. Until the map's island views and popup exist it has
// no islands to choose from, so whenever the player is on no island (the
// game scene's start, an island closed) it takes them back to the island
// they opened last, a frame later, once every view of the scene has its
// objects.
#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class BaseIslandView;
class CurrenciesTrader;
class IslandProperties;
class IslandsManagerView;
class LiveOpsEventQueryManager;
class PopupManager;
class Timing;
class VIPGameManager;
class WorldMap;

class WorldMapView : public Component {
public:
    void Initialize(Timing* timing, PopupManager* popupManager, VIPGameManager* vipGameManager,
                    IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                    const std::vector<std::shared_ptr<IslandProperties>>& allIslandProperties,
                    LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrenciesTrader* currenciesTrader);
    WorldMap* GetWorldMap() const { return _worldMap; }
    IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }
    // The map shows exactly while no island view is loaded; the model
    // follows.
    bool IsVisible() const { return _isVisible; }
    // Leaves the island for the map: the HUD's map button, as the airship
    // platform's tap does.
    void OpenWorldMap();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    WorldMap* _worldMap = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    Subscription _islandChanged;
    bool _isVisible = true;
    bool _openedLastIsland = false;
};

}  // namespace Korv
