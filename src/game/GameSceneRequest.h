#pragma once
// Loads the game scene for a model; loading it rebuilds the scene and all
// its views.
#include "game/SceneRequest.h"

namespace Korv {

class Model;

class GameSceneRequest : public SceneRequest {
public:
    static constexpr const char* GameSceneName = "Game";

    explicit GameSceneRequest(Korv::Model* model) : SceneRequest(GameSceneName), _model(model) {}
    Korv::Model* Model() const { return _model; }

private:
    Korv::Model* _model;
};

}  // namespace Korv
