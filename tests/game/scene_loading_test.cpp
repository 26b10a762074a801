// The scene switch, the start-up steps behind the splash and the session
// restart after a long absence, on a manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "backend/CloudStorage.h"
#include "content/properties/PropertiesParser.h"
#include "game/GameSceneCloudSaveResolver.h"
#include "backend/GameServer.h"
#include "backend/GameSparksServer.h"
#include "game/WelcomeSceneCloudSaveResolver.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeploymentSettings.h"
#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/performance/PerformanceMonitor.h"
#include "game/SceneBootstrappers.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScreenSleep.h"
#include "engine/Time.h"
#include "game/GameSceneRequest.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeSceneRequest.h"
#include "quests/QuestsManager.h"
#include "game/Game.h"
#include "platform/AndroidRuntime.h"
#include "platform/AttributionService.h"
#include "support/engine/EngineTestSupport.h"
#include "support/engine/TrustedClockTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv {
namespace {

// A loader scene's component that records the bar.
class RecordingLoader : public Loader {
public:
    static inline std::vector<float>* progress = nullptr;
    static inline int failuresShown = 0;

protected:
    void OnRequestFailed(const SceneRequestPtr&) override { ++failuresShown; }
    void SetProgress(float p) override {
        if (progress) progress->push_back(p);
    }
};

class SceneLoadingTest : public Testing::EngineTest {
protected:
    SceneLoadingTest() {
        Loader::Reset();
        AntiCheatDateTime::Reset();
        engine->SetSteppedDeviceClock(&clock);
        RecordingLoader::progress = &progress;
        for (const char* loaderScene : {"Loading", "SplashLumivane"})
            engine->Scenes().RegisterScene(loaderScene, [](Scene&) {
                GameObject::Create("Loader")->AddComponent<RecordingLoader>();
            });
        engine->Scenes().RegisterScene("Welcome", [](Scene&) {});
        engine->Scenes().RegisterScene("Game", [this](Scene&) {
            // The old game scene is gone before the new one is built.
            builtWhileOldLoaded.push_back(engine->Scenes().GetSceneByName("Old") != nullptr);
            GameObject::Create("GameRoot");
        });
        engine->Scenes().RegisterScene("Old", [](Scene&) { GameObject::Create("OldRoot"); });
        engine->Scenes().LoadScene("Old");
    }
    ~SceneLoadingTest() override {
        RecordingLoader::progress = nullptr;
        WelcomeSceneRequest::DropLiveModel();
        Loader::Reset();
        AntiCheatDateTime::Reset();
    }

    // Runs frames of dt until the switch has ended; answers the seconds it took.
    double RunSwitch(double dt = 0.1, int maxFrames = 2000) {
        const double start = Time::UnscaledTimeSinceStart();
        for (int i = 0; i < maxFrames && Loader::IsLoading(); ++i) engine->Advance(dt);
        return Time::UnscaledTimeSinceStart() - start;
    }

    Testing::StorageSandbox storage;
    ManualDeviceClock clock;
    ScopedDeviceClock scopedClock{clock};
    std::vector<float> progress;
    std::vector<bool> builtWhileOldLoaded;
};

// A request whose work reports half its progress for a frame, then ends.
class HalfwayRequest : public SceneRequest {
public:
    std::string SceneName() const override { return "Game"; }
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override { return Work(this); }

private:
    static Routine Work(HalfwayRequest* self) {
        self->SetProgress(0.5f);
        co_yield nullptr;
        co_yield nullptr;
        self->SetHasCompleted(true);
    }
};

TEST_F(SceneLoadingTest, TheBarFillsThroughTheWorkThenTheLoadAndTheOldSceneGoesFirst) {
    Loader::LoadScene(std::make_shared<HalfwayRequest>());
    EXPECT_TRUE(Loader::IsLoading());
    RunSwitch();
    EXPECT_FALSE(Loader::IsLoading());
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.front(), 0);
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.2f), progress.end()) << "0.4 x the work's 0.5";
    EXPECT_FLOAT_EQ(progress.back(), 1);
    for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_EQ(builtWhileOldLoaded, std::vector<bool>{false});
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Game");
    Frames(1);
    EXPECT_EQ(engine->Scenes().GetSceneByName("Loading"), nullptr) << "the loader scene removes itself";

    // A reload of the game scene from itself replaces it.
    Loader::LoadScene(std::make_shared<HalfwayRequest>());
    RunSwitch();
    Frames(1);
    EXPECT_EQ(engine->Scenes().LoadedScenes().size(), 1u);
    EXPECT_EQ(engine->Scenes().LoadedScenes().front()->Name(), "Game");
}

