#pragma once
// Starts the whole session again when the player comes back after a long
// absence: the save is written, and the welcome request releases this model
// and builds a new one from it behind the splash. A restart waits while a
// critical process runs (an ad, a purchase).
#include "core/DateTime.h"
#include "core/Event.h"
#include "engine/Component.h"

namespace Korv {

class Model;
class SceneLoader;

class SessionRestarter : public Component {
public:
    // Four hours. (The same in every build: a debug build is the one the
    // tests run in.)
    static constexpr double SessionIdleSeconds = 14400;

    void Initialize(Model* model, SceneLoader* sceneLoader);
    // Answers whether a restart began.
    bool ApplicationPause(bool isPaused);
    bool RestartSession();

    Event<double> ReturnedFromBackgroundEvent;
    void FireReturnedFromBackgroundEvent(double seconds) { ReturnedFromBackgroundEvent.Fire(seconds); }

private:
    Model* _model = nullptr;
    SceneLoader* _sceneLoader = nullptr;
    DateTime _pauseTime;
    bool _isPaused = false;
};

}  // namespace Korv
