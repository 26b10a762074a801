/*
 * Turns the cloud storage's conflict results into actions on the session. Initialize feeds the
 * last known result into the same handler that later events use, so both take one path. Keeping
 * the local save leads straight to Confirm, while taking the cloud's gets there only after the
 * load has succeeded and the game was replaced.
 */
#include "game/SceneCloudSaveResolver.h"

#include "backend/CloudStorage.h"
#include "backend/GameServer.h"
#include "backend/GameSparksServer.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/services/StorageController.h"
#include "game/Model.h"

namespace Korv {

void SceneCloudSaveResolver::Initialize(Model* model) {
    _model = model;
    _cloudStorage = model ? &model->Forever().GameServer().GameSparksServer().CloudStorage() : nullptr;
    if (!_cloudStorage) return;
    _resolutionComplete = _cloudStorage->ConflictResolutionCompleteEvent.Subscribe(
        [this](ConflictSolution result) { OnConflictResolutionComplete(result); });
    // This can call the virtual handlers before Initialize returns, so a derived class must set
    // the fields they use before calling it.
    OnConflictResolutionComplete(_cloudStorage->LastResolutionResult());
}

void SceneCloudSaveResolver::OnDestroy() {
    // The subscription's handler captures this object, so it is released before the component goes
    // away.
    _resolutionComplete.Reset();
    _cloudStorage = nullptr;
}

void SceneCloudSaveResolver::OnConflictResolutionComplete(ConflictSolution result) {
    Log::Info(std::string(LogPrefix) + "OnConflictResolutionComplete: " + std::string(EnumNames<ConflictSolution>::Name(result)));
    switch (result) {
        case ConflictSolution::None:
        case ConflictSolution::PickLocal:
            Confirm();
            return;
        case ConflictSolution::PickCloud:
            PickCloud(nullptr);
            return;
        case ConflictSolution::InvalidGameVersion:
            OnConflictResultInvalidGameVersion();
            return;
        case ConflictSolution::AskPlayer:
        case ConflictSolution::SwitchedUser:
        case ConflictSolution::Unknown:
            OnConflictAskPlayer();
            return;
    }
    // Reached only by a value that none of the cases names; it is logged as a number and nothing
    // is confirmed.
    Log::Error(Fmt("Conflict solution `{0}` isn't handled", static_cast<int>(result)));
}

void SceneCloudSaveResolver::Confirm() {
    if (_cloudStorage) _cloudStorage->ConflictResolved();
    StorageController::Save();
}

void SceneCloudSaveResolver::PickCloud(const std::function<void()>& callback) {
    if (!_cloudStorage) return;
    _cloudStorage->LoadLastCloudSaveGame([this, callback] { OnPickCloudSuccess(callback); },
                                         [this, callback] { OnPickCloudError(callback); });
}

// The game root was replaced by the cloud's: the session starts anew on it.
// The callback (the conflict popup's closer) runs first, while the popup and
// the session it belongs to are still the live ones.
void SceneCloudSaveResolver::OnPickCloudSuccess(const std::function<void()>& callback) {
    if (callback) callback();
    // The game is replaced before Confirm, so the save that follows writes the cloud's game and
    // not the old local one.
    if (_model) _model->ReplaceGame();
    Confirm();
}

void SceneCloudSaveResolver::OnPickCloudError(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace Korv