TEST_F(SceneLoadingTest, ASecondRequestDuringASwitchIsRefusedAndASceneLoaderWaitsItsTurn) {
    LogCapture log;
    auto first = std::make_shared<HalfwayRequest>();
    Loader::LoadScene(first);
    Loader::LoadScene(std::make_shared<GameSceneRequest>(nullptr));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested scene 'Game' while 'Game' is being loaded."));
    EXPECT_EQ(Loader::LastSceneRequest(), first);

    // A scene's loader holds its request until the switch is over; it takes one.
    auto* sceneLoader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
    sceneLoader->GetGameObject()->DontDestroyOnLoad();
    auto second = std::make_shared<HalfwayRequest>();
    sceneLoader->LoadScene(second);
    sceneLoader->LoadScene(std::make_shared<HalfwayRequest>());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Requested scene \"Game\" while already waiting to load \"Game\"."));
    Frames(2);
    EXPECT_EQ(Loader::LastSceneRequest(), first);
    RunSwitch();
    Frames(1);
    EXPECT_EQ(Loader::LastSceneRequest(), second);
    RunSwitch();
    EXPECT_TRUE(second->HasCompleted());
}

// ---- the start-up steps ----------------------------------------------------------

// Each step's service answers at once, never, or throws.
enum class Answer { AtOnce, Never, Throws };

Routine Respond(Answer answer) {
    if (answer == Answer::Throws) throw std::runtime_error("service fault");
    while (answer == Answer::Never) co_yield nullptr;
}

class FakeServices : public StartupServices {
public:
    explicit FakeServices(Answer answer) : answer(answer) {}
    Routine InitializeServices() override { return Respond(answer); }
    std::shared_ptr<Model> BuildModel() override {
        ++modelsBuilt;
        if (failModel) throw std::runtime_error("wrong-typed entry");
        return std::make_shared<Model>(Model::Roots{}, std::vector<IslandSetupPtr>{});
    }
    Routine SyncWebService(Model&) override { return Respond(answer); }
    Routine FetchRemoteConfiguration() override { return Respond(answer); }
    Routine SignIn(Model&) override { return Respond(answer); }
    Routine PullCloudSave(Model&) override { return Respond(answer); }
    void StartGame(Model&) override {
        ++gamesStarted;
        if (startFault) startFault();
    }
    Routine StartSocialNetwork(Model&) override { return Respond(answer); }

    Answer answer;
    bool failModel = false;
    std::function<void()> startFault;
    int modelsBuilt = 0;
    int gamesStarted = 0;
};

