#pragma once
// Loads the game scene for a model whose session is running; loading it
// again (a language change, an account link) rebuilds the scene and its
// views on the same session.
#include "game/SceneRequest.h"

namespace Korv {

class Model;

class GameSceneRequest : public SceneRequest {
public:
    static constexpr const char* GameSceneName = "Game";

    explicit GameSceneRequest(Korv::Model* model) : _model(model) {}
    Korv::Model* Model() const { return _model; }

    std::string SceneName() const override { return GameSceneName; }
    float LoadingWeight() const override { return 0.4f; }
    // Nothing to do between the scenes: one frame, then done.
    Routine LoadDuringSceneSwitch() override { return Wait(this); }

private:
    static Routine Wait(GameSceneRequest* self) {
        co_yield nullptr;
        self->SetProgress(1);
        self->SetHasCompleted(true);
    }

    Korv::Model* _model;
};

}  // namespace Korv
