#pragma once
// The executable's scene chain in a test, as a player meets it: the game's
// scenes registered and started at 1280 x 720 on a stepped device clock, with
// input attached and a save folder of the test's own. Everything the chain
// leaves in process-wide state is reset afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/DeploymentSettings.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "engine/Scene.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "platform/DeepLinkReceiver.h"
#include "quests/Tutorial.h"
#include "quests/TutorialManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/GameScenes.h"
#include "game/Loader.h"
#include "game/Model.h"
#include "game/SceneBootstrappers.h"
#include "game/WelcomeSceneRequest.h"
#include "game/WelcomeView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "island/IsometricGridView.h"
#include "ui/KorvButton.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManagerView.h"
#include "support/engine/EngineTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv::Testing {

class GameChainTest : public EngineTest {
protected:
    static constexpr double Step = 1.0 / 30.0;

    GameChainTest() {
        Screen::SetSize(1280, 720);
        Launch();
    }
    ~GameChainTest() override { Leave(); }

    // The player starts the game again on the same save and device clock,
    // after it quit (or as if it were killed now).
    void Relaunch() {
        Leave();
        engine = std::make_unique<Engine>();
        Launch();
    }
    // Each frame waits up to this many wall seconds for the answers to its
    // requests, as the headless run does; kept over a relaunch.
    void SetAnswerWait(double wallSeconds) {
        answerWait_ = wallSeconds;
        engine->Web().SetSettle(wallSeconds);
    }
    // As a shipped headless run plays: the live-ops stand-in with its
    // schedule and packages, answers settling within answerWait wall seconds
    // (a script's pauses are PlayScript's own).
    static constexpr double HeadlessAnswerWait = 5.0;  // as the headless run waits for an answer
    void PlayAsShipped(double answerWait = HeadlessAnswerWait) {
        DeploymentSettings::Set("liveops.standin", "on");
        DeploymentSettings::Set("content.local_packages", "true");
        SetAnswerWait(answerWait);
    }

    // The title once its controls show (the splash before it); null when
    // it does not come.
    WelcomeView* ReachTitle() {
        auto title = [&] { return engine->FindActiveComponent<WelcomeView>(); };
        return engine->AdvanceUntil([&] { return title() && title()->ControlsShown(); }, Step, 3000) ? title() : nullptr;
    }
    // After play was pressed: the game scene with Island01 shown and settled.
    Game* OpenIsland() {
        auto scene = [&]() -> GameBootstrapper* {
            GameBootstrapper* b = engine->FindActiveComponent<GameBootstrapper>();
            return b && b->GetModel() && !Loader::IsLoading() ? b : nullptr;
        };
        if (!engine->AdvanceUntil([&] { return scene() != nullptr; }, Step, 3000)) return nullptr;
        Frames(60, Step);
        return scene()->GetModel()->Game();
    }
    // The game scene with Island01 shown, reached through the title's play;
    // kept in `game`.
    Game* Start() {
        WelcomeView* title = ReachTitle();
        if (!title) return nullptr;
        title->OnPlayClick();
        game = OpenIsland();
        return game;
    }
    Game* game = nullptr;

    // After the title's play: the island, whatever greets the city closed by
    // its close button and a lesson under way finished; kept in `game`.
    Game* OpenIslandPastTheGreetingsAndLessons() {
        game = OpenIsland();
        if (!game) return nullptr;
        Frames(30, Step);
        for (int i = 0; i < 5 && TopPopup(); ++i) TapButton("CloseButton");
        if (Tutorial* tutorial = game->TutorialManager().ActiveTutorial()) tutorial->Finish();
        return game;
    }
    // Start(), then whatever greets a new city closed by its close button.
    Game* StartPastTheGreetings() {
        if (!Start()) return nullptr;
        Frames(30, Step);
        for (int i = 0; i < 5 && TopPopup(); ++i) TapButton("CloseButton");
        return game;
    }

