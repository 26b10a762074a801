#pragma once
// The components that start each scene: the first scene's, which asks for
// the welcome request; the welcome scene's, which hands the model to the
// title screen; and the game scene's, which hands the session's managers to
// the scene's views in their fixed order. The two later ones also forward
// the application's pause and quit: the autosaver first, then the model.
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "game/SceneLoader.h"
#include "liveops/ILiveOpsSaleActions.h"
#include "privacy/ISocialSignIn.h"

namespace Korv {

class AutoSaver;
class BackButtonHandlerViewGame;
class BackButtonHandlerViewWelcome;
class Game;
class GameHUD;
class GameStateView;
class GameScenePerformanceMonitorView;
class IslandsManagerView;
class Model;
class PopupManagerView;
class PopupViewModel;
class SessionRestarter;
class WelcomeView;
class WorldMapView;
class VIPSequenceManager;
class PresentsEventView;
class RatingRequesterView;
class PurchaseHandler;
class VIPSubscriptionRewarder;
struct VIPPopupRequestMaker;
class CrossPromoPopupSchedulerView;
class TutorialManagerView;
class ServerSyncer;
class GameSceneCloudSaveResolver;
class WelcomeSceneCloudSaveResolver;

class FirstBootstrapper : public Component {
protected:
    void Start() override;
};

// Switches the title screen's input off when the game scene's request starts.
class WelcomeSceneLoader : public SceneLoader {
public:
    void SetEventSystem(UI::EventSystem* eventSystem) { _eventSystem = eventSystem; }

protected:
    void OnStartLoading() override;

private:
    WeakRef<UI::EventSystem> _eventSystem;
};

// Switches the island's and the scene's input off when a request starts.
class GameSceneLoader : public SceneLoader {
public:
    void Initialize(WorldMapView* worldMapView, IslandsManagerView* islandsManagerView);
    void SetEventSystem(UI::EventSystem* eventSystem) { _eventSystem = eventSystem; }

protected:
    void OnStartLoading() override;

private:
    WeakRef<WorldMapView> _worldMapView;
    WeakRef<IslandsManagerView> _islandsManagerView;
    WeakRef<UI::EventSystem> _eventSystem;
};

class WelcomeBootstrapper : public Component {
public:
    struct References {
        SessionRestarter* sessionRestarter = nullptr;
        AutoSaver* autoSaver = nullptr;
        WelcomeView* welcomeView = nullptr;
        WelcomeSceneLoader* sceneLoader = nullptr;
        BackButtonHandlerViewWelcome* backButtonHandler = nullptr;
        WelcomeSceneCloudSaveResolver* cloudSaveResolver = nullptr;
    };
    void Setup(const References& references) { _refs = references; }
    Model* GetModel() const { return _model; }

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    References _refs;
    Model* _model = nullptr;
};

class GameBootstrapper : public Component {
public:
    struct References {
        SessionRestarter* sessionRestarter = nullptr;
        AutoSaver* autoSaver = nullptr;
        GameSceneLoader* gameSceneLoader = nullptr;
        GameScenePerformanceMonitorView* performanceMonitorView = nullptr;
        GameHUD* hudView = nullptr;
        PopupManagerView* popupManagerView = nullptr;
        IslandsManagerView* islandsManagerView = nullptr;
        BackButtonHandlerViewGame* backButtonHandler = nullptr;
        UI::EventSystem* eventSystem = nullptr;
        GameStateView* gameStateView = nullptr;
        WorldMapView* worldMapView = nullptr;
        VIPSequenceManager* vipSequenceManager = nullptr;
        PresentsEventView* presentsEventView = nullptr;
        RatingRequesterView* ratingRequesterView = nullptr;
        PurchaseHandler* purchaseHandler = nullptr;
        CrossPromoPopupSchedulerView* crossPromoPopupSchedulerView = nullptr;
        TutorialManagerView* tutorialManagerView = nullptr;
        ServerSyncer* serverSyncer = nullptr;
        GameSceneCloudSaveResolver* cloudSaveResolver = nullptr;
    };
    void Setup(const References& references) { _refs = references; }
    Model* GetModel() const { return _model; }
    // The views and components initialised, in order (those the scene has).
    const std::vector<std::string>& InitializationLog() const { return _log; }

    GameBootstrapper();
    ~GameBootstrapper() override;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // What the player paid for is saved at the next frame.
    void SaveWhatThePlayerPaidFor(Game& game);

    References _refs;
    Model* _model = nullptr;
    PopupViewModel* _popupViewModel = nullptr;
    // What the sale popups ask of the session, handed to them by the view model.
    std::unique_ptr<ILiveOpsSaleActions> _liveOpsSaleActions;
    std::unique_ptr<VIPSubscriptionRewarder> _vipSubscriptionRewarder;
    std::unique_ptr<ISocialSignIn> _socialSignIn;
    // The collect popup's way to the VIP popup, which lives in the shop above it.
    std::unique_ptr<VIPPopupRequestMaker> _vipPopupRequestMaker;
    std::vector<std::string> _log;
    std::vector<Subscription> _saveSoon;
};

// Feeds one frame-rate sample a second to the session's performance monitor,
// leaving out every second in which a scene or an island was loading.
class GameScenePerformanceMonitorView : public Component {
public:
    void Initialize(class PerformanceMonitor* performanceMonitor, IslandsManagerView* islandsManagerView);

protected:
    void OnDestroy() override;

private:
    static Routine SampleRoutine(GameScenePerformanceMonitorView* self);

    class PerformanceMonitor* _performanceMonitor = nullptr;
    WeakRef<IslandsManagerView> _islandsManagerView;
};

}  // namespace Korv
