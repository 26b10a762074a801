#pragma once
// The things on the map that clear the clouds over them (WorldMapObjectView)
// and the islands among them (WorldMapIslandView): the island's picture, its
// lock while locked, the marker while it is still hidden, and the tap that
// focuses the camera on it and opens its popup.
#include <memory>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "island/types/IslandId.h"
#include "worldmap/WorldMapClouds.h"

namespace Korv {

class CurrenciesTrader;
class CurrenciesTraderWorldMapView;
class OverlayManager;
class GameObject;
class IslandProperties;
class LiveOpsEventImage;
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class IslandsManager;
class PopupManager;
class SpriteRenderer;
class WorldMap;
class WorldMapView;

class WorldMapObjectView : public Component {
public:
    using IsVisibleChangedEventHandler = Event<WorldMapObjectView*, bool>;

    // The map area whose clouds it clears.
    const MapArea& Collider() const { return _cloudArea; }
    void SetCloudArea(MapArea area) { _cloudArea = area; }
    bool IsVisible() const { return _isVisible; }
    virtual void SetVisible(bool isVisible);

    IsVisibleChangedEventHandler IsVisibleChangedEvent;
    void FireIsVisibleChangedEvent(bool isVisible) { IsVisibleChangedEvent.Fire(this, isVisible); }

protected:
    MapArea _cloudArea;
    bool _isVisible = true;
};

class WorldMapIslandView : public WorldMapObjectView {
public:
    // How far from the island, against its forward direction, the marker floats.
    static constexpr float MarkerDistance = 175.0f;

    struct Parts {
        SpriteRenderer* picture = nullptr;
        SpriteRenderer* lockIcon = nullptr;
        // The island's tap area on the map, around its position.
        MapArea buttonArea;
        // The marker template's picture and the markers' parent.
        SpritePtr markerSprite;
        GameObject* markerParent = nullptr;
        // Shown while an island sale runs for this locked island, with the
        // sale's own badge picture when its asset has one.
        GameObject* saleEventRoot = nullptr;
        LiveOpsEventImage* saleEventBadge = nullptr;
        // On the islands that hold the currency trader only.
        CurrenciesTraderWorldMapView* currenciesTraderWorldMapView = nullptr;
        // The map's overlay canvas (the trader's countdown).
        OverlayManager* overlayManager = nullptr;
    };
    void Setup(IslandId island, const Parts& parts);
    void Initialize(WorldMap* worldMap, PopupManager* popupManager, IslandsManager* islandsManager,
                    LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrenciesTrader* currenciesTrader,
                    WorldMapView* worldMapView,
                    std::shared_ptr<const IslandProperties> islandProperties);

    IslandId Island() const { return _island; }
    bool IsUnlocked() const;
    bool SaleShown() const;
    LiveOpsEventImage* SaleBadge() const { return _parts.saleEventBadge; }
    CurrenciesTraderWorldMapView* TraderView() const { return _parts.currenciesTraderWorldMapView; }
    bool Interactable() const { return _interactable && _isVisible; }
    bool ButtonContains(Vector2 mapPoint) const { return _parts.buttonArea.Contains(mapPoint); }
    GameObject* Marker() const { return _marker.Get(); }
    // The rectangle the tutorials cut out of their mask, in map units.
    const MapArea& MaskTransform() const { return _parts.buttonArea; }

    void SetVisible(bool isVisible) override;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    void SelectIsland();
    void UpdateVisuals();
    void OnIslandClicked();

protected:
    void OnDestroy() override;

private:
    void OnActiveEventChanged();

    IslandId _island = IslandId::None;
    Parts _parts;
    WorldMap* _worldMap = nullptr;
    PopupManager* _popupManager = nullptr;
    IslandsManager* _islandsManager = nullptr;
    WorldMapView* _worldMapView = nullptr;
    std::shared_ptr<const IslandProperties> _islandProperties;
    LiveOpsEventQuery* _islandSaleQuery = nullptr;
    WeakRef<GameObject> _marker;
    bool _interactable = true;
    Subscription _unlocked, _visitingStarted, _visitingStopped, _saleChanged, _badgeShowing;
};

}  // namespace Korv
