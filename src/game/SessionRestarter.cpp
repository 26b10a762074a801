#include "game/SessionRestarter.h"

#include "core/services/AntiCheatDateTime.h"
#include "core/services/StorageController.h"
#include "game/Game.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "game/WelcomeSceneRequest.h"
#include "quests/QuestsManager.h"

namespace Korv {

void SessionRestarter::Initialize(Model* model, SceneLoader* sceneLoader) {
    _model = model;
    _sceneLoader = sceneLoader;
}

bool SessionRestarter::ApplicationPause(bool isPaused) {
    if (isPaused) {
        _pauseTime = AntiCheatDateTime::UtcNow();
        _isPaused = true;
        return false;
    }
    if (!_isPaused) return false;
    _isPaused = false;
    const double secondsInBackground = (AntiCheatDateTime::UtcNow() - _pauseTime).TotalSeconds();
    Game* game = _model ? _model->Game() : nullptr;
    const bool critical = game && game->CriticalProcesses().HasCriticalProcess();
    if (!critical && secondsInBackground > SessionIdleSeconds) return RestartSession();
    FireReturnedFromBackgroundEvent(secondsInBackground);
    return false;
}

bool SessionRestarter::RestartSession() {
    Game* game = _model ? _model->Game() : nullptr;
    if (game && game->CriticalProcesses().HasCriticalProcess()) return false;
    StorageController::Save();
    // The old session runs on until the new one replaces it; a day lapsing
    // there now would be lapsed again by the new session from this save, and
    // its quests logged as accepted twice.
    if (game) game->QuestsManager().StopLapseRoutine();
    if (_sceneLoader == nullptr) return true;
    // The request takes the running model to release it; it is the run's
    // model, so it is shared with its owner.
    std::shared_ptr<Model> old = WelcomeSceneRequest::LiveModel();
    if (old.get() != _model) old = std::shared_ptr<Model>(_model, [](Model*) {});
    _sceneLoader->LoadScene(std::make_shared<WelcomeSceneRequest>(old));
    return true;
}

}  // namespace Korv