TEST_F(SceneLoadingTest, EveryStepEndsOnItsAnswerOrAtItsLimitWithTheBarAtItsShare) {
    // The trusted clock's time host: none set, a loopback port with nothing
    // listening (refused), or a host that takes the request and never answers.
    enum class TimeHost { None, Refused, Silent };
    struct Case {
        Answer answer;
        TimeHost timeHost;
        // Seconds each of steps 0-6 lasts.
        std::vector<double> seconds;
    };
    const Case cases[] = {
        {Answer::AtOnce, TimeHost::None, {0, 0, 0, 0, 0, 0, 0}},
        {Answer::AtOnce, TimeHost::Refused, {0, 0, 0, 0, 0, 0, 0}},  // a refused time request ends its wait
        {Answer::AtOnce, TimeHost::Silent, {0, 0, 0, 0, 0, 0, 2}},   // only a silent one costs the 2 s
        // The silent time request reaches its own 10 s time-out during the
        // earlier steps: the trusted-time wait then has nothing left to wait for.
        {Answer::Never, TimeHost::Silent, {5, 5, 5, 10, 10, 3, 0}},
        {Answer::Throws, TimeHost::Refused, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + static_cast<int>(c.timeHost));
        Loader::Reset();
        AntiCheatDateTime::Reset();
        progress.clear();
        Testing::TimeServer timeServer;
        timeServer.SetMode(Testing::TimeServer::Mode::Silent);
        const std::string timeUrl = timeServer.BaseUrl();
        if (c.timeHost == TimeHost::Refused) timeServer.Stop();
        DeploymentSettings::Override({{AntiCheatDateTime::HostSetting, c.timeHost == TimeHost::None ? "" : timeUrl},
                                      {AntiCheatDateTime::AllowInsecureSetting, "true"}});
        // Answers land on the frame after their request, as in a headless run;
        // a request still open after half a second of wall time is silent.
        engine->Web().SetSettle(0.5);
        auto services = std::make_shared<FakeServices>(c.answer);
        auto request = std::make_shared<WelcomeSceneRequest>(nullptr, services);
        Loader::LoadScene(request);
        std::vector<double> stepStart(8, -1);
        std::vector<float> barInStep(8, -1);
        const double t0 = Time::UnscaledTimeSinceStart();
        double completedAt = -1;
        for (int i = 0; i < 3000 && Loader::IsLoading(); ++i) {
            engine->Advance(0.1);
            const double now = Time::UnscaledTimeSinceStart() - t0;
            if (request->HasCompleted()) {
                if (completedAt < 0) completedAt = now;
                continue;
            }
            if (request->Host() == nullptr) continue;  // the steps have not begun
            const int step = request->CompletedProcesses();
            if (stepStart[step] < 0) stepStart[step] = now;
            if (!progress.empty()) barInStep[step] = progress.back();
        }
        ASSERT_TRUE(request->HasCompleted());
        EXPECT_EQ(services->gamesStarted, 1);
        ASSERT_NE(request->Model(), nullptr);
        stepStart[7] = completedAt;
        // A step that ends at once may share its frame with the next one.
        for (int step = 6; step >= 0; --step)
            if (stepStart[step] < 0) stepStart[step] = stepStart[step + 1];
        for (int step = 0; step < 7; ++step) {
            SCOPED_TRACE(step);
            // Each step costs at most a frame or two beyond its wait.
            const double lasted = stepStart[step + 1] - stepStart[step];
            EXPECT_GE(lasted, c.seconds[step] - 0.05);
            EXPECT_LE(lasted, c.seconds[step] + 0.25);
            if (c.seconds[step] > 0) {
                EXPECT_NEAR(barInStep[step], step / 7.0f * 0.4f, 1e-4);
            }
        }
        AntiCheatDateTime::Reset();
        engine->Web().SetSettle(0);
        DeploymentSettings::Reload();
    }
}

