#pragma once
// The game scene's answer to cloud-save conflicts: a decision that needs the
// player opens the conflict popup, a cloud save of a newer game version says
// so (and stays pending), a failed cloud load says so, and after the cloud
// save was taken the game scene reloads on the new session. While a popup of
// these is up, the tutorial pointer holds off.
#include "game/SceneCloudSaveResolver.h"

namespace Korv {

class SceneLoader;
class TutorialManagerView;

class GameSceneCloudSaveResolver : public SceneCloudSaveResolver {
public:
    void Initialize(Model* model, TutorialManagerView* tutorialManagerView, SceneLoader* sceneLoader);

protected:
    void OnConflictAskPlayer() override;
    void OnConflictResultInvalidGameVersion() override;
    void OnPickCloudSuccess(const std::function<void()>& callback) override;
    void OnPickCloudError(const std::function<void()>& callback) override;
    void OnDestroy() override;

private:
    void Block(bool blocked);

    TutorialManagerView* _tutorialManagerView = nullptr;
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Korv
