/*
 * Hands the session's managers to the HUD's widgets and turns taps into popup requests. SetParts
 * has to come before Initialize, which works on the parts it stored, subscribes to the map,
 * island, grid, level icons and level-up, and applies most of their current states by hand. The
 * world map and cinematics hide regions through separate requests, each known by the address it
 * was made with. The visiting HUD is a smaller counterpart whose contents come from the islands
 * manager's visiting data, and ToggleHUD swaps the two.
 */
#include "game/hud/HUDView.h"

#include <algorithm>

#include "game/hud/VisitingHomeButton.h"
#include "social/AvatarView.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/hud/HUDCityProgressBars.h"
#include "game/hud/HUDCurrencyBar.h"
#include "game/hud/HUDLevelView.h"
#include "game/hud/HUDRegionElements.h"
#include "buildings/BuildingView.h"
#include "buildings/BuildingsManager.h"
#include "buildings/WarehousePopup.h"
#include "chests/TreasureChestManager.h"
#include "game/hud/HUDLiveOpsEventButton.h"
#include "game/hud/HUDFeatureButtons.h"
#include "game/hud/HUDFishingEventButton.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "game/hud/HUDQuestButtons.h"
#include "game/hud/HUDLikeButton.h"
#include "game/hud/HUDOfferButtons.h"
#include "game/hud/HUDVIPButton.h"
#include "privacy/SettingsPopup.h"
#include "social/SocialInteractionPopupRequest.h"
#include "chests/KeyDealsPopupRequest.h"
#include "ui/popups/HUDRegion.h"
#include "ui/popups/PopupBuilders.h"
#include "island/BaseIslandView.h"
#include "island/IslandsManager.h"
#include "island/IslandsManagerView.h"
#include "island/IsometricGridView.h"
#include "island/RoadSelectionPopupRequest.h"
#include "worldmap/WorldMap.h"
#include "shop/ShopNewBuildingsCountBadge.h"
#include "shop/ShopPopupRequest.h"
#include "social/IslandsVisitingData.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "ui/popups/HUDRegionUpdater.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

void HUDPopupButton::OnClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    // The click has sounded by now even if nothing opens. The factory runs at each tap, so a
    // request is made only when it is needed, and a null from it opens nothing.
    if (!_popupManager || !_requestFactory) return;
    if (PopupRequestPtr request = _requestFactory()) _popupManager->RequestSinglePopup(request);
}

void HUDShopButton::Initialize(PopupManager* popupManager, BuildingsManager* buildingsManager,
                               TreasureChestManager* treasureChestManager) {
    HUDPopupButton::Initialize(popupManager);
    if (ShopNewBuildingsCountBadge* badge = _newBuildingsCountBadge.Get()) badge->Initialize(buildingsManager);
    // The old listener is removed through the old pointer, so this must come before the pointer is
    // replaced. Otherwise a second Initialize would overwrite the token and leave the first
    // listener attached for good.
    if (_treasureChestManager && _chestToken) _treasureChestManager->ChestOpenableChangedEvent.Remove(_chestToken);
    _treasureChestManager = treasureChestManager;
    _chestToken = treasureChestManager
                      ? treasureChestManager->ChestOpenableChangedEvent.Add([this](TreasureChestType) { UpdateChestBadge(); }, this)
                      : 0;
    // Shows a chest that was openable before the listener was added, and switches the badge off
    // when there is no manager.
    UpdateChestBadge();
}

void HUDShopButton::UpdateChestBadge() {
    // The listener drops the chest type it is given and the manager is asked anew. A change to any
    // type leads here, but only an openable wooden chest lights the badge.
    if (GameObject* badge = _chestBadge.Get())
        badge->SetActive(_treasureChestManager && _treasureChestManager->HasOpenableWoodenChest());
}

void HUDShopButton::OnDestroy() {
    // The listener captures this button, so it has to be gone before the button is.
    if (_treasureChestManager && _chestToken) _treasureChestManager->ChestOpenableChangedEvent.Remove(_chestToken);
    _chestToken = 0;
    _treasureChestManager = nullptr;
    HUDPopupButton::OnDestroy();
}

UI::RectTransform* HUDPopupButton::MaskTransform() const { return GetGameObject()->GetComponent<UI::RectTransform>(); }

