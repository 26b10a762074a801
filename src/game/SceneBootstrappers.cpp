#include "game/SceneBootstrappers.h"

#include "core/Autosaver.h"
#include "core/Log.h"
#include "core/PerformanceMonitor.h"
#include "core/TimingView.h"
#include "economy/GameStateView.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/GameSceneRequest.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "game/hud/GameHUD.h"
#include "island/IslandsManager.h"
#include "island/IslandView.h"
#include "island/IslandsManagerView.h"
#include "content/localization/LanguageSelectPopup.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioPlaybackEngine.h"
#include "ui/popups/BackButtonHandlerViewGame.h"
#include "ui/popups/BackButtonHandlerViewWelcome.h"
#include "ui/popups/PopupManagerView.h"
#include "ui/popups/PopupViewModel.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/Timing.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/GameState.h"
#include "island/IslandsManager.h"
#include "shop/VIPGameManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/WorldMap.h"

namespace Korv {

namespace {
constexpr const char* NotLoadedThroughLoader = "Scene was not loaded using Scene Loader!";

void SetMusic(MusicScene scene) {
    if (AudioPlaybackEngine::IsAvailable()) AudioPlaybackEngine::Instance()->SetMusicScene(scene);
}
}  // namespace

// ---- first scene -------------------------------------------------------------

// The install-attribution service and the install-referrer reader have no
// desktop counterpart, and a desktop screen does not sleep under a game.
void FirstBootstrapper::Start() { Loader::LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr)); }

// ---- scene loaders -----------------------------------------------------------

void WelcomeSceneLoader::OnStartLoading() {
    if (UI::EventSystem* events = _eventSystem.Get()) events->SetEnabled(false);
}

void GameSceneLoader::Initialize(IslandsManagerView* islandsManagerView) { _islandsManagerView = islandsManagerView; }

void GameSceneLoader::OnStartLoading() {
    // One event system serves the island and the HUD in this scene.
    if (UI::EventSystem* events = _eventSystem.Get()) events->SetEnabled(false);
}

// ---- welcome scene -----------------------------------------------------------

void WelcomeBootstrapper::Start() {
    auto request = std::dynamic_pointer_cast<WelcomeSceneRequest>(Loader::LastSceneRequest());
    if (!request) {
        Log::Error(NotLoadedThroughLoader);
        return;
    }
    _model = request->Model().get();
    if (!_model) return;
    if (AudioManager::IsAvailable()) AudioManager::Instance()->Initialize(&_model->Device().Settings());
    if (_refs.welcomeView) _refs.welcomeView->Initialize(_model, _refs.sceneLoader);
    if (_refs.sessionRestarter) _refs.sessionRestarter->Initialize(_model, _refs.sceneLoader);
    if (_refs.autoSaver) _refs.autoSaver->Initialize();
    if (_refs.backButtonHandler) _refs.backButtonHandler->Initialize(_model, nullptr);
    SetMusic(MusicScene::Welcome);
}

// The restarter is not asked here: a long absence never restarts the title.
void WelcomeBootstrapper::OnApplicationPause(bool paused) {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationPaused(paused);
    if (_model) _model->ApplicationPaused(paused);
}

void WelcomeBootstrapper::OnApplicationQuit() {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationQuit();
    if (_model) _model->ApplicationQuit();
    _model = nullptr;
}

// ---- game scene --------------------------------------------------------------

GameBootstrapper::GameBootstrapper() = default;
GameBootstrapper::~GameBootstrapper() { delete _popupViewModel; }


