#pragma once
// The game scene's answer to cloud-save conflicts. Until the cloud save's
// conflict results exist there is never a conflict, so it only keeps what
// it will ask the player and reload the scene with.
#include "engine/Component.h"

namespace Korv {

class Model;
class SceneLoader;
class TutorialManagerView;

class GameSceneCloudSaveResolver : public Component {
public:
    void Initialize(Model* model, TutorialManagerView* tutorialManagerView, SceneLoader* sceneLoader) {
        _model = model;
        _tutorialManagerView = tutorialManagerView;
        _sceneLoader = sceneLoader;
    }
    Model* GetModel() const { return _model; }

private:
    Model* _model = nullptr;
    TutorialManagerView* _tutorialManagerView = nullptr;
    SceneLoader* _sceneLoader = nullptr;
};

}  // namespace Korv