void HUDView::SetParts(const Parts& parts) {
    // Parts may be null. Code that calls one tests it first, so a layout without, say, a crane bar
    // simply skips that step.
    _hudRegionUpdater = parts.regionUpdater;
    _levelView = parts.levelView;
    _cashCurrencyBar = parts.cashBar;
    _goldCurrencyBar = parts.goldBar;
    _craneCurrencyBar = parts.craneBar;
    _presentsCurrencyBar = parts.presentsBar;
    _cityProgressBars = parts.cityBars;
    _shopButton = parts.shopButton;
    _warehouseButton = parts.warehouseButton;
    _questButtons = parts.questButtons;
    _mapButton = parts.mapButton;
    _keyDealsButton = parts.keyDealsButton;
    _mapRegion = parts.mapRegion;
    _keyDealsRegion = parts.keyDealsRegion;
    _roadsButtonMaskTransform = parts.roadsButton;
    _magnifyingGlassToggle = parts.magnifyingGlass;
    _upgradesToggle = parts.upgrades;
    _hudCurrencyAnimatorTargetFinder = parts.targetFinder;
    _hudCanvasGroup = parts.canvasGroup;
}

void HUDView::Initialize(GameState* gameState, GameStats* gameStats, PopupManager* popupManager, WorldMap* worldMap,
                         BuildingWarehouseManager* buildingWarehouseManager, BuildingsManager* buildingsManager,
                         IslandsManagerView* islandsManagerView, CraneManager* craneManager,
                         QuestsManager* questsManager, TreasureChestManager* treasureChestManager,
                         ArcadeManager* arcadeManager, FishingEvent* fishingEvent,
                         CraneOfferManager* craneOfferManager, const FeatureFlagProperties* featureFlagProperties,
                         FlyingStartDealManager* flyingStartDealManager, FriendsManager* friendsManager,
                         PresentsEventManager* presentsEventManager, VIPSubscriptionManager* vipSubscriptionManager,
                         VIPGameManager* vipGameManager, OneTimeOfferManager* oneTimeOfferManager,
                         WeeklyChallengesEventManager* weeklyChallengesEventManager,
                         CurrenciesTrader* currenciesTrader, AppleATTManager* appleAttManager,
                         LiveOpsEventQueryManager* liveOpsEventQueryManager,
                         HUDVideoButtonManager* hudVideoButtonManager) {
    // The values are matched by position, so a manager added here must take the same place as it
    // has in Session.
    _session = Session{gameState,          gameStats,          buildingWarehouseManager, buildingsManager,
                       craneManager,       questsManager,      treasureChestManager,     arcadeManager,
                       fishingEvent,       craneOfferManager,  featureFlagProperties,    flyingStartDealManager,
                       friendsManager,     presentsEventManager, vipSubscriptionManager, vipGameManager,
                       oneTimeOfferManager, weeklyChallengesEventManager, currenciesTrader, appleAttManager,
                       liveOpsEventQueryManager, hudVideoButtonManager};
    // Borrowed pointers: the view doesn't own them and only sets them to null in OnDestroy.
    _popupManager = popupManager;
    _worldMap = worldMap;
    _islandsManagerView = islandsManagerView;

    if (HUDWarehouseButton* button = _warehouseButton.Get()) button->Initialize(popupManager, buildingWarehouseManager);
    if (HUDQuestButtons* quests = _questButtons.Get()) quests->Initialize(popupManager, questsManager);
    if (HUDMapButton* map = _mapButton.Get()) map->Initialize(gameStats, worldMap, islandsManagerView, currenciesTrader);
    // The buttons in these loops are not among the parts. They are found by type beneath the HUD's
    // object, so a layout may hold several of a kind or none.
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDLiveOpsEventButton>(true))
        button->Initialize(liveOpsEventQueryManager);
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDMinigamesButton>(true))
        button->Initialize(gameState, popupManager, arcadeManager);
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDLeaderboardButton>(true))
        button->Initialize(friendsManager);
    for (auto* button : GetGameObject()->GetComponentsInChildren<WeeklyChallengesEventButton>(true))
        button->Initialize(popupManager, weeklyChallengesEventManager);
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDPresentsEventButton>(true))
        button->Initialize(presentsEventManager, popupManager, _hudRegionUpdater.Get());
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDFishingEventButton>(true))
        button->Initialize(fishingEvent);
    for (auto* offer : GetGameObject()->GetComponentsInChildren<HUDCraneOffer>(true))
        offer->Initialize(craneOfferManager, popupManager);
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDFlyingStartDealButton>(true))
        button->Initialize(flyingStartDealManager, popupManager);
    // This button gets the region updater because it files a hide request of its own, apart from
    // the two this view makes.
    for (auto* button : GetGameObject()->GetComponentsInChildren<HUDVIPButton>(true))
        button->Initialize(vipSubscriptionManager, vipGameManager, popupManager, featureFlagProperties,
                           liveOpsEventQueryManager, _hudRegionUpdater.Get());
    if (HUDKeyDealsButton* button = _keyDealsButton.Get()) {
        button->Initialize(popupManager);
        button->SetRequestFactory([] { return std::make_shared<KeyDealsPopupRequest>(); });
    }
    // At this point the map button may have no opener yet. It then stays hidden until
    // SetWorldMapOpener repeats the check.
    UpdateUnavailableButtons();
    if (HUDLevelView* level = _levelView.Get())
        level->Initialize(gameState, popupManager, liveOpsEventQueryManager, islandsManagerView, oneTimeOfferManager,
                          appleAttManager);
    if (HUDShopButton* button = _shopButton.Get()) {
        button->Initialize(popupManager, buildingsManager, treasureChestManager);
        button->SetRequestFactory([] { return std::make_shared<ShopPopupRequest>(); });
    }
    if (HUDCurrencyBar* bar = _goldCurrencyBar.Get()) bar->Initialize(gameState, liveOpsEventQueryManager);
    if (HUDCurrencyBar* bar = _cashCurrencyBar.Get()) bar->Initialize(gameState, liveOpsEventQueryManager);
    if (CraneCurrencyBarHUD* bar = _craneCurrencyBar.Get()) bar->Initialize(craneManager);
    if (HUDGameStateCityProgressBars* bars = _cityProgressBars.Get()) bars->Initialize(gameState, featureFlagProperties);
    if (HUDPresentsEventCurrencyBar* bar = _presentsCurrencyBar.Get()) bar->Initialize(gameState, liveOpsEventQueryManager);
    if (HUDCurrencyAnimatorTargetFinder* finder = _hudCurrencyAnimatorTargetFinder.Get()) finder->Initialize();

    // The world map hides most of the HUD while it shows.
    if (worldMap) {
        _worldMapVisibility = worldMap->VisibilityChangedEvent.Subscribe(
            [this](bool visible) { OnWorldMapVisibilityChanged(visible); });
        // A map that is already open announced itself before this listener existed, so the hiding
        // is applied by hand.
        if (worldMap->IsVisible()) OnWorldMapVisibilityChanged(true);
    }
    if (islandsManagerView) {
        _islandChanged = islandsManagerView->IslandChangedEvent.Subscribe([this](BaseIslandView* view) { OnIslandViewChanged(view); });
        // The current view may be null. The handler then only drops the old cinematic listener and
        // waits for the next change.
        OnIslandViewChanged(islandsManagerView->CurrentIslandView());
    }
    // The flag is static and belongs to no single grid, so it may have been set before this HUD
    // existed. That is why the toggle is also set from it by hand right after subscribing.
    _tilesHidden = IsometricGridView::TilesHiddenChangedEvent().Subscribe([this](bool hidden) {
        if (HUDToggleButton* toggle = _magnifyingGlassToggle.Get()) toggle->SetActive(hidden);
    });
    if (HUDToggleButton* toggle = _magnifyingGlassToggle.Get()) toggle->SetActive(IsometricGridView::TilesHidden());
    // Level icons follow the same pattern as hidden tiles: a static flag, a listener for changes
    // and one update by hand.
    _levelIcons = BuildingView::ToggleLevelIconEvent().Subscribe([this](bool active) {
        if (HUDToggleButton* toggle = _upgradesToggle.Get()) toggle->SetActive(active);
    });
    if (HUDToggleButton* toggle = _upgradesToggle.Get()) toggle->SetActive(BuildingView::LevelIconsActive());
    if (HUDLevelView* level = _levelView.Get())
        _levelingUp = level->IsLevelingUpChangedEvent.Subscribe([this](bool levelingUp) {
            // The whole HUD ignores touches during a level-up.
            if (UI::CanvasGroup* group = _hudCanvasGroup.Get()) group->SetInteractable(!levelingUp);
        });
}

