#pragma once
// The scene side of the tutorials: pointer, masks and the tutorials' views.
// Until those views exist it only keeps what the game scene's start-up
// hands it, last of the views the tutorials point at.
#include "engine/Component.h"

namespace Korv {

class Camera;
class CurrencyConversionManager;
class FeatureFlagProperties;
class HUDView;
class IslandsManagerView;
class KorvCanvasScaler;
class PopupManagerView;
class PresentsEventManager;
class TutorialManager;
class WorldMap;
class WorldMapView;

class TutorialManagerView : public Component {
public:
    void Initialize(TutorialManager* tutorialManager, WorldMap* /*worldMap*/,
                    CurrencyConversionManager* /*currencyConversionManager*/,
                    PresentsEventManager* /*presentsEventManager*/, PopupManagerView* popupManagerView,
                    WorldMapView* worldMapView, IslandsManagerView* islandsManagerView, HUDView* hudView,
                    const FeatureFlagProperties* /*featureFlagProperties*/, KorvCanvasScaler* /*canvasScaler*/,
                    Camera* /*uiCamera*/) {
        _tutorialManager = tutorialManager;
        _popupManagerView = popupManagerView;
        _worldMapView = worldMapView;
        _islandsManagerView = islandsManagerView;
        _hudView = hudView;
    }
    TutorialManager* GetTutorialManager() const { return _tutorialManager; }

private:
    TutorialManager* _tutorialManager = nullptr;
    PopupManagerView* _popupManagerView = nullptr;
    WorldMapView* _worldMapView = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    HUDView* _hudView = nullptr;
};

}  // namespace Korv
