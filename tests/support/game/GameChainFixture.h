#pragma once
// The executable's scene chain in a test, as a player meets it: the game's
// scenes registered and started at 1280 x 720 on a stepped device clock, with
// input attached and a save folder of the test's own. Everything the chain
// leaves in process-wide state is reset afterwards.
#include <filesystem>
#include <string>

#include "core/DeploymentSettings.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/DeviceClock.h"
#include "engine/Scene.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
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
#include "support/engine/EngineTestSupport.h"
#include "support/popups/StorageSandbox.h"

namespace Korv::Testing {

class GameChainTest : public EngineTest {
protected:
    static constexpr double Step = 1.0 / 30.0;

    GameChainTest() {
        Screen::SetSize(1280, 720);
        Input::Reset();
        Input::Attach(*engine);
        Loader::Reset();
        AntiCheatDateTime::Reset();
        engine->SetSteppedDeviceClock(&deviceClock);
        GameScenes::Register(*engine);
        GameScenes::Start(*engine);
    }
    ~GameChainTest() override {
        Input::SetScriptActionHandler(nullptr);
        Input::Detach();
        Input::Reset();
        engine->Scenes().DestroyAll();
        WelcomeSceneRequest::DropLiveModel();
        Loader::Reset();
        AntiCheatDateTime::Reset();
    }

    // As a shipped headless run plays: the live-ops stand-in with its
    // schedule and packages, answers settling after answerWait seconds (as
    // the headless run waits for them), and a script's pause sending the
    // game to the background for its time.
    void PlayAsShipped(double answerWait) {
        DeploymentSettings::Set("liveops.standin", "on");
        DeploymentSettings::Set("content.local_packages", "true");
        engine->Web().SetSettle(answerWait);
        Input::SetScriptActionHandler([this](const ScriptAction& action) {
            if (action.type != ScriptAction::Type::Pause) return;
            engine->SetPaused(true);
            engine->AdvanceRealTime(action.seconds);
            engine->SetPaused(false);
        });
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

    // A headless picture of what the player sees, in the working folder.
    bool Picture(const std::string& file) {
        auto display = Display::Create(DisplayOptions{});
        if (!display) return false;
        display->Attach(*engine);
        Frames(2, Step);
        const bool saved = display->SaveScreenshot((std::filesystem::current_path() / file).string());
        display->Detach();
        return saved;
    }

    StorageSandbox storage;
    ManualDeviceClock deviceClock;
    ScopedDeviceClock scopedDeviceClock{deviceClock};
};

}  // namespace Korv::Testing