void HUDView::SetWorldMapOpener(std::function<void()> open) {
    if (HUDMapButton* button = _mapButton.Get()) button->SetOpenAction(std::move(open));
    // The opener can arrive after Initialize has already hidden the map button, so availability is
    // checked again.
    UpdateUnavailableButtons();
}

// Keeps the map and key-deals buttons hidden until they have something to open. Each change goes
// one way: once a shown flag is set its block is skipped, so the button joins its region a single
// time however often this runs. For example, the first call without an opener leaves _mapShown
// false and the button inactive; after an opener is set the next call activates it and adds it to
// the region, and later calls leave it alone.
void HUDView::UpdateUnavailableButtons() {
    HUDMapButton* map = _mapButton.Get();
    if (map && !_mapShown) {
        _mapShown = map->HasOpenAction();
        map->GetGameObject()->SetActive(_mapShown);
        if (_mapShown)
            if (HUDRegion* region = _mapRegion.Get()) region->AddElement(map);
    }
    HUDKeyDealsButton* deals = _keyDealsButton.Get();
    if (deals && !_keyDealsShown) {
        // Asks whether a builder for the popup is registered, so the button doesn't appear where a
        // tap could open nothing.
        _keyDealsShown = PopupBuilderTable().Has<KeyDealsPopup>();
        deals->GetGameObject()->SetActive(_keyDealsShown);
        if (_keyDealsShown)
            if (HUDRegion* region = _keyDealsRegion.Get()) region->AddElement(deals);
    }
}

