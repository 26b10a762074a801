/*
 * Answers the outcomes of a cloud-save conflict in the game scene by requesting popups from the
 * current game's popup manager. The conflict and version popups hold the tutorial pointer back
 * through Block, with this object as the blocker, and release it when they are answered. Once the
 * cloud save has been taken, the scene is loaded again for the same model.
 */
#include "game/GameSceneCloudSaveResolver.h"

#include <memory>

#include "backend/CloudStorage.h"
#include "backend/CloudStorageConflictPopup.h"
#include "content/localization/Localization.h"
#include "game/Game.h"
#include "game/GameSceneRequest.h"
#include "game/Model.h"
#include "game/SceneLoader.h"
#include "quests/tutorials/TutorialViews.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

void GameSceneCloudSaveResolver::Initialize(Model* model, TutorialManagerView* tutorialManagerView,
                                            SceneLoader* sceneLoader) {
    // Stored before the base class starts, so an override called from there would already find
    // both.
    _tutorialManagerView = tutorialManagerView;
    _sceneLoader = sceneLoader;
    SceneCloudSaveResolver::Initialize(model);
}

using Translation::Localization;

namespace {

// Looked up anew for each popup instead of being kept, so it follows the model's current game;
// null while there is none.
PopupManager* Popups(Model* model) { return model && model->Game() ? &model->Game()->PopupManager() : nullptr; }

}  // namespace

void GameSceneCloudSaveResolver::Block(bool blocked) {
    TutorialPointer* pointer = _tutorialManagerView ? _tutorialManagerView->Pointer() : nullptr;
    if (!pointer) return;
    if (blocked) pointer->RegisterBlocker(this);
    else pointer->UnregisterBlocker(this);
}

void GameSceneCloudSaveResolver::OnDestroy() {
    // The pointer knows this object as a blocker, so it has to be released before the object goes,
    // even if a popup is still open.
    Block(false);
    SceneCloudSaveResolver::OnDestroy();
}

void GameSceneCloudSaveResolver::OnConflictAskPlayer() {
    PopupManager* popups = Popups(GetModel());
    CloudStorage* storage = Storage();
    if (!popups || !storage) return;
    Block(true);
    // The popup's callbacks can run after this component is destroyed, so they hold it weakly and
    // skip the resolver's part in that case.
    WeakRef<GameSceneCloudSaveResolver> self(this);
    popups->RequestInActiveSequence(std::make_shared<CloudStorageConflictPopupRequest>(
        [self](std::function<void()> closer) {
            if (auto* resolver = self.Get()) resolver->Confirm();
            // The closer may be empty, and calling an empty std::function throws. It runs here at
            // once, while PickCloud below is handed the closer instead.
            if (closer) closer();
        },
        [self](std::function<void()> closer) {
            if (auto* resolver = self.Get()) resolver->PickCloud(closer);
        },
        storage->UTCSaveTime(), storage->LastCloudGameState(),
        [self] {
            if (auto* resolver = self.Get()) resolver->Block(false);
        }));
}

void GameSceneCloudSaveResolver::OnConflictResultInvalidGameVersion() {
    PopupManager* popups = Popups(GetModel());
    if (!popups) return;
    Block(true);
    WeakRef<GameSceneCloudSaveResolver> self(this);
    auto request = GenericPopupRequest::Create("cloudstorage_conflict_game_version", false);
    // The popup can't be dismissed, which leaves the OK button as the way out, and that button
    // lifts the blocker.
    request->SetDismissable(false)
        .SetTexts(Localization::Key("conflict_gameversion_title"), Localization::Key("conflict_gameversion_body"))
        .SetGreenOkButton([self] {
            if (auto* resolver = self.Get()) resolver->Block(false);
        });
    popups->RequestInActiveSequence(request);
}

// The scene's views still show the old session: the scene is built again.
void GameSceneCloudSaveResolver::OnPickCloudSuccess(const std::function<void()>& callback) {
    SceneCloudSaveResolver::OnPickCloudSuccess(callback);
    // The base class finishes first, with the popup's callback, and only then is the scene that
    // holds the popup replaced.
    if (_sceneLoader) _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(GetModel()));
}

void GameSceneCloudSaveResolver::OnPickCloudError(const std::function<void()>& callback) {
    SceneCloudSaveResolver::OnPickCloudError(callback);
    PopupManager* popups = Popups(GetModel());
    if (!popups) return;
    auto request = GenericPopupRequest::Create("cloudstorage_conflict_error", false);
    request->SetDismissable(false)
        .SetTexts(Localization::Key("oops_something_went_wrong"), Localization::Key("TVM_ERROR"))
        .SetGreenOkButton();
    popups->RequestInActiveSequence(request);
}

}  // namespace Korv
