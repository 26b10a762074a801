/*
 * Runs each scene's start-up and wires the session's objects to its views. Every scene change goes
 * through Loader, and the welcome and game bootstrappers read the last request back in Start to
 * get the model, so they stop early when a scene was opened another way. The game scene's Start
 * then passes raw pointers from the Game to whichever views the scene has, collects the managers
 * for popups in one view model, and subscribes the autosaver to the player's spending and
 * building. Pause and quit calls reach the same references later, and a small routine at the end
 * measures the frame rate while the game scene runs.
 */
#include "game/SceneBootstrappers.h"
#include "game/ServerSyncFigures.h"

#include "analytics/AdNetworkController.h"
#include "analytics/CollectVideoMultipliedRewardPopup.h"
#include "analytics/InstallReferrerGooglePlay.h"
#include "chests/KeyDealsManager.h"
#include "chests/TreasureChestManager.h"
#include "analytics/VideoAds3Manager.h"
#include "shop/VIPPopupRequest.h"
#include "core/services/Autosaver.h"
#include "core/Log.h"
#include "core/performance/PerformanceMonitor.h"
#include "core/services/TimingView.h"
#include "economy/GameStateView.h"
#include "engine/GameObject.h"
#include "engine/ScreenSleep.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/LiveOpsSaleActions.h"
#include "game/SocialSignInActions.h"
#include "game/GameSceneRequest.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "game/hud/HUDLikeButton.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"
#include "game/GameHUD.h"
#include "game/hud/HUDView.h"
#include "game/GameSceneCloudSaveResolver.h"
#include "game/WelcomeSceneCloudSaveResolver.h"
#include "backend/GameSparksAssetBundle.h"
#include "backend/LinkConfirmPopup.h"
#include "backend/ServerSyncer.h"
#include "liveops/LiveOpsEventsManager.h"
#include "minigames/PresentsEventView.h"
#include "privacy/CrossPromoPopupSchedulerView.h"
#include "privacy/RatingRequesterView.h"
#include "quests/tutorials/TutorialViews.h"
#include "shop/IChestIAPNames.h"
#include "shop/PurchaseHandler.h"
#include "shop/ShopManager.h"
#include "shop/VIPSubscriptionRewarder.h"
#include "shop/VIPSequenceManager.h"
#include "worldmap/WorldMapView.h"
#include "island/IslandsManager.h"
#include "island/IslandView.h"
#include "island/IslandsManagerView.h"
#include "minigames/FishingEvent.h"
#include "game/LanguageSelectPopup.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "game/BackButtonHandlerViewGame.h"
#include "game/BackButtonHandlerViewWelcome.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupViewModel.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/services/Timing.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/GameState.h"
#include "island/IslandsManager.h"
#include "shop/types/VIPGameManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"
#include "content/FeatureFlagProperties.h"
#include "island/IslandProperties.h"

namespace Korv {

namespace {
constexpr const char* NotLoadedThroughLoader = "Scene was not loaded using Scene Loader!";

// The playback engine may be absent, in which case the scene simply starts without a music change.
void SetMusic(MusicScene scene) {
    if (AudioPlaybackEngine::IsAvailable()) AudioPlaybackEngine::Instance()->SetMusicScene(scene);
}
}  // namespace

// ---- first scene -------------------------------------------------------------

void FirstBootstrapper::Start() {
    // Both services are started before the load is requested, so they are already initialised when
    // the welcome scene starts.
    AdNetworkController::Initialize();
    InstallReferrerGooglePlay::Initialize();
    ScreenSleep::SetSleepTimeout(SleepTimeout::NeverSleep);
    Loader::LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr));
}

// ---- scene loaders -----------------------------------------------------------

void WelcomeSceneLoader::OnStartLoading() {
    // The event system is held weakly, so one that is already destroyed reads as null and is
    // skipped. With it disabled, a second tap cannot press a button of the scene that is being
    // left.
    if (UI::EventSystem* events = _eventSystem.Get()) events->SetEnabled(false);
}

