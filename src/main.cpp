#include <csignal>
#include <memory>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "backend/FirebaseManager.h"
#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "engine/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "game/IslandScene.h"
#include "platform/UrlOpener.h"
#include "game/Model.h"
#include "platform/NativeBindings.h"
#include "platform/AnalyticsServiceDriver.h"

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;
void OnStopSignal(int) { g_stopRequested = 1; }

// What exists of a play session's start-up, in the order the game's loading
// runs it: the analytics service first, then the model (the save and the
// player's identity), the session with all its managers, and the island
// opened first. The scenes' start-up chain takes this over.
Korv::Routine StartSession(std::unique_ptr<Korv::Model>* model) {
    co_yield Korv::FirebaseManager::Initialize();
    *model = std::make_unique<Korv::Model>();
    (*model)->StartGame();
    Korv::Analytics::SetNotificationsEnabled((*model)->Device().Settings().NotificationsEnabled());
    Korv::Analytics::IslandOpened("Island01");
}
// Until the scenes' bootstrappers exist, this hands the application's pause
// and quit to the model.
class ModelLifecycle final : public Korv::Component {
public:
    std::unique_ptr<Korv::Model>* model = nullptr;
    void OnApplicationPause(bool paused) override {
        if (*model) (*model)->ApplicationPaused(paused);
    }
    void OnApplicationQuit() override {
        if (*model) (*model)->ApplicationQuit();
        model->reset();
    }
};
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = Korv::LaunchOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "harborfell: %s\n%s", error.c_str(), Korv::LaunchOptions::Usage());
        return 2;
    }
    if (options->showHelp) {
        std::fputs(Korv::LaunchOptions::Usage(), stdout);
        return 0;
    }
    if (!options->screenshotPath.empty() &&
        !Korv::LaunchOptions::CheckWritableFile(options->screenshotPath, error)) {
        std::fprintf(stderr, "harborfell: %s\n", error.c_str());
        return 2;
    }
    if (!options->dataDir.empty()) Korv::Paths::SetPersistentDataDir(options->dataDir);

    // Headless runs step a manual clock, one fixed 1/60 s per frame, so a
    // run of N frames always simulates the same time; a counted run goes as
    // fast as it can, an open-ended one keeps the frame rate.
    Korv::EngineOptions engineOptions;
    engineOptions.manualClock = options->headless;
    Korv::Engine engine(engineOptions);
    // Headless, the device clock is virtual too: it starts at the real time
    // and moves with the frames, so stamps and timers follow the simulation.
    Korv::ManualDeviceClock virtualClock(Korv::DeviceClock::System().UtcNow(),
                                         Korv::DeviceClock::System().UptimeSinceBoot());
    std::optional<Korv::ScopedDeviceClock> virtualClockScope;
    if (options->headless) {
        virtualClockScope.emplace(virtualClock);
        engine.AddFrameHook(Korv::FramePhase::EarlyUpdate, [&] {
            virtualClock.Advance(Korv::TimeSpan::FromSeconds(engine.UnscaledDeltaTime()));
        });
    }

    // Ctrl-C and SIGTERM end the game through the normal quit path.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    engine.AddFrameHook(Korv::FramePhase::EarlyUpdate, [] {
        if (g_stopRequested) Korv::Application::Quit();
    });

    // A window, or with --headless an offscreen surface that needs no display.
    Korv::DisplayOptions displayOptions;
    displayOptions.headless = options->headless;
    auto display = Korv::Display::Create(displayOptions);
    if (!display) {
        std::fprintf(stderr, "harborfell: cannot open the display\n");
        return 1;
    }
    display->Attach(engine);
    // Only a player at a window may be sent to the store page.
    Korv::Platform::UrlOpener::SetHeadless(options->headless);
    Korv::NativeBindings::SetInstance(std::make_shared<Korv::DesktopNativeBindings>(options->headless));
    Korv::Input::Attach(engine);
    // Until the game's own scenes land, the first island is shown with a demo town.
    std::unique_ptr<Korv::IslandScene> islandScene = Korv::IslandScene::Build();
    if (!islandScene) return 1;

    // Analytics: flushed every second, on pause and on quit.
    Korv::AnalyticsServiceDriver* analytics = Korv::AnalyticsServiceDriver::Create();
    std::unique_ptr<Korv::Model> model;
    Korv::GameObject* lifecycle = Korv::GameObject::Create("ModelLifecycle");
    lifecycle->DontDestroyOnLoad();
    lifecycle->AddComponent<ModelLifecycle>()->model = &model;
    analytics->StartRoutine(StartSession(&model));

    // --screenshot saves the last frame: the one on which the run ends.
    bool screenshotFailed = false;
    if (!options->screenshotPath.empty()) {
        engine.AddFrameHook(Korv::FramePhase::Render, [&] {
            bool lastFrame = options->frames && engine.FrameCount() >= *options->frames;
            if (lastFrame || engine.QuitRequested())
                screenshotFailed = !display->SaveScreenshot(options->screenshotPath);
        });
    }

    int code = engine.Run(options->frames, options->headless && options->frames.has_value());
    Korv::Input::Detach();
    display->Detach();
    if (screenshotFailed)
        std::fprintf(stderr, "harborfell: the screenshot %s could not be written (the log above says why)\n",
                     options->screenshotPath.c_str());
    return code == 0 && screenshotFailed ? 1 : code;
}
