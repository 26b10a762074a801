// The scene switch, the start-up steps behind the splash and the session
// restart after a long absence, on a manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "core/Log.h"
#include "core/PerformanceMonitor.h"
#include "game/SceneBootstrappers.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/GameSceneRequest.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "game/SessionRestarter.h"
#include "game/WelcomeSceneRequest.h"
#include "support/engine/EngineTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv {
namespace {

// A loader scene's component that records the bar.
class RecordingLoader : public Loader {
public:
    static inline std::vector<float>* progress = nullptr;

protected:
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
    void StartGame(Model&) override { ++gamesStarted; }
    Routine StartSocialNetwork(Model&) override { return Respond(answer); }

    Answer answer;
    bool failModel = false;
    int modelsBuilt = 0;
    int gamesStarted = 0;
};

TEST_F(SceneLoadingTest, EveryStepEndsOnItsAnswerOrAtItsLimitWithTheBarAtItsShare) {
    struct Case {
        Answer answer;
        // Seconds each of steps 0-6 lasts.
        std::vector<double> seconds;
    };
    const Case cases[] = {
        {Answer::AtOnce, {0, 0, 0, 0, 0, 0, 2}},  // the trusted clock still waits its 2 s for a server time
        {Answer::Never, {5, 5, 5, 10, 10, 3, 2}},
        {Answer::Throws, {0, 0, 0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        Loader::Reset();
        progress.clear();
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
    }
}

TEST_F(SceneLoadingTest, AModelThatCannotBeBuiltEndsItsStepOnlyAndTheTitleStillComes) {
    LogCapture log;
    auto services = std::make_shared<FakeServices>(Answer::AtOnce);
    services->failModel = true;
    auto request = std::make_shared<WelcomeSceneRequest>(nullptr, services);
    Loader::LoadScene(request);
    RunSwitch();
    EXPECT_TRUE(request->HasCompleted());
    EXPECT_EQ(request->Model(), nullptr);
    EXPECT_EQ(services->gamesStarted, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "wrong-typed entry"));
    EXPECT_NE(engine->Scenes().GetSceneByName("Welcome"), nullptr);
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

}  // namespace
}  // namespace Korv