void GameSceneLoader::Initialize(WorldMapView* worldMapView, IslandsManagerView* islandsManagerView) {
    _worldMapView = worldMapView;
    _islandsManagerView = islandsManagerView;
}

void GameSceneLoader::OnStartLoading() {
    // One event system serves the island and the HUD in this scene.
    if (UI::EventSystem* events = _eventSystem.Get()) events->SetEnabled(false);
}

// ---- welcome scene -----------------------------------------------------------

void WelcomeBootstrapper::Start() {
    // The cast gives null both when there was no request at all and when the last one was for
    // another scene, so a single test covers the two cases.
    auto request = std::dynamic_pointer_cast<WelcomeSceneRequest>(Loader::LastSceneRequest());
    if (!request) {
        Log::Error(NotLoadedThroughLoader);
        return;
    }
    _model = request->Model().get();
    // Without a model nothing below can be wired. The scene's components stay uninitialised, and
    // the pause and quit handlers skip the model because the field is still null.
    if (!_model) return;
    if (AudioManager::IsAvailable()) AudioManager::Instance()->Initialize(&_model->Device().Settings());
    // The title view and the session restarter get the same scene loader, so whichever of them
    // leaves this scene also switches its input off through OnStartLoading.
    if (_refs.welcomeView) _refs.welcomeView->Initialize(_model, _refs.sceneLoader);
    if (_refs.sessionRestarter) _refs.sessionRestarter->Initialize(_model, _refs.sceneLoader);
    if (_refs.autoSaver) _refs.autoSaver->Initialize();
    if (_refs.cloudSaveResolver) _refs.cloudSaveResolver->Initialize(_model);
    if (_refs.backButtonHandler) _refs.backButtonHandler->Initialize(_model, nullptr);
    SetMusic(MusicScene::Welcome);
}

// The restarter is not asked here: a long absence never restarts the title.
void WelcomeBootstrapper::OnApplicationPause(bool paused) {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationPaused(paused);
    if (_model) _model->ApplicationPaused(paused);
}

// The model pointer is cleared at the end, so a pause call that arrives after the quit no longer
// reaches the model.
void WelcomeBootstrapper::OnApplicationQuit() {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationQuit();
    if (_model) _model->ApplicationQuit();
    _model = nullptr;
}

// ---- game scene --------------------------------------------------------------

GameBootstrapper::GameBootstrapper() = default;
// The view model is the one raw pointer this class owns. The destructor's body runs before the
// members are destroyed, so the view model goes first, while the sale actions, the sign-in actions
// and the VIP request maker it points to still exist. When Start stopped early the pointer is null
// and the delete does nothing.
GameBootstrapper::~GameBootstrapper() { delete _popupViewModel; }


