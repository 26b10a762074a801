#include <csignal>
#include <memory>
#include <optional>
#include <cstdio>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "backend/FacebookManager.h"
#include "backend/FirebaseManager.h"
#include "core/DeviceClock.h"
#include "economy/GameStats.h"
#include "core/Paths.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Engine.h"
#include "engine/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "game/IslandScene.h"
#include "platform/UrlOpener.h"
#include "game/User.h"
#include "platform/AnalyticsServiceDriver.h"

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;
void OnStopSignal(int) { g_stopRequested = 1; }

// What exists of a play session's start-up, in the order the game's loading
// runs it: the analytics service first, then the player's user properties,
// the session's statistics (which report the session) and the island opened
// first. The game root takes this over once it is built.
Korv::Routine StartSession(Korv::User user, Korv::FacebookManager* facebook,
                           std::unique_ptr<Korv::GameStats>* stats) {
    co_yield Korv::FirebaseManager::Initialize();
    Korv::Analytics::SetUserKey(user.UserKey());
    Korv::Analytics::SetNotificationsEnabled(true);
    *stats = std::make_unique<Korv::GameStats>(Korv::StorageDictionary(), facebook);
    Korv::Analytics::IslandOpened("Island01");
}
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
    Korv::Input::Attach(engine);
    // Until the game's own scenes land, the first island is shown with a demo town.
    std::unique_ptr<Korv::IslandScene> islandScene = Korv::IslandScene::Build();
    if (!islandScene) return 1;

    // Analytics: flushed every second, on pause and on quit.
    Korv::AnalyticsServiceDriver* analytics = Korv::AnalyticsServiceDriver::Create();
    Korv::FacebookManager facebook;
    std::unique_ptr<Korv::GameStats> stats;
    analytics->StartRoutine(StartSession(Korv::User(), &facebook, &stats));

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