void HUDView::OnLeaderboardsClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<SocialInteractionPopupRequest>(std::nullopt));
}

// Both HUDs' settings buttons.
static void OpenSettings(PopupManager* popupManager) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    if (popupManager) popupManager->RequestSinglePopup(std::make_shared<SettingsPopupRequest>());
}

void HUDView::OnSettingsClicked() { OpenSettings(_popupManager); }

void HUDView::SetSettingsButton(UI::RectTransform* button, float mapRight) {
    _settingsButton = button;
    // Remembers where the button stands on the island, because the map handler moves it and later
    // puts it back. Call this while the button is in its island place; called with the map open,
    // it would keep the map position as the one to return to.
    _settingsIslandPosition = button ? button->AnchoredPosition() : Vector2{};
    _settingsMapRight = mapRight;
}

void HUDView::OnWorldMapVisibilityChanged(bool visible) {
    // Only x changes. With an island position of (-40, 30) and a map value of -10, the button goes
    // to (-10, 30) and returns to (-40, 30) when the map closes. This stands before the updater
    // test, so the button moves even when there is no updater.
    if (UI::RectTransform* settings = _settingsButton.Get())
        settings->SetAnchoredPosition(visible ? Vector2{_settingsMapRight, _settingsIslandPosition.y}
                                              : _settingsIslandPosition);
    Korv::HUDRegionUpdater* updater = _hudRegionUpdater.Get();
    if (!updater) return;
    // Hide and show must use the same address to form a pair. Closing the map withdraws only the
    // map's own request, so a cinematic that is still playing keeps its hide under
    // _hideAllRequest.
    if (visible)
        updater->RequestHide(&_hideWorldmapRequest, WorldmapHiddenRegions, false);
    else
        updater->RequestShow(&_hideWorldmapRequest);
}

void HUDView::OnIslandViewChanged(BaseIslandView* view) {
    // The former island's listener goes first, so a cinematic on an island already left can no
    // longer hide or show this HUD.
    _cinematicChanged.Reset();
    // No island view: a hide for a cinematic still counting stays until the
    // next island view is applied.
    _subscribedIsland = view;
    if (!view) return;
    _cinematicChanged = view->CinematicPlayingChangedEvent.Subscribe([this](bool playing) { OnCinematicPlayingChanged(playing); });
    // Applies the new island's state at once. Arriving where no cinematic plays withdraws a hide
    // left over from the island before; arriving in the middle of one hides the HUD without
    // waiting for a change.
    OnCinematicPlayingChanged(view->CinematicPlaying());
}

