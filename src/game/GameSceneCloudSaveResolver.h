#pragma once
// The game scene's answer to cloud-save conflicts: the base behaviour, and
// after the cloud save was taken the game scene reloads on the new session.
// The conflict popup and the tutorial pointer it would hold off do not exist
// yet, so a decision that needs the player (or a cloud save of a newer game
// version) stays pending here too; the stand-in cloud storage never reaches one.
#include "game/SceneCloudSaveResolver.h"

namespace Korv {

class SceneLoader;
class TutorialManagerView;

class GameSceneCloudSaveResolver : public SceneCloudSaveResolver {
public:
    void Initialize(Model* model, TutorialManagerView* tutorialManagerView, SceneLoader* sceneLoader);

protected:
    void OnPickCloudSuccess(const std::function<void()>& callback) override;

private:
    TutorialManagerView* _tutorialManagerView = nullptr;
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Korv