// Wires the session in dependency order: HUD and islands, then the world map, the popups,
// purchases, animations, tutorials and finally saving. Each step is skipped when the scene lacks
// that component, so a reduced scene still starts. A view may be handed a pointer to one that is
// initialised further down, such as the purchase handler inside the popup view model, so an
// Initialize should store such a pointer rather than use it at once.
void GameBootstrapper::Start() {
    auto request = std::dynamic_pointer_cast<GameSceneRequest>(Loader::LastSceneRequest());
    // The order of the tests matters: each one dereferences what the test before it found to be
    // there.
    if (!request || !request->Model() || !request->Model()->Game()) {
        Log::Error(NotLoadedThroughLoader);
        return;
    }
    _model = request->Model();
    // A session replaced in play (the cloud's city) outlived the old scene's views; they are gone now.
    _model->DropReplacedGame();
    // Bound after the replaced game is dropped. Most of what follows keeps pointers or references
    // into this object, so they are valid only as long as this session is.
    Game& game = *_model->Game();
    // Each branch below logs its name after its Initialize returns, so the list shows what was
    // really wired and in which order, not what the scene might have had.
    auto log = [this](const char* row) { _log.emplace_back(row); };

    // The HUD parts live in a struct inside the HUD view. Without that view the pointer is null,
    // which is why each use tests the struct first and then the part.
    const HUDScene* hud = _refs.hudView ? &_refs.hudView->Scene() : nullptr;
    IslandsManagerView* islands = _refs.islandsManagerView;
    WorldMapView* worldMap = _refs.worldMapView;
    LiveOpsEventQueryManager* liveOpsQuery = &game.LiveOpsEventsManager().QueryManager();
    const FeatureFlagProperties* featureFlags = game.Properties().Fixed<Slots::FeatureFlagProperties>().get();
    // Neither a canvas scaler nor a camera of its own: the game's canvas
    // is drawn over the screen at its size.
    KorvCanvasScaler* canvasScaler = nullptr;
    Camera* uiCamera = nullptr;

    // Guarded like the other shared services. The settings belong to the device part of the model,
    // not to the game, so they stay the same when a session is replaced.
    if (AudioManager::IsAvailable()) {
        AudioManager::Instance()->Initialize(&_model->Device().Settings());
        log("AudioManager");
    }
    if (TimingView::IsAvailable()) {
        TimingView::Instance()->Initialize(&game.Timing());
        log("TimingView");
    }
    if (hud && hud->hud) {
        GameHUD::InitializeHUDView(*hud->hud, *_model, islands);
        // The opener captures the map pointer itself, not this bootstrapper. With no map in the
        // scene no opener is set at all.
        if (WorldMapView* map = _refs.worldMapView) hud->hud->SetWorldMapOpener([map] { map->OpenWorldMap(); });
        log("HUDView");
    }
    // The controller learns whether the player is visiting before the islands view is initialised
    // with the callback that toggles it, so the first toggle finds it ready.
    if (hud && hud->controller) {
        hud->controller->Initialize(game.IslandsManager().IsVisiting());
        log("HUDController");
    }
    if (islands) {
        // The callback passed below is always a valid function, even with no HUD. It then holds a
        // null controller and does nothing when visiting starts or ends.
        HUDController* controller = hud ? hud->controller : nullptr;
        islands->Initialize(&game.IslandsManager(), &game.PopupManager(), &game.Timing(), &game.GameRoutineRunner(),
                            &game.GameState(), nullptr, &game.VIPGameManager(), &game.CurrenciesTrader(),
                            &game.FishingEvent(), [controller](bool visiting) {
                                if (controller) controller->ToggleHUD(visiting);
                            });
        log("IslandsManagerView");
    }
    if (hud && hud->visitingHud) {
        // Stays empty when there is no world map. Calling an empty std::function throws, so the
        // visiting HUD has to test it before use.
        std::function<void()> openMap;
        if (WorldMapView* map = _refs.worldMapView) openMap = [map] { map->OpenWorldMap(); };
        hud->visitingHud->Initialize(
            &game.PopupManager(), islands, &game.WorldMap(), featureFlags,
            &_model->Forever().GameServer().GameSparksServer().GameSparksAssetBundles().AvatarsAssetBundle(), openMap);
        // The like buttons sit below the visiting HUD in the object tree and are given the like
        // registrar directly, since it is not among the arguments of that HUD's own Initialize.
        for (HUDLikeButton* like : hud->visitingHud->GetGameObject()->GetComponentsInChildren<HUDLikeButton>(true))
            like->Initialize(&game.LikeRegistrar());
        log("VisitingHUDView");
    }
    if (worldMap) {
        worldMap->Initialize(&game.Timing(), &game.PopupManager(), &game.VIPGameManager(), islands, &game.WorldMap(),
                             game.Properties().Fixed<Slots::AllIslandProperties>(), liveOpsQuery, &game.CurrenciesTrader());
        log("WorldMapView");
    }
    if (_refs.vipSequenceManager) {
        _refs.vipSequenceManager->Initialize(&game.InterstitialAdsManager());
        log("VIPSequenceManager");
    }
    if (_refs.gameStateView) {
        _refs.gameStateView->Initialize(&game.GameState());
        log("GameStateView");
    }
    if (_refs.presentsEventView) {
        _refs.presentsEventView->Initialize(&game.PresentsEventManager(),
                                            hud && hud->hud ? hud->hud->PresentsCurrencyBar() : nullptr);
        log("PresentsEventView");
    }
    if (_refs.popupManagerView) {
        // The view model is filled completely before the popup manager view receives it at the end
        // of this block, so a popup that looks up a manager during its setup finds it. A manager
        // needed by a new popup belongs between these two points.
        _popupViewModel = new PopupViewModel(_refs.vipSequenceManager, islands, canvasScaler,
                                             hud && hud->hud ? hud->hud->HUDRegionUpdater() : nullptr,
                                             _refs.purchaseHandler);
        // The feature popups (building, warehouse, shop) read the session's
        // models from the view model, since they cannot reach the game root.
        _popupViewModel->Provide(&game.BuildingWarehouseManager());
        _popupViewModel->Provide(&game.IslandsManager());
        _popupViewModel->Provide(&game.BuildingsManager());
        _popupViewModel->Provide(&game.GameState());
        _popupViewModel->Provide(&game.CraneManager());
        _popupViewModel->Provide(&game.Timing());
        _popupViewModel->Provide(&game.Properties());
        _popupViewModel->Provide(&game.TutorialManager());
        _popupViewModel->Provide(&game.GiftCodeIssuer());
        _popupViewModel->Provide(&game.DailyRewardsManager());
        _popupViewModel->Provide(&game.WeeklyChallengesEventManager());
        _popupViewModel->Provide(&game.CurrencyConversionManager());
        _popupViewModel->Provide(&game.VIPGameManager());
        // The maker wraps the construction of a VIP popup request in a function. Its caller passes
        // only the request to open afterwards and needs no knowledge of the concrete request type.
        _vipPopupRequestMaker = std::make_unique<VIPPopupRequestMaker>(VIPPopupRequestMaker{
            [](PopupRequestPtr openAfter) { return std::make_shared<VIPPopupRequest>(true, true, std::move(openAfter)); }});
        _popupViewModel->Provide(_vipPopupRequestMaker.get());
        // The shop's gold and cash tabs sell its bundles.
        _popupViewModel->Provide(&game.ShopManager());
        // The gold tab sells the thirty days of gold beside the packs.
        _popupViewModel->Provide(&game.TemporaryGoldSubscriptionManager());
        // The shop counts the views of its currency tabs.
        _popupViewModel->Provide(&game.GameStats());
        _popupViewModel->Provide(&game.WorldMap());
        _popupViewModel->Provide(&game.PopupManager());
        _popupViewModel->Provide(&game.PresentsEventManager());
        _popupViewModel->Provide(&game.QuestsManager());
        _popupViewModel->Provide(&game.KeyDealsManager());
        _popupViewModel->Provide(&game.TreasureChestManager());
        // The same manager is offered a second time under its interface. A popup that only needs
        // the product names can ask for that and stay independent of the chest manager's class.
        _popupViewModel->Provide<IChestIAPNames>(&game.TreasureChestManager());
        _popupViewModel->Provide(&_model->Forever().GameServer().VIPSubscriptionManager());
        // The link windows and the sign-in toggle work through it.
        _popupViewModel->Provide(&game.SocialLoginManager());
        // The view model gets a plain pointer to the interface, while the member keeps the object
        // alive. The sale actions further down follow the same pattern.
        _socialSignIn = std::make_unique<SocialSignInActions>(game.SocialLoginManager(), game.PopupManager());
        _popupViewModel->Provide<ISocialSignIn>(_socialSignIn.get());
        _popupViewModel->Provide(&game.VideoAds3Manager());
        _popupViewModel->Provide(&game.BuildingPackProductConsumer());
        // The shop and building popups show a running sale's prices through it.
        _popupViewModel->Provide(&game.LiveOpsEventsManager().QueryManager());
        _popupViewModel->Provide(&game.ArcadeManager());
        // The fishing popup pays its game through the event and holds the island camera still.
        _popupViewModel->Provide(&game.FishingEvent());
        // The crane and offer popups count product views and show the running offers.
        _popupViewModel->Provide(&game.GameStats());
        _popupViewModel->Provide(&game.CraneOfferManager());
        _popupViewModel->Provide(&game.FlyingStartDealManager());
        // The islands view and the purchase handler belong to the scene and can be missing, so
        // they are provided only when present. The managers around them come from the session by
        // reference and need no test.
        if (_refs.islandsManagerView) _popupViewModel->Provide(_refs.islandsManagerView);
        _liveOpsSaleActions = std::make_unique<LiveOpsSaleActions>(game, _refs.purchaseHandler);
        _popupViewModel->Provide<ILiveOpsSaleActions>(_liveOpsSaleActions.get());
        // The chest contents popups buy through the store and ask the offer-decision client.
        _popupViewModel->Provide(&game.GameTuneManager());
        _popupViewModel->Provide(&game.FreeKeysRewarder());
        if (_refs.purchaseHandler) _popupViewModel->Provide(_refs.purchaseHandler);
        // The social popup: friends, the sign-in state and its setting.
        _popupViewModel->Provide(&game.FriendsManager());
        _popupViewModel->Provide(&game.AboutYouData());
        _popupViewModel->Provide(&game.LeaderboardsManager());
        _popupViewModel->Provide(&game.LikeRegistrar());
        _popupViewModel->Provide(&_model->Forever().GameServer().GameSparksServer());
        // The avatar views of every popup show the backend's avatar bundle.
        _popupViewModel->Provide(&_model->Forever().GameServer().GameSparksServer().GameSparksAssetBundles().AvatarsAssetBundle());
        _popupViewModel->Provide(&_model->Device().Settings());
        _refs.popupManagerView->Initialize(&game.PopupManager(), _model, _popupViewModel);
        log("PopupManagerView");
    }
    if (_refs.gameSceneLoader) {
        _refs.gameSceneLoader->Initialize(worldMap, islands);
        log("GameSceneLoader");
    }
    if (_refs.ratingRequesterView) {
        _refs.ratingRequesterView->Initialize(&game.RatingRequester(), &game.PopupManager(), worldMap);
        log("RatingRequesterView");
    }
    if (_refs.sessionRestarter) {
        _refs.sessionRestarter->Initialize(_model, _refs.gameSceneLoader);
        log("SessionRestarter");
    }
    if (_refs.purchaseHandler) {
        // The handler is initialised with the store and the product consumers first, and only then
        // given the payment sheet and the follower below.
        _refs.purchaseHandler->Initialize(&_model->Forever().GameServer().IAPStore(), &game.PopupManager(),
                                          &game.CriticalProcesses(), &game.GameStats(),
                                          &game.GameEventSequenceManager(), &game.ProductConsumers());
        _refs.purchaseHandler->UsePaymentSheet(&_model->Forever().GameServer().StoreBilling());
        // Kept in a member because it goes on following the handler after Start returns; a local
        // object would be gone by then.
        _vipSubscriptionRewarder = std::make_unique<VIPSubscriptionRewarder>(_model->Forever().GameServer().IAPStore(),
                                                                             game.VIPGameManager());
        _vipSubscriptionRewarder->Follow(*_refs.purchaseHandler);
        log("PurchaseHandler");
    }
    if (_refs.performanceMonitorView) {
        _refs.performanceMonitorView->Initialize(&game.PerformanceMonitor(), islands);
        log("GameScenePerformanceMonitorView");
    }
    if (_refs.crossPromoPopupSchedulerView) {
        _refs.crossPromoPopupSchedulerView->Initialize(&game.CrossPromoPopupScheduler(), islands);
        log("CrossPromoPopupSchedulerView");
    }
    // The spawner comes before the two animators, which both take it as their first argument.
    if (hud && hud->spawner) {
        hud->spawner->Initialize(&game.Timing(), islands, uiCamera);
        log("CurrencyAnimationSpawner");
    }
    if (hud && hud->animator) {
        hud->animator->Initialize(hud->spawner, &game.GameState(), &game.CraneManager(),
                                  &game.BuildingWarehouseManager(), &game.WeeklyChallengesEventManager());
        log("CurrencyAnimator");
    }
    if (hud && hud->buildingAnimator) {
        hud->buildingAnimator->Initialize(hud->spawner, islands);
        log("BuildingCurrencyAnimator");
    }
    // Asked for only after the popup manager view was initialised above. These two popups need the
    // scene loader, which the view model does not carry, so they are set up by hand, and either
    // may be absent.
    if (_refs.popupManagerView) {
        if (auto* link = _refs.popupManagerView->GetPopup<LinkConfirmPopup>()) {
            // Confirming reloads the game scene with the same model, so this whole start-up runs
            // again on whatever game the model then holds. The lambda copies both pointers and
            // does not depend on this component.
            link->Initialize([loader = _refs.gameSceneLoader, model = _model] {
                if (loader) loader->LoadScene(std::make_shared<GameSceneRequest>(model));
            });
            log("LinkConfirmPopup");
        }
        if (auto* languages = _refs.popupManagerView->GetPopup<Translation::LanguageSelectPopup>()) {
            languages->Initialize(_refs.gameSceneLoader);
            log("LanguageSelectPopup");
        }
    }
    if (_refs.backButtonHandler) {
        _refs.backButtonHandler->Initialize(&_model->GameQuitter(), _refs.popupManagerView);
        log("BackButtonHandler");
    }
    // Comes late because it is handed the popup view, the map, the islands and the HUD, all of
    // which are initialised by now.
    if (_refs.tutorialManagerView) {
        _refs.tutorialManagerView->Initialize(&game.TutorialManager(), &game.WorldMap(),
                                              &game.CurrencyConversionManager(), &game.PresentsEventManager(),
                                              _refs.popupManagerView, worldMap, islands, hud ? hud->hud : nullptr,
                                              featureFlags, canvasScaler, uiCamera);
        log("TutorialManagerView");
    }
    if (_refs.serverSyncer) {
        // The figures are passed as a function, not as values, so each call reads the state of
        // that moment. The function holds a reference to this game and must not be called once the
        // game is gone.
        _refs.serverSyncer->Initialize(&_model->Forever().GameServer(), &game, [&game, model = _model] {
            return ExtendedSyncFigures(game.GameState(), game.GameStats(), game.IslandsManager(), model->Device());
        });
        log("ServerSyncer");
    }
    if (_refs.autoSaver) {
        _refs.autoSaver->Initialize();
        // Called only inside this branch, which is what lets the handlers use the autosaver
        // without a null test.
        SaveWhatThePlayerPaidFor(game);
        log("AutoSaver");
    }
    // Stands after the other views because SceneCloudSaveResolver::Initialize acts on the last
    // conflict decision at once. A resolver built on it may need the tutorial view and the loader
    // straight away.
    if (_refs.cloudSaveResolver) {
        _refs.cloudSaveResolver->Initialize(_model, _refs.tutorialManagerView, _refs.gameSceneLoader);
        log("GameSceneCloudSaveResolver");
    }
    SetMusic(MusicScene::Game);
}

