/*
 * Builds the world map's scene from the layout and connects it to the game state. Initialize must
 * come first: it builds the scene, hands the managers to the islands, camera, clouds and airship,
 * and then subscribes to events. Island changes reach WorldMap through OnIslandChanged, and its
 * visibility event comes back to OnVisiblilityChanged, which switches the scene and may start the
 * routine that reveals new islands. Taps arrive from the camera's view at OnMapTapped, which gives
 * them to the airship or to one island. The tutorial focus and the reveal both block input through
 * ToggleInput.
 */
#include "worldmap/WorldMapView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analytics/services/ScreenView.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/Paths.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "island/CinematicEffect.h"
#include "island/IslandProperties.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "island/OverlayManager.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "economy/trader/CurrenciesTraderViews.h"
#include "liveops/LiveOpsEventImage.h"
#include "worldmap/AirshipPlatformView.h"
#include "worldmap/AirshipView.h"
#include "worldmap/WorldMap.h"
#include "worldmap/WorldMapCameraControl.h"
#include "worldmap/WorldMapCameraOperatorView.h"
#include "worldmap/WorldMapCloudController.h"
#include "worldmap/WorldMapIslandView.h"

namespace Korv {

namespace {

constexpr const char* ScreenName = "worldmap";
constexpr const char* VisitingScreenName = "worldmap_visiting";
// The sea's tiles: each picture spans this many map units.
constexpr float SeaTileSize = 512.0f;
// Sea past each edge of the camera bounds: with bounds from -2000 to 2000 the tiles start at -3600
// and step by 512 while below 3600, which makes 15 columns.
constexpr float SeaMargin = 1600.0f;

// The sprite may be null: the sale badge and the airship's pictures are created without an image.
SpriteRenderer* Picture(GameObject* parent, const std::string& name, const SpritePtr& sprite, Vector3 position,
                        int sortingOrder) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetLocalPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

// The currency trader's boat off the island's shore, with the trader's
// balloons over it: its unlock level while locked, its offer's countdown
// while an offer runs, and the badge while that offer is unseen.
CurrenciesTraderWorldMapView* TraderMarker(GameObject* island, const ArtLibrary& art) {
    GameObject* object = GameObject::Create("CurrenciesTrader", island);
    object->SetLocalPosition({-150.0f, -70.0f, 0.0f});
    auto* view = object->AddComponent<CurrenciesTraderWorldMapView>();
    Picture(object, "Boat", art.Get("Agents/TraderBoat_H1_F0"), {}, WorldMapView::LockSortingOrder)
        ->GetGameObject()
        ->SetLocalScale({1.6f, 1.6f, 1.0f});
    // The first two balloons share one place and sorting order, while the badge sits higher and
    // one order above them.
    auto balloon = [&](const char* name, const char* picture, Vector3 at, int above) {
        GameObject* o = Picture(object, name, art.Get(picture), at, WorldMapView::LockSortingOrder + above)->GetGameObject();
        o->SetLocalScale({0.8f, 0.8f, 1.0f});
        o->SetActive(false);
        return o;
    };
    view->_levelRequiredBalloon = balloon("LevelRequired", "Icons/UnlockAtLevelBalloon", {0.0f, 70.0f, 0.0f}, 1);
    view->_countdown = balloon("Countdown", "Icons/CurrenciesTraderCountdownBalloon", {0.0f, 70.0f, 0.0f}, 1);
    view->_badge = balloon("Badge", "UI/ExclamationBalloonIcon", {36.0f, 100.0f, 0.0f}, 2);
    return view;
}

bool CinematicShowing() { return CinematicEffect::IsAvailable() && CinematicEffect::Instance()->IsShowing(); }

}  // namespace

void WorldMapView::Initialize(Timing* timing, PopupManager* popupManager, VIPGameManager* vipGameManager,
                              IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                              const std::vector<std::shared_ptr<IslandProperties>>& allIslandProperties,
                              LiveOpsEventQueryManager* liveOpsEventQueryManager,
                              CurrenciesTrader* currenciesTrader) {
    _worldMap = worldMap;
    _islandsManagerView = islandsManagerView;
    // Without an IslandsManagerView the map is still built, but no island gets a trader marker and
    // none counts as unlocked.
    IslandsManager* islands = islandsManagerView ? islandsManagerView->GetIslandsManager() : nullptr;

    WorldMapLayoutResult read =
        WorldMapLayout::Load(Paths::PackagedDataDir() + "/" + WorldMapLayout::FileName);
    for (const std::string& error : read.errors) Log::Error(Fmt("{0}: {1}", WorldMapLayout::FileName, error));
    // The steps below work on the objects that Build creates, so it has to run first. A faulty
    // layout file leaves an empty layout, and the map comes up without islands.
    Build(read.layout ? *read.layout : WorldMapLayout{},
          islands ? islands->GetIslandsWithBuilding<CurrenciesTraderBuilding>() : std::vector<IslandId>{});

    for (WorldMapIslandView* view : _islands) {
        // Stays null for an island that has no entry in allIslandProperties; SelectIsland then
        // moves the camera but opens no popup.
        std::shared_ptr<const IslandProperties> properties;
        for (const auto& p : allIslandProperties)
            if (p && p->IslandId() == view->Island()) {
                properties = p;
                break;
            }
        view->Initialize(worldMap, popupManager, islands, liveOpsEventQueryManager, currenciesTrader, this, properties);
    }
    if (_cameraOperatorView && worldMap) _cameraOperatorView->Initialize(&worldMap->CameraOperator(), timing);
    // Comes after the islands' Initialize, which has by now set each island's visibility from
    // WorldMap.
    if (_cloudController) _cloudController->Initialize(timing, this, _worldMapObjectViews);
    // The islands' landing platforms show the same airship.
    AirshipPlatformView::SetAirship(worldMap ? &worldMap->Airship() : nullptr);
    if (_airshipView && worldMap)
        _airshipView->Initialize(&worldMap->Airship(), popupManager, islands, timing, vipGameManager, this);

    ToggleInput(true);
    UI::EventSystem* events = _eventSystem ? _eventSystem : UI::EventSystem::Current();
    // Scales the drag threshold with the pixel density so that it covers about the same distance
    // on the glass: at twice DefaultDPI it is twice as many pixels.
    if (events)
        events->SetPixelDragThreshold(static_cast<int>(
            std::lround(Screen::EffectiveDpi() * WantedPixelThresholdAtDefaultDPI / DefaultDPI)));

    if (islandsManagerView) {
        _islandLoadingStarted = islandsManagerView->IslandLoadingStartedEvent.Subscribe(
            [this](IslandId id) { OnIslandLoadingStarted(id); });
        _islandChanged =
            islandsManagerView->IslandChangedEvent.Subscribe([this](BaseIslandView* v) { OnIslandChanged(v); });
    }
    if (worldMap) {
        _visibilityChanged = worldMap->VisibilityChangedEvent.Subscribe([this](bool v) { OnVisiblilityChanged(v); });
        _islandSelected = worldMap->IslandSelectedEvent.Subscribe([this](IslandId id) { OnIslandSelected(id); });
        // The subscription reports only later changes, so the present visibility is applied by
        // hand. It stands last because it may start the reveal, which works on the islands and
        // clouds set up above.
        OnVisiblilityChanged(worldMap->IsVisible());
    }
}

// The scene a designer would lay out, from the map layout and the art.
void WorldMapView::Build(const WorldMapLayout& layout, const std::vector<IslandId>& traderIslands) {
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    _root = GameObject::Create("WorldMapRoot", GetGameObject());

    // The camera looks down at the map from minus the zoom.
    GameObject* pan = GameObject::Create("CameraPan", _root);
    // The zoom sits on a child of the pan object, so distance and place on the map can change
    // apart from each other.
    GameObject* cameraZ = GameObject::Create("CameraZ", pan);
    auto* camera = cameraZ->AddComponent<Camera>();
    camera->SetOrthographic(false);
    camera->SetFieldOfView(FieldOfView);
    camera->SetNearClipPlane(1.0f);
    camera->SetBackgroundColor({0.18f, 0.50f, 0.72f, 1.0f});
    _cameraOperatorView = _root->AddComponent<WorldMapCameraOperatorView>();
    _cameraOperatorView->Setup(camera, pan, cameraZ, layout.cameraBounds, _eventSystem);
    _cameraOperatorView->SetTapHandler([this](Vector2 point) { OnMapTapped(point); });

    GameObject* sea = GameObject::Create("Sea", _root);
    const SpritePtr seaSprite = art.Get("WorldMap/Sea");
    // A picture 1024 wide gets scale 0.5. The lower limit of 1 prevents a division by zero for a
    // picture without width.
    const float seaScale = seaSprite ? SeaTileSize / std::max(1.0f, seaSprite->Rect().width) : 1.0f;
    for (float x = layout.cameraBounds.min.x - SeaMargin; x < layout.cameraBounds.max.x + SeaMargin; x += SeaTileSize)
        for (float y = layout.cameraBounds.min.y - SeaMargin; y < layout.cameraBounds.max.y + SeaMargin;
             y += SeaTileSize) {
            SpriteRenderer* tile = Picture(sea, "SeaTile", seaSprite, {x, y, 0.0f}, SeaSortingOrder);
            // A hair over the tile's size: no seams between neighbours.
            tile->GetGameObject()->SetLocalScale({seaScale * 1.002f, seaScale * 1.002f, 1.0f});
        }

    // Markers and islands have parents side by side under the same root, and neither parent is
    // moved here; an island's local position therefore works unchanged as the base for its
    // marker's.
    _markerParent = GameObject::Create("Markers", _root);
    // Overlays over the map's objects (the trader's countdown), drawn by the
    // map camera above the islands.
    _overlayManager = OverlayManager::CreateCanvas(_root);
    GameObject* islandParent = GameObject::Create("Islands", _root);
    // _islands keeps the layout's order, which is the order ShowNewVisibleIslands reveals in and
    // OnMapTapped tests in.
    for (const WorldMapLayout::IslandPlace& place : layout.islands) {
        const std::string name = EnumNames<IslandId>::Name(place.island);
        GameObject* object = GameObject::Create(name, islandParent);
        object->SetLocalPosition({place.position.x, place.position.y, 0.0f});
        auto* view = object->AddComponent<WorldMapIslandView>();
        view->SetCloudArea(place.cloudArea);
        WorldMapIslandView::Parts parts;
        parts.picture = Picture(object, "Picture", art.Get("WorldMap/" + name), {}, IslandSortingOrder);
        parts.lockIcon = Picture(object, "Lock", art.Get("WorldMap/Lock"), {0.0f, 30.0f, 0.0f}, LockSortingOrder);
        // The island's tap area: its cloud area, which the picture fills.
        parts.buttonArea = place.cloudArea;
        parts.markerSprite = art.Get("WorldMap/Marker");
        parts.markerParent = _markerParent;
        // The sale's tag beside the lock, and the sale's own badge over it.
        parts.saleEventRoot = Picture(object, "Sale", art.Get("WorldMap/SaleTag"), {70.0f, 60.0f, 0.0f},
                                      LockSortingOrder)
                                  ->GetGameObject();
        SpriteRenderer* badge = Picture(parts.saleEventRoot, "Badge", nullptr, {30.0f, 28.0f, 0.0f}, LockSortingOrder + 1);
        // A package's pictures come at its own scale: the badge takes the
        // tag's size on the map whatever the package's pixels.
        badge->SetDrawMode(SpriteDrawMode::Sliced);
        badge->SetSize({72.0f, 72.0f});
        parts.saleEventBadge = badge->GetGameObject()->AddComponent<LiveOpsEventImage>();
        parts.saleEventBadge->SetSpriteRenderer(badge);
        badge->GetGameObject()->SetActive(false);
        parts.saleEventRoot->SetActive(false);
        if (std::find(traderIslands.begin(), traderIslands.end(), place.island) != traderIslands.end())
            parts.currenciesTraderWorldMapView = TraderMarker(object, art);
        // The parts have to be filled in before Setup, which copies them; a later change to this
        // struct would not reach the view.
        parts.overlayManager = _overlayManager;
        view->Setup(place.island, parts);
        _islands.push_back(view);
        _worldMapObjectViews.push_back(view);
    }

    GameObject* airship = GameObject::Create("Airship", _root);
    // The camera looks from the negative z side, so -1 brings the airship slightly nearer to it
    // than the islands.
    airship->SetLocalPosition({0.0f, 0.0f, -1.0f});
    AirshipView::Parts airshipParts;
    airshipParts.shadow = Picture(airship, "Shadow", nullptr, {10.0f, -20.0f, 0.0f}, AirshipSortingOrder - 1);
    airshipParts.shadow->SetColor({0.0f, 0.0f, 0.0f, 0.25f});
    airshipParts.sprite = Picture(airship, "Picture", nullptr, {}, AirshipSortingOrder);
    airshipParts.progressRoot = GameObject::Create("Progress", airship);
    airshipParts.progressRoot->SetLocalPosition({0.0f, 130.0f, 0.0f});
    const SpritePtr bar = art.Get("WorldMap/Bar");
    SpriteRenderer* back = Picture(airshipParts.progressRoot, "Back", bar, {}, AirshipSortingOrder + 1);
    back->SetDrawMode(SpriteDrawMode::Sliced);
    back->SetSize({airshipParts.progressWidth + 8.0f, 20.0f});
    back->SetColor({0.16f, 0.14f, 0.13f, 0.85f});
    airshipParts.progressFill = Picture(airshipParts.progressRoot, "Fill", bar, {}, AirshipSortingOrder + 2);
    airshipParts.progressFill->SetDrawMode(SpriteDrawMode::Sliced);
    airshipParts.progressFill->SetColor({0.45f, 0.85f, 0.25f, 1.0f});
    // Sets 0 to 3 are painted; 4 to 7 mirror 3 to 0.
    for (int set = 0; set < 8; ++set) {
        // Set 4 takes the pictures of 3, 5 those of 2, 6 those of 1 and 7 those of 0, each
        // flipped.
        const int painted = set < 4 ? set : 7 - set;
        DirectionalSprite entry;
        DirectionalSprite::ChildSprite propeller;
        for (int frame = 0; frame < 2; ++frame)
            propeller._sprites.push_back(
                art.Get("WorldMap/Airship_H" + std::to_string(painted) + "_F" + std::to_string(frame)));
        // Uses the first propeller frame as the still picture; it has to be read before the list
        // is moved into _childSprites.
        entry._sprites.push_back(propeller._sprites.front());
        entry._childSprites.push_back(std::move(propeller));
        entry._flipped = set >= 4;
        airshipParts.directionalSprites._directionalSprites.push_back(std::move(entry));
    }
    _airshipView = airship->AddComponent<AirshipView>();
    _airshipView->Setup(airshipParts);

    GameObject* shadows = GameObject::Create("CloudShadows", _root);
    GameObject* clouds = GameObject::Create("Clouds", _root);
    _cloudController = _root->AddComponent<WorldMapCloudController>();
    _cloudController->Setup(layout.clouds, art.Get("WorldMap/Cloud"), art.Get("WorldMap/CloudShadow"), clouds, shadows);
}

bool WorldMapView::IsVisible() const { return _worldMap && _worldMap->IsVisible(); }

// Does not show the map itself: closing the island leads to it through OnIslandChanged, which
// shows the map when no island is left.
void WorldMapView::OpenWorldMap() {
    IslandsManager* islands = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    if (islands) islands->CloseCurrentIsland();
}

// Sets the flag on every island, so an exception for a single one, as in SetTutorialFocusIsland,
// must be made after this call.
void WorldMapView::ToggleInput(bool active) {
    if (_cameraOperatorView) {
        if (active) _cameraOperatorView->EnableInput();
        else _cameraOperatorView->DisableInput();
    }
    for (WorldMapIslandView* view : _islands) view->SetInteractable(active);
}

// Null when the layout has no such island; callers must test for it, as an unplaced island is only
// logged.
WorldMapIslandView* WorldMapView::GetWorldMapIsland(IslandId islandId) const {
    for (WorldMapIslandView* view : _islands)
        if (view->Island() == islandId) return view;
    Log::Error(Fmt("WorldMapIsland for island `{0}` could not be found.", EnumNames<IslandId>::Name(islandId)));
    return nullptr;
}

// An unknown island gives a default vector after GetWorldMapIsland has logged the error.
Vector3 WorldMapView::GetWorldMapIslandPosition(IslandId islandId) const {
    WorldMapIslandView* view = GetWorldMapIsland(islandId);
    return view ? view->GetGameObject()->LocalPosition() : Vector3{};
}

void WorldMapView::SetTutorialFocusIsland(IslandId islandId) {
    WorldMapIslandView* view = GetWorldMapIsland(islandId);
    if (!view) return;
    ToggleInput(false);
    view->SetInteractable(true);
    if (_cameraOperatorView)
        _cameraOperatorView->ScrollAndZoom(view->GetGameObject()->LocalPosition().XY(),
                                           WorldMapCameraControl::SoftCenterZoom, std::nullopt, 0.6f);
}

void WorldMapView::OnMapTapped(Vector2 mapPoint) {
    if (!IsVisible()) return;
    // The airship has precedence: while its tap target is enabled, a tap within TapRadius of it
    // never reaches an island beneath.
    if (_airshipView && _airshipView->TapTargetEnabled() &&
        Vector2::Distance(_airshipView->Position().XY(), mapPoint) <= AirshipView::TapRadius) {
        _airshipView->OnClicked();
        return;
    }
    // The first matching area takes the tap even if that island refuses it, so where areas overlap
    // the earlier island in the layout wins.
    for (WorldMapIslandView* view : _islands)
        if (view->ButtonContains(mapPoint)) {
            view->OnIslandClicked();
            return;
        }
}

void WorldMapView::ToggleWorldMap(bool visible) {
    if (_root) _root->SetActive(visible);
    if (!visible) {
        PopScreenViews();
        return;
    }
    IslandsManager* islands = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    const bool visiting = islands && islands->IsVisiting();
    // New islands are revealed only while not visiting, with no newly unlocked island pending and
    // no reveal under way; a second routine would walk the same islands and could switch input
    // back on too early.
    if (_worldMap && _worldMap->NewlyUnlockedIslandId() == IslandId::None && _worldMap->AllowNewIslandsToBecomeVisible() &&
        !visiting && !IsShowingNewIslands())
        _showNewVisibleIslandsRoutine = StartRoutine(ShowNewVisibleIslands());
    ScreenView::SetBottomScreenView(visiting ? VisitingScreenName : ScreenName);
}

// Showing the map sets one of the two names, by whether the player is visiting. Both are removed,
// because visiting may have changed since then.
void WorldMapView::PopScreenViews() {
    ScreenView::RemoveBottomScreenView(ScreenName);
    ScreenView::RemoveBottomScreenView(VisitingScreenName);
}

void WorldMapView::OnVisiblilityChanged(bool visible) {
    ToggleWorldMap(visible);
    if (visible) {
        if (_cameraOperatorView) _cameraOperatorView->ZoomTo(WorldMapCameraControl::SoftCenterZoom, 800.0f, 1.2f);
    } else {
        // A map closed during a tutorial focus would otherwise come back with its input still off.
        ToggleInput(true);
    }
    // Fired last, so that handlers find the scene already switched.
    FireVisibilityChangedEvent(visible);
}

void WorldMapView::OnIslandSelected(IslandId islandId) {
    if (WorldMapIslandView* view = GetWorldMapIsland(islandId)) view->SelectIsland();
}

void WorldMapView::OnIslandChanged(BaseIslandView* islandView) {
    // An island that opened by any route uses up the one automatic return in Update.
    if (islandView) _openedLastIsland = true;
    if (_worldMap) _worldMap->ToggleWorldMap(islandView == nullptr);
}

void WorldMapView::OnIslandLoadingStarted(IslandId islandId) {
    // Without this test, None would be logged as an error by GetWorldMapIsland.
    if (islandId == IslandId::None || !_cameraOperatorView) return;
    if (WorldMapIslandView* view = GetWorldMapIsland(islandId))
        _cameraOperatorView->ScrollAndZoom(view->GetGameObject()->LocalPosition().XY(), 800.0f, std::nullopt, 1.2f);
}

Routine WorldMapView::ShowNewVisibleIslands() {
    // Waits out a running cinematic before input is blocked or the playing event fires.
    co_yield WaitWhile([] { return CinematicShowing(); });
    FireShowNewIslandsAnimationPlayingChangedEvent(true);
    ToggleInput(false);
    for (WorldMapIslandView* view : _islands) {
        if (!_worldMap || !_worldMap->ShouldIslandBeRevealed(view->Island())) continue;
        // Reported before the fade is awaited, so WorldMap already knows of an island whose fade
        // is cut short.
        _worldMap->IslandShown(view->Island());
        view->SetVisible(true);
        // Waiting for each fade reveals the islands one after another; without a cloud controller
        // they appear together in one step.
        if (_cloudController) co_yield _cloudController->FadeCloudsAround(view);
    }
    ToggleInput(true);
    _showNewVisibleIslandsRoutine.reset();
    FireShowNewIslandsAnimationPlayingChangedEvent(false);
}

// The game scene starts on the map with no island loaded: the player goes
// back to the island they were on last, once. Afterwards the map shows
// exactly while no island is loaded.
void WorldMapView::Update() {
    if (_openedLastIsland || !_islandsManagerView) return;
    IslandsManager* islands = _islandsManagerView->GetIslandsManager();
    // Leaves _openedLastIsland unset while loading, so the next Update tries again.
    if (!islands || _islandsManagerView->IsLoading()) return;
    _openedLastIsland = true;
    // The one chance is spent by now, even if an island is open or a visit is running and nothing
    // gets opened.
    if (islands->CurrentIsland() || islands->IsVisiting()) return;
    islands->OpenIsland(islands->LastOpenedIsland());
}

void WorldMapView::OnDestroy() {
    _islandChanged.Reset();
    _islandLoadingStarted.Reset();
    _visibilityChanged.Reset();
    _islandSelected.Reset();
    PopScreenViews();
    // The landing platforms share one airship pointer, which may have been set anew since; it is
    // cleared only while it still points at this map's airship. The comparison reads _worldMap, so
    // WorldMap has to outlive this view.
    if (_worldMap && AirshipPlatformView::Airship() == &_worldMap->Airship()) AirshipPlatformView::SetAirship(nullptr);
    _islandsManagerView = nullptr;
}

}  // namespace Korv