void HUDView::OnCinematicPlayingChanged(bool playing) {
    Korv::HUDRegionUpdater* updater = _hudRegionUpdater.Get();
    if (!updater) return;
    // The show branch also runs with no hide pending, as on arrival at an island without a
    // cinematic.
    if (playing)
        updater->RequestHide(&_hideAllRequest, HUDRegionType::All, false);
    else
        updater->RequestShow(&_hideAllRequest);
}

// Names the cash tab in the request, where the shop button's own request names none.
void HUDView::OnAddCashClicked() {
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Cash, false));
}

void HUDView::OnAddGoldClicked() {
    if (_popupManager) _popupManager->RequestSinglePopup(std::make_shared<ShopPopupRequest>(ShopMenuTabs::Gold, false));
}

void HUDView::OnMagnifyingGlassClicked() {
    // Flips only the static flag. The toggle's look follows through the listener set in
    // Initialize, so a change made elsewhere shows on the button too.
    IsometricGridView::SetTilesHidden(!IsometricGridView::TilesHidden());
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ToggleClick, false, 1.0f, 0.0f);
}

void HUDView::OnShowUpgradesClicked() {
    // As with the tiles, the button is not touched here; its look comes from the level icon event.
    BuildingView::ToggleLevelIcons(!BuildingView::LevelIconsActive());
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ToggleClick, false, 1.0f, 0.0f);
}

void HUDView::OnRoadsClicked() {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    // The request is built from the islands manager, so the islands view is needed as well as the
    // popup manager. The click sounds in either case.
    if (!_popupManager || !_islandsManagerView) return;
    _popupManager->RequestSinglePopup(std::make_shared<RoadSelectionPopupRequest>(_islandsManagerView->GetIslandsManager()));
}

void HUDView::OnDestroy() {
    _islandChanged.Reset();
    _cinematicChanged.Reset();
    _tilesHidden.Reset();
    _levelIcons.Reset();
    _levelingUp.Reset();
    _worldMap = nullptr;
    _islandsManagerView = nullptr;
    _popupManager = nullptr;
}

// ---- visiting ----

void VisitingHUDView::SetParts(const Parts& parts) {
    _hudRegionUpdater = parts.regionUpdater;
    _levelText = parts.levelText;
    _levelProgressImage = parts.levelProgressImage;
    _nameText = parts.nameText;
    _avatar = parts.avatar;
    _cityProgressBars = parts.cityBars;
    // Two handles for the way home: the object that is shown or hidden, and the component that is
    // activated with it. SetData and Deactivate switch both together, and a change to one should
    // keep the other in step.
    _homeButton = parts.homeButton;
    _home = parts.home;
    _mapButton = parts.mapButton;
    _settingsButton = parts.settingsButton;
}

void VisitingHUDView::Initialize(PopupManager* popupManager, IslandsManagerView* islandsManagerView, WorldMap* worldMap,
                                 const FeatureFlagProperties* featureFlags, const AvatarsAssetBundle* avatars,
                                 std::function<void()> openWorldMap) {
    _popupManager = popupManager;
    _islandsManagerView = islandsManagerView;
    _avatars = avatars;
    // The parameter is moved from here, so the checks below must read the member.
    _openWorldMap = std::move(openWorldMap);
    if (HUDVisitingCityProgressBars* bars = _cityProgressBars.Get()) bars->Initialize(featureFlags);
    if (VisitingHomeButton* home = _home.Get()) home->Initialize();
    // The map button shows only with a way to the map: without one its
    // region never shows it.
    if (GameObject* map = _mapButton.Get()) {
        // An empty function counts as no way to the map, so the same test decides both the
        // button's state and whether its region element is removed.
        map->SetActive(static_cast<bool>(_openWorldMap));
        if (!_openWorldMap)
            if (HUDRegionElement* element = map->GetComponent<HUDRegionElement>()) Component::Destroy(element);
    }
    // On the map its own button goes, as the normal HUD's does.
    _worldMapVisibility = worldMap ? worldMap->VisibilityChangedEvent.Subscribe(
                                         [this](bool visible) { OnWorldMapVisibilityChanged(visible); })
                                   : Subscription();
    // Passes on either state, so a closed map also withdraws a hide that an earlier Initialize may
    // have left behind.
    if (worldMap) OnWorldMapVisibilityChanged(worldMap->IsVisible());
}