void GameBootstrapper::SaveWhatThePlayerPaidFor(Game& game) {
    // A kill between two autosaves would otherwise take every purchase,
    // placement and level-up of up to a minute with it.
    AutoSaver* saver = _refs.autoSaver;
    // The list is emptied first, so it holds the subscriptions of one game only. With three
    // islands it ends up with two for the game state and three for each island, eleven in all.
    _saveSoon.clear();
    // The handlers ask for a save at the next frame instead of saving on the spot. The event can
    // fire in the middle of a purchase, when the price is already taken but the building is not
    // yet placed, and a save at that moment would record only half of it.
    _saveSoon.push_back(game.GameState().CurrenciesSpentEvent.Subscribe([saver](CurrenciesPtr) { saver->SaveAtNextFrame(); }));
    _saveSoon.push_back(
        game.GameState().LevelUpEvent.Subscribe([saver](std::int32_t, std::int32_t) { saver->SaveAtNextFrame(); }));
    for (const auto& island : game.IslandsManager().Islands()) {
        _saveSoon.push_back(
            island->BuildingAddedEvent.Subscribe([saver](Building*, IslandId) { saver->SaveAtNextFrame(); }));
        _saveSoon.push_back(island->BuildingMovedEvent.Subscribe(
            [saver](Building*, GridIndex, IslandId) { saver->SaveAtNextFrame(); }));
        _saveSoon.push_back(island->RoadsAppliedEvent.Subscribe([saver](int, int) { saver->SaveAtNextFrame(); }));
    }
}