void GameBootstrapper::Start() {
    auto request = std::dynamic_pointer_cast<GameSceneRequest>(Loader::LastSceneRequest());
    if (!request || !request->Model() || !request->Model()->Game()) {
        Log::Error(NotLoadedThroughLoader);
        return;
    }
    _model = request->Model();
    Game& game = *_model->Game();
    auto log = [this](const char* row) { _log.emplace_back(row); };

    if (AudioManager::IsAvailable()) {
        AudioManager::Instance()->Initialize(&_model->Device().Settings());
        log("AudioManager");
    }
    if (TimingView::IsAvailable()) {
        TimingView::Instance()->Initialize(&game.Timing());
        log("TimingView");
    }
    if (_refs.hudView) {
        _refs.hudView->Initialize(*_model, _refs.islandsManagerView);
        log("HUDView");
    }
    if (_refs.islandsManagerView) {
        GameHUD* hud = _refs.hudView;
        _refs.islandsManagerView->Initialize(
            &game.IslandsManager(), &game.PopupManager(), &game.Timing(), &game.GameRoutineRunner(),
            &game.GameState(), nullptr, &game.VIPGameManager(), &game.CurrenciesTrader(),
            &game.FishingEvent(), [hud](bool visiting) {
                if (hud) hud->SetVisiting(visiting);
            });
        log("IslandsManagerView");
    }
    if (_refs.gameStateView) {
        _refs.gameStateView->Initialize(&game.GameState());
        log("GameStateView");
    }
    if (_refs.popupManagerView) {
        _popupViewModel = new PopupViewModel(nullptr, _refs.islandsManagerView, nullptr,
                                             _refs.hudView ? &_refs.hudView->RegionUpdater() : nullptr, nullptr);
        // The feature popups (building, warehouse, shop) read the session's
        // models from the view model, since they cannot reach the game root.
        _popupViewModel->Provide(&game.BuildingWarehouseManager());
        _popupViewModel->Provide(&game.IslandsManager());
        _popupViewModel->Provide(&game.BuildingsManager());
        _popupViewModel->Provide(&game.GameState());
        _popupViewModel->Provide(&game.Timing());
        _popupViewModel->Provide(&game.Properties());
        _popupViewModel->Provide(&game.CurrencyConversionManager());
        _popupViewModel->Provide(&game.VIPGameManager());
        _popupViewModel->Provide(&game.WorldMap());
        _popupViewModel->Provide(&game.PopupManager());
        _refs.popupManagerView->Initialize(&game.PopupManager(), _model, _popupViewModel);
        log("PopupManagerView");
    }
    if (_refs.gameSceneLoader) {
        _refs.gameSceneLoader->Initialize(_refs.islandsManagerView);
        log("GameSceneLoader");
    }
    if (_refs.sessionRestarter) {
        _refs.sessionRestarter->Initialize(_model, _refs.gameSceneLoader);
        log("SessionRestarter");
    }
    if (_refs.performanceMonitorView) {
        _refs.performanceMonitorView->Initialize(&game.PerformanceMonitor(), _refs.islandsManagerView);
        log("GameScenePerformanceMonitorView");
    }
    if (_refs.popupManagerView) {
        if (auto* languages = _refs.popupManagerView->GetPopup<Translation::LanguageSelectPopup>()) {
            languages->Initialize(_refs.gameSceneLoader);
            log("LanguageSelectPopup");
        }
    }
    if (_refs.backButtonHandler) {
        _refs.backButtonHandler->Initialize(&_model->GameQuitter(), _refs.popupManagerView);
        log("BackButtonHandler");
    }
    if (_refs.autoSaver) {
        _refs.autoSaver->Initialize();
        log("AutoSaver");
    }
    SetMusic(MusicScene::Game);

    // Without a world map to choose from, the game opens on the last island.
    if (!game.IslandsManager().CurrentIsland()) game.IslandsManager().OpenIsland(game.IslandsManager().LastOpenedIsland());
}

void GameBootstrapper::OnApplicationPause(bool paused) {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationPaused(paused);
    if (_model) _model->ApplicationPaused(paused);
    if (_refs.sessionRestarter) _refs.sessionRestarter->ApplicationPause(paused);
}

void GameBootstrapper::OnApplicationQuit() {
    if (_refs.autoSaver) _refs.autoSaver->ApplicationQuit();
    if (_model) _model->ApplicationQuit();
    _model = nullptr;
}

// ---- frame-rate samples ------------------------------------------------------

void GameScenePerformanceMonitorView::Initialize(PerformanceMonitor* performanceMonitor,
                                                 IslandsManagerView* islandsManagerView) {
    _performanceMonitor = performanceMonitor;
    _islandsManagerView = islandsManagerView;
    StartRoutine(SampleRoutine(this));
}

Routine GameScenePerformanceMonitorView::SampleRoutine(GameScenePerformanceMonitorView* self) {
    long previousFrameCount = Time::FrameCount();
    double previousTime = Time::TimeSinceStart();
    bool loading = false;
    double window = 1.0;
    for (;;) {
        co_yield nullptr;
        window -= Time::DeltaTime();
        IslandsManagerView* islands = self->_islandsManagerView.Get();
        loading = loading || Loader::IsLoading() || (islands && islands->IsLoading());
        if (window > 0) continue;
        if (!loading && self->_performanceMonitor)
            self->_performanceMonitor->CreateFrameRateSample(static_cast<int>(Time::FrameCount() - previousFrameCount),
                                                             static_cast<float>(Time::TimeSinceStart() - previousTime));
        previousFrameCount = Time::FrameCount();
        previousTime = Time::TimeSinceStart();
        loading = false;
        window = 1.0;
    }
}

void GameScenePerformanceMonitorView::OnDestroy() {
    if (_performanceMonitor) _performanceMonitor->ClearSamples();
    _performanceMonitor = nullptr;
}

}  // namespace Korv