void VisitingHUDView::OnWorldMapVisibilityChanged(bool visible) {
    Korv::HUDRegionUpdater* updater = _hudRegionUpdater.Get();
    if (!updater) return;
    // This view makes just one kind of request, so its own address serves as the key. It hides
    // only the map button, where the normal HUD hides a whole set of regions.
    if (visible)
        updater->RequestHide(this, HUDRegionType::MapButton, false);
    else
        updater->RequestShow(this);
}

void VisitingHUDView::OnDestroy() {
    _worldMapVisibility.Reset();
    Component::OnDestroy();
}

void VisitingHUDView::OnWorldMapClicked() {
    if (_openWorldMap) _openWorldMap();
}

void VisitingHUDView::OnSettingsClicked() { OpenSettings(_popupManager); }

// Needs Initialize to have run and the visiting data to be present. A missing view, manager or
// record ends in the logged error before any widget is touched, so the earlier contents stay.
void VisitingHUDView::SetData() {
    IslandsManager* manager = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr;
    const auto data = manager ? manager->IslandsVisitingData() : nullptr;
    if (!data) {
        Log::Error("VisitingHUDView can't set its data because there is no visiting data available.");
        return;
    }
    // The name as the player wrote it; the id when the record has none.
    const std::string& name = data->DisplayName.empty() ? data->UserId() : data->DisplayName;
    // The name is player text and not a translation key, so it is passed as a literal.
    if (KorvText* text = _nameText.Get()) text->SetLocalizedString(Localization::Literal(name));
    if (KorvText* level = _levelText.Get()) level->SetLocalizedString(Localization::Integer(data->Level));
    // The record's progress is held within the image's range: 1.3 fills it completely and -0.2
    // leaves it empty.
    if (UI::Image* progress = _levelProgressImage.Get())
        progress->SetFillAmount(std::clamp(data->LevelProgress, 0.0f, 1.0f));
    if (AvatarView* avatar = _avatar.Get()) avatar->Initialize(data->AvatarIdentifier, data->UserId(), true, _avatars);
    if (HUDVisitingCityProgressBars* bars = _cityProgressBars.Get())
        bars->UpdateValues(data->Happiness, data->Population, data->Housing, data->Employees, data->Jobs);
    if (GameObject* home = _homeButton.Get()) home->SetActive(true);
    if (VisitingHomeButton* home = _home.Get()) home->Activate();
    // Looked up at each call, so the like buttons beneath this HUD follow from one visited player
    // to the next.
    for (HUDLikeButton* like : GetGameObject()->GetComponentsInChildren<HUDLikeButton>(true)) like->SetUser(data->UserId());
}

void VisitingHUDView::Deactivate() {
    // Undoes only the home button's part of SetData. The name, avatar and city figures keep their
    // last values until SetData replaces them.
    if (GameObject* home = _homeButton.Get()) home->SetActive(false);
    if (VisitingHomeButton* home = _home.Get()) home->Deactivate();
}

void VisitingHUDView::OnHomeClicked() {
    // Asks the manager to end the visit and switches no HUD itself; that is left to ToggleHUD.
    if (IslandsManager* manager = _islandsManagerView ? _islandsManagerView->GetIslandsManager() : nullptr)
        manager->StopVisiting();
}

void HUDController::ToggleHUD(bool isVisiting) {
    // With both HUDs present, one is active and the other inactive after this call. The visiting
    // data must be ready before calling with true, because the visiting HUD is filled here.
    // Calling with true again refills it, which serves a move from one visited island straight to
    // another.
    if (HUDView* hud = _hudView.Get()) hud->GetGameObject()->SetActive(!isVisiting);
    if (VisitingHUDView* visiting = _visitingHUDView.Get()) {
        visiting->GetGameObject()->SetActive(isVisiting);
        if (isVisiting)
            visiting->SetData();
        else
            visiting->Deactivate();
    }
}

}  // namespace Korv
