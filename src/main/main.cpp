#include <csignal>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LaunchOptions.h"
#include "platform/DeepLinkReceiver.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScenes.h"
#include "game/VirtualClock.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "platform/AnalyticsServiceDriver.h"
#include "platform/NativeBindings.h"
#include "platform/RemoteConfigService.h"
#include "platform/UrlOpener.h"
#include "ui/KorvButton.h"
#include "ui/audio/AudioPlaybackEngine.h"

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;
// Wall seconds a headless frame waits for the answers to its requests; a
// host that takes longer counts as silent.
constexpr double HeadlessAnswerWaitSeconds = 5.0;
void OnStopSignal(int) { g_stopRequested = 1; }

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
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
    if (options->seed) Korv::Random::SetSeed(*options->seed);

    // Headless runs step a manual clock by a fixed step per frame, so a run
    // of N frames always plays the same time; a window runs on the real clock.
    const double stepSeconds =
        static_cast<double>(options->stepMs.value_or(Korv::LaunchOptions::DefaultStepMs)) / 1000.0;
    Korv::InputScriptSettings scriptSettings;
    scriptSettings.stepSeconds = options->headless ? stepSeconds : 1.0 / 60.0;
    // The script is read whole before anything starts, so a typing slip ends
    // the run at once with its line.
    std::shared_ptr<Korv::InputScript> script;
    if (!options->inputScriptPath.empty()) {
        auto text = ReadFile(options->inputScriptPath);
        if (!text) {
            std::fprintf(stderr, "harborfell: cannot read the input script %s\n", options->inputScriptPath.c_str());
            return 2;
        }
        auto parsed = Korv::InputScript::Parse(*text, options->inputScriptPath, scriptSettings, error);
        if (!parsed) {
            std::fprintf(stderr, "harborfell: %s\n", error.c_str());
            return 2;
        }
        script = std::make_shared<Korv::InputScript>(std::move(*parsed));
    }

    Korv::EngineOptions engineOptions;
    engineOptions.manualClock = options->headless;
    engineOptions.fixedStepSeconds = options->headless ? stepSeconds : 0;
    Korv::Engine engine(engineOptions);
    // Headless, the device clock is virtual too and moves with the frames and
    // with scripted pauses, so the game's clocks and waits all agree; it goes
    // on from where the last headless run in the save folder stopped (a
    // scripted run from there whatever the wall clock says, so it repeats).
    const std::string saveFolder = Korv::Paths::PersistentDataDir();
    const bool scriptedHeadless = options->headless && script;
    Korv::ManualDeviceClock virtualClock(
        Korv::VirtualClock::StartTime(saveFolder, Korv::DeviceClock::System().UtcNow(), scriptedHeadless),
        scriptedHeadless ? Korv::TimeSpan::FromHours(1) : Korv::DeviceClock::System().UptimeSinceBoot());
    std::optional<Korv::ScopedDeviceClock> virtualClockScope;
    if (options->headless) {
        // Every answer lands on the frame after its request, and a silent
        // host ends at its time-out on the manual clock: a loaded machine
        // plays the same frames as an idle one.
        engine.Web().SetSettle(HeadlessAnswerWaitSeconds);
        Korv::LocalRemoteConfigService::SetSettle(HeadlessAnswerWaitSeconds);
        virtualClockScope.emplace(virtualClock);
        engine.SetSteppedDeviceClock(&virtualClock);
        Korv::GameObject* keeper = Korv::GameObject::Create("VirtualClock");
        keeper->DontDestroyOnLoad();
        keeper->AddComponent<Korv::VirtualClockKeeper>()->Setup(&virtualClock, saveFolder);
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
    // The frames a headless run draws (its screenshots) are drawn in bands
    // on about half the cores; a frame too small to pay for the threads is
    // drawn on this one.
    displayOptions.parallelBands = 0;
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
    if (!options->deepLink.empty()) Korv::Platform::DeepLinkReceiver::SetPendingLink(options->deepLink);

    // What a script asks beyond input: pictures, time in the background, leaving.
    bool screenshotFailed = false;
    Korv::Input::SetScriptActionHandler([&](const Korv::ScriptAction& action) {
        switch (action.type) {
            case Korv::ScriptAction::Type::Screenshot:
                if (!display->SaveScreenshot(action.file)) {
                    std::fprintf(stderr, "harborfell: %s:%d: the screenshot %s could not be written\n",
                                 options->inputScriptPath.c_str(), action.line, action.file.c_str());
                    screenshotFailed = true;
                }
                break;
            case Korv::ScriptAction::Type::Pause:
                engine.SetPaused(true);
                engine.AdvanceRealTime(action.seconds);
                engine.SetPaused(false);
                break;
            case Korv::ScriptAction::Type::Quit:
                Korv::Application::Quit();
                break;
            case Korv::ScriptAction::Type::DeepLink:
                Korv::Platform::DeepLinkReceiver::ReceiveLink(action.file);
                break;
        }
    });
    if (script) {
        Korv::Input::Play(script);
    } else if (options->headless) {
        // Without a script a headless run plays: once the title's controls
        // show, play is pressed through the input queue like a player would.
        auto pressed = std::make_shared<int>(0);
        engine.AddFrameHook(Korv::FramePhase::EndOfFrame, [pressed] {
            if (*pressed >= 2) return;
            Korv::WelcomeView* view = Korv::Engine::Current()->FindActiveComponent<Korv::WelcomeView>();
            if (!view || !view->ControlsShown() || !view->PlayButton()) return;
            const Korv::RectF r = Korv::UI::RectTransform::Of(view->PlayButton()->GetGameObject())->WorldRect();
            const Korv::Vector2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            if (*pressed == 0) {
                Korv::Input::Queue(Korv::InputEvent::MouseMove(centre));
                Korv::Input::Queue(Korv::InputEvent::MouseDown(centre));
            } else {
                Korv::Input::Queue(Korv::InputEvent::MouseUp(centre));
            }
            ++*pressed;
        });
    }

    // Headless, a start-up that cannot go on ends the run: logged, drawn for
    // two frames (so the screenshot shows the message), then quit with 1.
    bool startupFailed = false;
    Korv::Subscription startupFailure;
    if (options->headless) {
        startupFailure = Korv::WelcomeSceneRequest::FailedEvent().Subscribe([&](const Korv::StartupFailure& failure) {
            std::fprintf(stderr, "harborfell: the game cannot start: %s\n", failure.Describe().c_str());
            if (startupFailed) return;
            startupFailed = true;
            const long quitAt = engine.FrameCount() + 2;
            engine.AddFrameHook(Korv::FramePhase::EarlyUpdate, [&engine, quitAt] {
                if (engine.FrameCount() >= quitAt) Korv::Application::Quit();
            });
        });
    }

    // The sounds and music for the whole run; a headless run mixes them
    // silently, so its clips still time as in play.
    if (options->headless) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Korv::AudioPlaybackEngine::CreateDefault()->GetGameObject()->DontDestroyOnLoad();

    // Analytics: flushed every second, on pause and on quit.
    Korv::AnalyticsServiceDriver::Create();
    Korv::GameScenes::Register(engine);
    Korv::GameScenes::Start(engine);

    // --screenshot saves the last frame: the one on which the run ends.
    if (!options->screenshotPath.empty()) {
        engine.AddFrameHook(Korv::FramePhase::Render, [&] {
            bool lastFrame = options->frames && engine.FrameCount() >= *options->frames;
            if (lastFrame || engine.QuitRequested())
                screenshotFailed = !display->SaveScreenshot(options->screenshotPath) || screenshotFailed;
        });
    }

    // Headless, nobody sees a frame but the ones a screenshot saves: the
    // script's next-frame picture, or the last frame's.
    if (options->headless) {
        display->DrawFramesWhen([&] {
            const bool lastFrame = options->frames && engine.FrameCount() >= *options->frames;
            return Korv::Input::ScriptScreenshotNextFrame() ||
                   (!options->screenshotPath.empty() && (lastFrame || engine.QuitRequested()));
        });
    }

    int code = engine.Run(options->frames, options->FastFrames());
    Korv::Input::SetScriptActionHandler(nullptr);
    Korv::Input::Detach();
    display->Detach();
    Korv::WelcomeSceneRequest::DropLiveModel();
    if (screenshotFailed)
        std::fprintf(stderr, "harborfell: a screenshot could not be written (the log above says why)\n");
    if (code == 0 && startupFailed) return 1;
    return code == 0 && screenshotFailed ? 1 : code;
}