    // No test plays nine levels: the title's live model is given the XP,
    // level by level with each level's reward, up to `level`; false without
    // a model.
    static bool LevelTheTitlesModelTo(int level) {
        std::shared_ptr<Model> model = WelcomeSceneRequest::LiveModel();
        if (!model || !model->Game()) return false;
        GameState& state = model->Game()->GameState();
        while (state.Level() < level) {
            state.EarnCurrencies(Currency::XPCurrency(state.GetRemainingXpForLevel()), CurrenciesEarnedReason::Unknown,
                                 FlyingCurrenciesData());
            state.GiveLevelUpReward(state.PendingLevelUpReward());
        }
        return true;
    }

    // ---- where things are on screen (pixels from the bottom left) ----
    IslandView* View() { return engine->FindActiveComponent<IslandView>(); }
    Camera* IslandCamera() { return View()->CameraOperatorView()->CameraToOperate(); }
    Vector2 ScreenOf(GridIndex cell) {
        const Vector3 world = View()->GetIsometricGridView()->GridIndexToWorldPosition(cell) +
                              Vector3{0, IsometricGridView::ElementSize.y * 0.5f, 0};
        return IslandCamera()->WorldToScreenPoint(world).XY();
    }
    static Vector2 Centre(const Component* c) {
        const RectF r = UI::RectTransform::Of(c->GetGameObject())->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static bool Under(const GameObject* object, const GameObject* root) {
        for (const GameObject* o = object; o; o = o->Parent())
            if (o == root) return true;
        return false;
    }

    // Sent to the background a moment and back, the game saves.
    void SaveInTheBackground() {
        engine->SetPaused(true);
        engine->AdvanceRealTime(1);
        engine->SetPaused(false);
        Frames(2, Step);
    }

    // ---- the popup on top, and its buttons tapped by mouse ----
    Popup* TopPopup() {
        auto* host = engine->FindActiveComponent<PopupManagerView>();
        return host ? host->TopPopup() : nullptr;
    }
    template <typename T>
    T* TopAs() {
        return dynamic_cast<T*>(TopPopup());
    }
    // The active button of that name (or whose parent has it) in the top
    // popup when one is open, else anywhere.
    KorvButton* ButtonNamed(const std::string& name) {
        Popup* top = TopPopup();
        for (KorvButton* button : engine->FindActiveComponents<KorvButton>()) {
            const GameObject* o = button->GetGameObject();
            if ((o->Name() == name || (o->Parent() && o->Parent()->Name() == name)) &&
                (!top || Under(o, top->GetGameObject())))
                return button;
        }
        return nullptr;
    }
    void TapAt(Vector2 at, int frames = 30) {
        Input::Play(std::make_shared<InputScript>(InputScript().Add(0, InputEvent::MouseMove(at)).Tap(1, at, 2)));
        Frames(frames, Step);
    }
    ::testing::AssertionResult TapButton(const std::string& name) {
        KorvButton* button = ButtonNamed(name);
        if (!button) return ::testing::AssertionFailure() << "no button " << name;
        TapAt(Centre(button));
        return ::testing::AssertionSuccess();
    }

    // A headless picture of what the player sees, in the working folder, on
    // a screen of that size.
    bool Picture(const std::string& file, int width = 1280, int height = 720) {
        DisplayOptions options;
        options.width = width;
        options.height = height;
        auto display = Display::Create(options);
        if (!display) return false;
        display->Attach(*engine);
        Frames(2, Step);
        const bool saved = display->SaveScreenshot((std::filesystem::current_path() / file).string());
        display->Detach();
        return saved;
    }

    // ---- a shipped script of docs/, played as its headless run plays it ----
    static constexpr double ScriptStep = 0.1;  // --step-ms 100, as the scripts' headers run them
    // A script's start: the splash, the title's play and the island settled.
    static constexpr const char* ToTheIsland = "wait 26s\ntap 640 450\nwait 20s\n";

    // The open popup of this class, if any.
    template <typename P>
    P* Open() {
        for (P* popup : engine->FindActiveComponents<P>())
            if (popup->IsOpen()) return popup;
        return nullptr;
    }

    // The game in play; null behind the splash, the title or a load.
    Game* CurrentGame() {
        GameBootstrapper* b = engine->FindActiveComponent<GameBootstrapper>();
        return b && b->GetModel() && !Loader::IsLoading() ? b->GetModel()->Game() : nullptr;
    }

    // Plays docs/<name> a frame of ScriptStep at a time, its pauses, deep
    // links and quit handled as the executable handles them. After each frame
    // `eachFrame` runs (when given); at each screenshot the picture is
    // written into the working folder, then `atPicture` checks it with the
    // game in play. Returns the pictures taken; -1 when the script is missing
    // or does not read (the failure said).
    using PictureCheck = std::function<void(const std::string& file, Game* game)>;
    int PlayScript(const std::string& name, const PictureCheck& atPicture,
                   const std::function<void()>& eachFrame = {}) {
        const std::optional<std::string> text = ScriptText(name);
        return text ? PlayScriptText(*text, name, atPicture, eachFrame) : -1;
    }
    // The text of docs/<name>; none (the failure said) when it is missing.
    static std::optional<std::string> ScriptText(const std::string& name) {
#ifdef HF_SOURCE_DIR
        const std::string root = HF_SOURCE_DIR;
#else
        // The test runner names the source tree for programs that do not.
        const char* named = std::getenv("HF_SOURCE_DIR");
        const std::string root = named ? named : ".";
#endif
        std::ifstream in(root + "/docs/" + name);
        if (!in) {
            ADD_FAILURE() << "docs/" << name << " is missing";
            return std::nullopt;
        }
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The same for a script a test writes itself.
    int PlayScriptText(const std::string& text, const std::string& name, const PictureCheck& atPicture,
                       const std::function<void()>& eachFrame = {}) {
        InputScriptSettings settings;
        settings.stepSeconds = ScriptStep;
        std::string error;
        auto script = InputScript::Parse(text, name, settings, error);
        if (!script) {
            ADD_FAILURE() << error;
            return -1;
        }
        Input::SetScriptActionHandler([this](const ScriptAction& action) {
            if (action.type == ScriptAction::Type::Pause) {
                engine->SetPaused(true);
                engine->AdvanceRealTime(action.seconds);
                engine->SetPaused(false);
            } else if (action.type == ScriptAction::Type::DeepLink) {
                Platform::DeepLinkReceiver::ReceiveLink(action.file);
            } else if (action.type == ScriptAction::Type::Quit) {
                engine->Quit();
            }
        });
        Input::Play(std::make_shared<InputScript>(*script));
        int pictures = 0;
        for (int frame = 0; frame < script->EndFrame() && !engine->HasQuit() && !::testing::Test::HasFatalFailure();
             ++frame) {
            const auto* actions = script->ActionsFor(frame);
            bool picture = false;
            if (actions)
                for (const ScriptAction& action : *actions) picture |= action.type == ScriptAction::Type::Screenshot;
            // The display draws the frame the picture is taken of.
            std::unique_ptr<Display> display = picture ? Display::Create(DisplayOptions{}) : nullptr;
            if (display) display->Attach(*engine);
            engine->Advance(ScriptStep);
            if (eachFrame) eachFrame();
            if (!picture) continue;
            for (const ScriptAction& action : *actions) {
                if (action.type != ScriptAction::Type::Screenshot) continue;
                ++pictures;
                EXPECT_TRUE(display && display->SaveScreenshot(action.file)) << action.file << " was not written";
                atPicture(action.file, CurrentGame());
            }
            if (display) display->Detach();
        }
        Input::SetScriptActionHandler(nullptr);
        return pictures;
    }

    StorageSandbox storage;
    ManualDeviceClock deviceClock;
    ScopedDeviceClock scopedDeviceClock{deviceClock};

private:
    void Launch() {
        Input::Reset();
        Input::Attach(*engine);
        Loader::Reset();
        AntiCheatDateTime::Reset();
        engine->SetSteppedDeviceClock(&deviceClock);
        engine->Web().SetSettle(answerWait_);
        GameScenes::Register(*engine);
        GameScenes::Start(*engine);
    }
    void Leave() {
        // A script's handler holds this engine; the next test's must not reach it.
        Input::SetScriptActionHandler(nullptr);
        Input::Detach();
        Input::Reset();
        engine->Scenes().DestroyAll();
        WelcomeSceneRequest::DropLiveModel();
        Loader::Reset();
        AntiCheatDateTime::Reset();
    }
    double answerWait_ = 0;
};

}  // namespace Korv::Testing
