#pragma once
// The world map's screen. Until the map's own views exist it only keeps
// what the game scene's start-up hands it, so the views that follow the map
// (rating, tutorials, the scene loader) can be given it.
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace Korv {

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
    void Initialize(Timing* /*timing*/, PopupManager* /*popupManager*/, VIPGameManager* /*vipGameManager*/,
                    IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                    const std::vector<std::shared_ptr<IslandProperties>>& /*allIslandProperties*/,
                    LiveOpsEventQueryManager* /*liveOpsEventQueryManager*/, CurrenciesTrader* /*currenciesTrader*/) {
        _worldMap = worldMap;
        _islandsManagerView = islandsManagerView;
    }
    WorldMap* GetWorldMap() const { return _worldMap; }
    IslandsManagerView* GetIslandsManagerView() const { return _islandsManagerView; }

private:
    WorldMap* _worldMap = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
};

}  // namespace Korv
