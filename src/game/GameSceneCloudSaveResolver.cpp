#include "game/GameSceneCloudSaveResolver.h"

#include <memory>

#include "game/GameSceneRequest.h"
#include "game/SceneLoader.h"

namespace Korv {

void GameSceneCloudSaveResolver::Initialize(Model* model, TutorialManagerView* tutorialManagerView,
                                            SceneLoader* sceneLoader) {
    _tutorialManagerView = tutorialManagerView;
    _sceneLoader = sceneLoader;
    SceneCloudSaveResolver::Initialize(model);
}

// The scene's views still show the old session: the scene is built again.
void GameSceneCloudSaveResolver::OnPickCloudSuccess(const std::function<void()>& callback) {
    SceneCloudSaveResolver::OnPickCloudSuccess(callback);
    if (_sceneLoader) _sceneLoader->LoadScene(std::make_shared<GameSceneRequest>(GetModel()));
}

}  // namespace Korv
