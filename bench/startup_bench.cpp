// From the first frame to the first playable game frame on a grown save
// (nine 80 x 80 islands, 20,000 tiles), headless at 1280 x 720, the splash
// and the title's intro skipped and play pressed as soon as it shows. Goal:
// under 1 s. Argument 0 runs as the headless game does: every frame is
// recorded, only a frame that is read is rasterised, and the first playable
// one is read (its pixels, as a screenshot would). Argument 1 rasterises
// every frame as it ends, so the cost of drawing them all stays in sight.
// The parts are reported as counters:
// start-up steps (model and session from the save), the rest of the switch
// into the title, the switch into the game, and the game scene's start (its
// views and the island's display) up to the first frame with nothing loading;
// with the frames each part took, the time spent in the frames' drawing
// (recording, and rasterising where that is done) and reading the last. The
// services are the game's own, with no network to answer: a service that
// is refused or not found ends its step's wait at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "NineIslandSave.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeploymentSettings.h"
#include "core/Paths.h"
#include "engine/Engine.h"
#include "engine/render/Display.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "game/GameScenes.h"
#include "game/Loader.h"
#include "game/SceneBootstrappers.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "engine/ui/Canvas.h"
#include "island/CinematicEffect.h"
#include "island/IslandsManagerView.h"