// A step the game cannot start without (the model, the session on the
// balancing file) stops the start-up with its step, file and error instead
// of a title whose play does nothing; a retry runs the steps again.
TEST_F(SceneLoadingTest, AStepTheGameCannotStartWithoutStopsWithItsCauseAndARetryRunsTheStepsAgain) {
    struct Case {
        const char* name;
        bool failModel;
        std::function<void()> startFault;
        int step;
        const char* file;  // the end of the file named
        const char* cause;
    };
    const Case cases[] = {
        {"a save that cannot be read", true, nullptr, 1, "Storage", "wrong-typed entry"},
        {"a duplicate balancing key", false, [] { throw DuplicatePropertyKeyError("island01.type"); }, 5,
         "korv5.objects.properties", "island01.type"},
        {"a balancing file without islands", false,
         [] { throw StartupError("korv5.objects.properties", "it lists no island"); }, 5,
         "korv5.objects.properties", "it lists no island"},
        {"a model that cannot be built", false, [] { throw std::runtime_error("Found String at _storage[Level]"); },
         5, "Storage", "Found String"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loader::Reset();
        RecordingLoader::failuresShown = 0;
        LogCapture log;
        int reported = 0;
        Subscription failed = WelcomeSceneRequest::FailedEvent().Subscribe([&](const StartupFailure&) { ++reported; });
        auto services = std::make_shared<FakeServices>(Answer::AtOnce);
        services->failModel = c.failModel;
        services->startFault = c.startFault;
        auto request = std::make_shared<WelcomeSceneRequest>(nullptr, services);
        Loader::LoadScene(request);
        for (int i = 0; i < 200; ++i) engine->Advance(0.1);
        EXPECT_TRUE(Loader::IsLoading()) << "the splash stays with the message";
        EXPECT_FALSE(request->HasCompleted());
        ASSERT_TRUE(request->HasFailed());
        EXPECT_EQ(request->Failure()->step, c.step);
        EXPECT_TRUE(request->Failure()->file.ends_with(c.file)) << request->Failure()->file;
        EXPECT_NE(request->Failure()->cause.find(c.cause), std::string::npos) << request->Failure()->cause;
        EXPECT_EQ(request->Model(), nullptr) << "the broken session is let go";
        EXPECT_EQ(RecordingLoader::failuresShown, 1);
        EXPECT_EQ(reported, 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Welcome] The game cannot start: step"));
        EXPECT_EQ(engine->Scenes().GetSceneByName("Welcome"), nullptr);

        // Mended (the file put back), the player retries: the title comes.
        services->failModel = false;
        services->startFault = nullptr;
        request->RequestRetry();
        RunSwitch();
        EXPECT_TRUE(request->HasCompleted());
        EXPECT_FALSE(request->HasFailed());
        EXPECT_NE(request->Model(), nullptr);
        EXPECT_NE(engine->Scenes().GetSceneByName("Welcome"), nullptr);
        EXPECT_EQ(reported, 1);
        engine->Scenes().UnloadSceneAsync("Welcome");
        engine->Advance(0.1);
    }
}

TEST_F(SceneLoadingTest, ARestartLetsTheOldModelGoBeforeTheNewOneIsBuilt) {
    // Watches, when the new model is built, whether the old one is gone.
    struct Watching : FakeServices {
        using FakeServices::FakeServices;
        std::weak_ptr<Model> old;
        bool oldGoneFirst = false;
        std::shared_ptr<Model> BuildModel() override {
            oldGoneFirst = old.expired();
            return FakeServices::BuildModel();
        }
    };
    auto services = std::make_shared<Watching>(Answer::AtOnce);
    auto old = std::make_shared<Model>(Model::Roots{}, std::vector<IslandSetupPtr>{});
    old->StartGame();
    services->old = old;
    auto request = std::make_shared<WelcomeSceneRequest>(std::move(old), services);
    Loader::LoadScene(request);
    RunSwitch();
    EXPECT_TRUE(services->oldGoneFirst);
    EXPECT_NE(request->Model(), nullptr);
    EXPECT_EQ(WelcomeSceneRequest::LiveModel(), request->Model());
}

// ---- the session restart ------------------------------------------------------------

TEST_F(SceneLoadingTest, OnlyAnAbsenceOfMoreThanFourHoursWithoutACriticalProcessRestarts) {
    struct Case {
        double away;
        bool critical;
        bool restarts;
    };
    const Case cases[] = {{14400, false, false}, {14401, false, true}, {14401, true, false}, {60, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Model model(Model::Roots{}, {});
        model.StartGame();
        int critical = 0;
        if (c.critical) model.Game()->CriticalProcesses().RegisterCriticalProcess(&critical);
        SceneLoader sceneLoader;
        SessionRestarter* restarter = GameObject::Create("Restarter")->AddComponent<SessionRestarter>();
        restarter->Initialize(&model, &sceneLoader);
        std::vector<double> returned;
        auto s = restarter->ReturnedFromBackgroundEvent.Subscribe([&](double seconds) { returned.push_back(seconds); });
        const int saves = storage.Saves();

        // Away as the game is: paused, the device's time passing, resumed.
        AntiCheatDateTime::UtcNow();
        engine->SetPaused(true);
        EXPECT_FALSE(restarter->ApplicationPause(true));
        engine->AdvanceRealTime(c.away);
        engine->SetPaused(false);
        EXPECT_EQ(restarter->ApplicationPause(false), c.restarts);
        EXPECT_EQ(sceneLoader.IsLoadWaiting(), c.restarts);
        EXPECT_EQ(storage.Saves(), saves + (c.restarts ? 1 : 0));
        if (c.restarts) {
            EXPECT_NE(std::dynamic_pointer_cast<WelcomeSceneRequest>(sceneLoader.PendingRequest()), nullptr);
            EXPECT_TRUE(returned.empty());
        } else {
            ASSERT_EQ(returned.size(), 1u);
            EXPECT_NEAR(returned[0], c.away, 1e-3);
        }
        // A resume with no pause before it does nothing.
        EXPECT_FALSE(restarter->ApplicationPause(false));
        EXPECT_EQ(returned.size(), c.restarts ? 0u : 1u);
        if (c.critical) model.Game()->CriticalProcesses().UnregisterCriticalProcess(&critical);
        GameObject::Destroy(restarter->GetGameObject());
        Frames(1);
    }
}

// The old session runs frames until the new one replaces it: the day it
// would lapse there is the new session's to lapse, from the save.
TEST_F(SceneLoadingTest, ARestartAcrossMidnightLeavesTheNewDayToTheNewSession) {
    Model model(Model::Roots{}, {});
    model.StartGame();
    SceneLoader sceneLoader;
    SessionRestarter* restarter = GameObject::Create("Restarter")->AddComponent<SessionRestarter>();
    restarter->Initialize(&model, &sceneLoader);
    QuestsManager& quests = model.Game()->QuestsManager();
    ASSERT_TRUE(quests.EndTimestampUTC().has_value());
    const DateTime end = *quests.EndTimestampUTC();

    AntiCheatDateTime::UtcNow();
    engine->SetPaused(true);
    restarter->ApplicationPause(true);
    engine->AdvanceRealTime(30 * 3600.0);
    engine->SetPaused(false);
    ASSERT_TRUE(restarter->ApplicationPause(false));
    Frames(3);
    EXPECT_EQ(quests.EndTimestampUTC(), end);
    GameObject::Destroy(restarter->GetGameObject());
    Frames(1);
}

// A switch whose work never ends, so the loader stays up.
class EndlessRequest : public SceneRequest {
public:
    std::string SceneName() const override { return "Game"; }
    float LoadingWeight() const override { return 0.4f; }
    Routine LoadDuringSceneSwitch() override { return Forever(); }

private:
    static Routine Forever() {
        for (;;) co_yield nullptr;
    }
};

TEST_F(SceneLoadingTest, ASecondDuringWhichASceneWasLoadingSendsNoFrameRateSample) {
    Model model(Model::Roots{}, {});
    model.StartGame();
    PerformanceMonitor& monitor = model.Game()->PerformanceMonitor();
    auto* view = GameObject::Create("Sampler")->AddComponent<GameScenePerformanceMonitorView>();
    view->GetGameObject()->DontDestroyOnLoad();
    view->Initialize(&monitor, nullptr);
    Frames(61);
    EXPECT_EQ(monitor.SampleCount(), 1u);
    Loader::LoadScene(std::make_shared<EndlessRequest>());
    Frames(60);
    EXPECT_EQ(monitor.SampleCount(), 1u) << "the loading second is left out";
    Loader::Reset();
    // The second the switch ended in still counts as loading; the next is clean.
    Frames(125);
    EXPECT_EQ(monitor.SampleCount(), 2u);
    GameObject::Destroy(view->GetGameObject());
    Frames(1);
    EXPECT_EQ(monitor.SampleCount(), 0u) << "a destroyed view clears the monitor";
}

// ---- the first scene ------------------------------------------------------------------

TEST_F(SceneLoadingTest, TheFirstSceneStartsAttributionThenTheReferrerThenAsksForTheWelcomeScene) {
    // The referrer's plugin notes what had happened when it was called.
    struct Plugin : Platform::IAndroidRuntime {
        struct Handle : Platform::IJavaClass {
            Plugin* plugin;
            explicit Handle(Plugin* p) : plugin(p) {}
            Platform::JavaValue CallStatic(const std::string& method) override {
                EXPECT_EQ(method, "initialize");
                ++plugin->calls;
                plugin->attributionFirst = Platform::AttributionService::IsStarted();
                plugin->switchBefore = Loader::IsLoading();
                return {};
            }
        };
        std::unique_ptr<Platform::IJavaClass> OpenClass(const std::string&) override {
            return std::make_unique<Handle>(this);
        }
        bool attributionFirst = false, switchBefore = true;
        int calls = 0;
    };
    auto plugin = std::make_shared<Plugin>();
    Platform::AndroidRuntime::SetInstance(plugin);
    EXPECT_EQ(ScreenSleep::Timeout(), SleepTimeout::SystemSetting);
    GameObject::Create("FirstBootstrapper")->AddComponent<FirstBootstrapper>();
    Frames(1);
    EXPECT_EQ(plugin->calls, 1);
    EXPECT_TRUE(plugin->attributionFirst);
    EXPECT_FALSE(plugin->switchBefore);
    EXPECT_EQ(Platform::AttributionService::Config().environment, "production");
    EXPECT_EQ(ScreenSleep::Timeout(), SleepTimeout::NeverSleep);
    auto welcome = std::dynamic_pointer_cast<WelcomeSceneRequest>(Loader::LastSceneRequest());
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->Model(), nullptr);
    RunSwitch();
    Platform::AndroidRuntime::SetInstance(nullptr);
}

// ---- the cloud-save decisions -------------------------------------------------------

// Both scenes' resolvers with the stand-in cloud storage, which has no cloud
// save to load: only "none" and "keep the local save" are carried out (and
// saved); every other decision stays pending for the player or a later pull.
TEST_F(SceneLoadingTest, EachSceneConfirmsNoConflictOrTheLocalSaveAndLeavesTheRestPending) {
    using Solution = ConflictResolver::ConflictSolution;
    struct Case {
        Solution result;
        bool saves;
    };
    const Case cases[] = {{Solution::None, true},          {Solution::PickLocal, true},
                          {Solution::PickCloud, false},    {Solution::AskPlayer, false},
                          {Solution::InvalidGameVersion, false}, {Solution::SwitchedUser, false},
                          {Solution::Unknown, false}};
    for (bool gameScene : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(gameScene ? "game: " : "welcome: ") +
                         std::string(EnumNames<Solution>::Name(c.result)));
            Model model(Model::Roots{}, {});
            model.StartGame();
            const Game* session = model.Game();
            CloudStorage& cloud = model.Forever().GameServer().GameSparksServer().CloudStorage();
            SceneLoader* sceneLoader = GameObject::Create("SceneLoader")->AddComponent<SceneLoader>();
            auto start = [&](GameObject* host) -> SceneCloudSaveResolver* {
                if (!gameScene) {
                    auto* resolver = host->AddComponent<WelcomeSceneCloudSaveResolver>();
                    resolver->Initialize(&model);
                    return resolver;
                }
                auto* resolver = host->AddComponent<GameSceneCloudSaveResolver>();
                resolver->Initialize(&model, nullptr, sceneLoader);
                return resolver;
            };
            LogCapture log;

            // The decision before the scene starts is carried out at its start...
            cloud.CompleteResolution(c.result);
            int saves = storage.Saves();
            SceneCloudSaveResolver* resolver = start(GameObject::Create("Resolver"));
            EXPECT_EQ(storage.Saves(), saves + (c.saves ? 1 : 0));
            EXPECT_EQ(cloud.LastResolutionResult(), c.saves ? Solution::None : c.result);
            EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("[SceneCloudSaveResolver] OnConflictResolutionComplete: ") +
                                                         std::string(EnumNames<Solution>::Name(c.result))));
            // ...and a later one when it comes.
            saves = storage.Saves();
            cloud.CompleteResolution(c.result);
            EXPECT_EQ(storage.Saves(), saves + (c.saves ? 1 : 0));
            EXPECT_EQ(model.Game(), session) << "no cloud save was loaded, so the session stays";
            EXPECT_FALSE(sceneLoader->IsLoadWaiting()) << "nothing to reload the scene for";
            EXPECT_EQ(log.Count(LogLevel::Error), 0u);

            // A destroyed resolver follows no more decisions.
            GameObject::Destroy(resolver->GetGameObject());
            Frames(1);
            saves = storage.Saves();
            cloud.CompleteResolution(Solution::PickLocal);
            EXPECT_EQ(storage.Saves(), saves);
            GameObject::Destroy(sceneLoader->GetGameObject());
            Frames(1);
        }
    }
}

TEST_F(SceneLoadingTest, ADecisionOutsideTheListIsLoggedAndIgnored) {
    Model model(Model::Roots{}, {});
    model.StartGame();
    CloudStorage& cloud = model.Forever().GameServer().GameSparksServer().CloudStorage();
    auto* resolver = GameObject::Create("Resolver")->AddComponent<WelcomeSceneCloudSaveResolver>();
    resolver->Initialize(&model);
    LogCapture log;
    const int saves = storage.Saves();
    cloud.CompleteResolution(static_cast<ConflictResolver::ConflictSolution>(7));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Conflict solution `7` isn't handled"));
    EXPECT_EQ(storage.Saves(), saves);
}

}  // namespace
}  // namespace Korv