// The restarter comes last, so the autosaver and the model have both dealt with the pause or
// return before a restart can begin.
void GameBootstrapper::OnApplicationPause(bool paused) {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationPaused(paused);
    if (_model) _model->ApplicationPaused(paused);
    if (_refs.sessionRestarter) _refs.sessionRestarter->ApplicationPause(paused);
}

// The autosaver goes first, while the model is still untouched by its own quit handling. The
// pointer is then cleared, so later calls skip the model.
void GameBootstrapper::OnApplicationQuit() {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationQuit();
    if (_model) _model->ApplicationQuit();
    _model = nullptr;
}

// ---- frame-rate samples ------------------------------------------------------

void GameScenePerformanceMonitorView::Initialize(PerformanceMonitor* performanceMonitor,
                                                 IslandsManagerView* islandsManagerView) {
    // Both fields are set before the routine starts, since it reads them through the self pointer.
    _performanceMonitor = performanceMonitor;
    _islandsManagerView = islandsManagerView;
    StartRoutine(SampleRoutine(this));
}

// Counts down a window of one second and reports the frames and the time that really passed in it.
// With frames of 0.4 seconds the window goes 0.6, 0.2, -0.2, so the third frame closes it and the
// sample is 3 frames in about 1.2 seconds. The overshoot is not carried over: the next window
// starts at a full second again.
Routine GameScenePerformanceMonitorView::SampleRoutine(GameScenePerformanceMonitorView* self) {
    long previousFrameCount = Time::FrameCount();
    double previousTime = Time::TimeSinceStart();
    bool loading = false;
    double window = 1.0;
    for (;;) {
        co_yield nullptr;
        window -= Time::DeltaTime();
        // Read anew after each yield, because the view can be destroyed between two frames and the
        // weak reference then gives null.
        IslandsManagerView* islands = self->_islandsManagerView.Get();
        // Once set, the flag stays set until the window closes, so a single loading frame rejects
        // the whole window.
        loading = loading || Loader::IsLoading() || (islands && islands->IsLoading());
        if (window > 0) continue;
        if (!loading && self->_performanceMonitor)
            self->_performanceMonitor->CreateFrameRateSample(static_cast<int>(Time::FrameCount() - previousFrameCount),
                                                             static_cast<float>(Time::TimeSinceStart() - previousTime));
        // The baselines move on even when the sample was rejected. Otherwise the next sample would
        // include the frames and the time of the loading.
        previousFrameCount = Time::FrameCount();
        previousTime = Time::TimeSinceStart();
        loading = false;
        window = 1.0;
    }
}

// The samples are dropped with the scene, so they do not mix with those of the next one. The null
// pointer also keeps the routine from reporting any more.
void GameScenePerformanceMonitorView::OnDestroy() {
    if (_performanceMonitor) _performanceMonitor->ClearSamples();
    _performanceMonitor = nullptr;
}

}  // namespace Korv