namespace Korv {
namespace {

using Clock = std::chrono::steady_clock;

// The model over the grown save, put in the store so saving works as in play.
class GrownSaveServices : public StartupServices {
public:
    std::shared_ptr<Model> BuildModel() override {
        const Bench::World& world = Bench::TheWorld();
        StorageController::ResetForTesting();
        StorageController::LoadStorage();
        StorageController::ReplaceGameRootFromString(world.save);
        return std::make_shared<Model>(
            Model::Roots{StorageController::GameRoot(), StorageController::ForeverRoot(),
                         StorageController::DeviceRoot(), StorageController::PurchaseRoot()},
            world.layouts);
    }
};

// Ends a run's session outside the timing.
void EndSession(benchmark::State& state, std::unique_ptr<Engine>& engine) {
    state.PauseTiming();
    engine.reset();
    WelcomeSceneRequest::DropLiveModel();
    StorageController::ResetForTesting();
    state.ResumeTiming();
}

void BM_FirstFrameToPlayable(benchmark::State& state) {
    Bench::TheWorld();
    double steps = 0, toTitle = 0, toGame = 0, gameStart = 0, frames = 0;
    double drawing = 0, reading = 0, skipped = 0;
    const bool everyFrame = state.range(0) != 0;
    double stepsFrames = 0, toTitleFrames = 0, toGameFrames = 0, gameStartFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Loader::Reset();
        AntiCheatDateTime::Reset();
        auto engine = std::make_unique<Engine>();
        Screen::SetSize(1280, 720);
        // Drawn after every frame, timed on its own.
        DisplayOptions options;
        options.drawEveryFrame = everyFrame;
        auto display = Display::Create(options);
        auto& device = static_cast<SdlGraphicsDevice&>(display->Device());
        GameScenes::Register(*engine);
        auto request = std::make_shared<WelcomeSceneRequest>(nullptr, std::make_shared<GrownSaveServices>());
        state.ResumeTiming();

        const auto start = Clock::now();
        auto mark = start;
        long frameCount = 0, frameMark = 0;
        auto lap = [&](double& into, double& intoFrames) {
            const auto now = Clock::now();
            into += std::chrono::duration<double>(now - mark).count();
            mark = now;
            intoFrames += static_cast<double>(frameCount - frameMark);
            frameMark = frameCount;
        };
        Loader::LoadScene(request);
        bool stepsDone = false, titleShown = false, played = false;
        for (;; ++frameCount) {
            engine->Advance(1.0 / 60.0);
            const auto drawStart = Clock::now();
            display->RenderFrame();
            drawing += std::chrono::duration<double>(Clock::now() - drawStart).count();
            if (auto* splash = engine->FindActiveComponent<SplashLumivane>()) splash->SkipAnimation();
            if (!stepsDone && request->HasCompleted()) {
                stepsDone = true;
                lap(steps, stepsFrames);
            }
            if (auto* title = engine->FindActiveComponent<WelcomeView>()) {
                if (!titleShown) {
                    titleShown = true;
                    lap(toTitle, toTitleFrames);
                }
                title->OnSkipAnimationClicked();
                if (title->ControlsShown() && !played) {
                    played = true;
                    title->OnPlayClick();
                }
            }
            auto* game = engine->FindActiveComponent<GameBootstrapper>();
            if (game && game->GetModel() && !Loader::IsLoading()) {
                auto* islands = engine->FindActiveComponent<IslandsManagerView>();
                if (toGame == 0 && gameStart == 0) lap(toGame, toGameFrames);
                if (islands && islands->CurrentIslandView() && !islands->IsLoading()) break;
            }
            if (frameCount > 100000) break;
        }
        // The first playable frame, as a screenshot reads it.
        const auto readStart = Clock::now();
        SDL_Surface* pixels = device.ReadPixels();
        reading += std::chrono::duration<double>(Clock::now() - readStart).count();
        if (pixels != nullptr) SDL_FreeSurface(pixels);
        lap(gameStart, gameStartFrames);
        frames += static_cast<double>(frameCount);
        skipped += static_cast<double>(device.FramesSkipped());

        EndSession(state, engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["steps_ms"] = steps / n * 1000;
    state.counters["to_title_ms"] = toTitle / n * 1000;
    state.counters["to_game_ms"] = toGame / n * 1000;
    state.counters["game_start_ms"] = gameStart / n * 1000;
    state.counters["frames"] = frames / n;
    state.counters["drawing_ms"] = drawing / n * 1000;
    state.counters["last_frame_read_ms"] = reading / n * 1000;
    state.counters["frames_not_rasterised"] = skipped / n;
    state.counters["steps_frames"] = stepsFrames / n;
    state.counters["to_title_frames"] = toTitleFrames / n;
    state.counters["to_game_frames"] = toGameFrames / n;
    state.counters["game_start_frames"] = gameStartFrames / n;
    Bench::Counters(state, Bench::TheWorld());
}
BENCHMARK(BM_FirstFrameToPlayable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// Whether the loader's or the island's cover is part-way through its fade,
// seen after a frame: a cover that is fully shown or gone is not fading.
bool AFadeIsRunning(Engine& engine) {
    auto partWay = [](float alpha) { return alpha > 0.0f && alpha < 1.0f; };
    // A loader fades the canvas it sits on: the splash's on its way out
    // (Play waits for it), the loading screen's in and out.
    auto fading = [&](const Component* loader) {
        for (const GameObject* o = loader ? loader->GetGameObject() : nullptr; o; o = o->Parent())
            if (auto* group = o->GetComponent<UI::CanvasGroup>(); group && partWay(group->Alpha())) return true;
        return false;
    };
    if (fading(engine.FindActiveComponent<Korv5Loader>()) || fading(engine.FindActiveComponent<SplashLumivane>()))
        return true;
    if (auto* cover = engine.FindActiveComponent<CinematicEffect>())
        if (partWay(cover->Alpha())) return true;
    return false;
}

// The shipped settings file (its outside hosts, which do not resolve here) on
// a fresh save, with frames on the window's real clock: launch to the title
// screen (the splash's animation skipped) under 2 s of wall time, and from
// play to the first playable frame under 1 s. The title's intro is skipped
// too; a refused or unresolved service ends its step's wait at once. Play
// is pressed as soon as the title's controls show, so it waits for the
// splash's fade out; play_to_playable_without_fades_ms sets the fades aside
// as the goal does (here about 0.3 s of about 2.6 s).
void BM_ShippedSettingsRealClock(benchmark::State& state) {
    Bench::TheWorld();
    const auto folder = std::filesystem::temp_directory_path() / "hf-shipped-settings-bench";
    double toTitle = 0, toPlayable = 0, toGameScene = 0, fades = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Paths::SetPersistentDataDir(folder.string());
        DeploymentSettings::Reload();
        Loader::Reset();
        AntiCheatDateTime::Reset();
        StorageController::ResetForTesting();
        EngineOptions engineOptions;
        engineOptions.manualClock = false;
        auto engine = std::make_unique<Engine>(engineOptions);
        Screen::SetSize(1280, 720);
        auto display = Display::Create(DisplayOptions{});
        GameScenes::Register(*engine);
        state.ResumeTiming();

        const auto start = Clock::now();
        Clock::time_point titleAt{}, playAt{}, gameSceneAt{};
        double fading = 0;
        Loader::LoadScene(std::make_shared<WelcomeSceneRequest>(nullptr, nullptr));
        auto frameStart = Clock::now();
        for (long frame = 0; frame < 100000; ++frame) {
            engine->RunFrame();
            display->RenderFrame();
            // The whole turn of the loop counts, so nothing between frames is lost.
            const auto frameEnd = Clock::now();
            if (playAt != Clock::time_point{} && AFadeIsRunning(*engine))
                fading += std::chrono::duration<double>(frameEnd - frameStart).count();
            frameStart = frameEnd;
            if (auto* splash = engine->FindActiveComponent<SplashLumivane>()) splash->SkipAnimation();
            if (auto* title = engine->FindActiveComponent<WelcomeView>()) {
                if (titleAt == Clock::time_point{}) titleAt = Clock::now();
                title->OnSkipAnimationClicked();
                if (title->ControlsShown() && playAt == Clock::time_point{}) {
                    playAt = Clock::now();
                    title->OnPlayClick();
                }
            }
            auto* game = engine->FindActiveComponent<GameBootstrapper>();
            auto* islands = engine->FindActiveComponent<IslandsManagerView>();
            if (game && game->GetModel() && !Loader::IsLoading() && gameSceneAt == Clock::time_point{})
                gameSceneAt = Clock::now();
            if (game && game->GetModel() && !Loader::IsLoading() && islands && islands->CurrentIslandView() &&
                !islands->IsLoading())
                break;
        }
        const auto end = Clock::now();
        toTitle += std::chrono::duration<double>(titleAt - start).count();
        toPlayable += std::chrono::duration<double>(end - playAt).count();
        toGameScene += std::chrono::duration<double>(gameSceneAt - playAt).count();
        fades += fading;

        EndSession(state, engine);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["launch_to_title_ms"] = toTitle / n * 1000;
    state.counters["play_to_playable_ms"] = toPlayable / n * 1000;
    // Of which the switch into the game scene, with the loader's fade in and
    // out (0.5 s each); the rest is the island's own reveal behind the cover
    // (its 1.2 s fade included): about 2.2 s of the whole are animations.
    state.counters["play_to_game_scene_ms"] = toGameScene / n * 1000;
    // The goal sets the fixed fades aside: the frames in which the splash,
    // the loading screen or the island's cover was part-way through its fade.
    state.counters["play_to_playable_without_fades_ms"] = (toPlayable - fades) / n * 1000;
    state.counters["fades_ms"] = fades / n * 1000;
}
BENCHMARK(BM_ShippedSettingsRealClock)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace Korv
