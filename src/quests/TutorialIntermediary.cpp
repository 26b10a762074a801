#include "quests/TutorialIntermediary.h"

#include "quests/TutorialManager.h"

namespace Korv {

void TutorialIntermediary::SetTutorialManager(TutorialManager& tutorialManager) {
    Release();
    _tutorialManager = &tutorialManager;
    // Subscribed while the game root is built, so these relays run before
    // the handlers of the tutorial views, which subscribe later.
    _started = tutorialManager.TutorialStartedEvent.Subscribe([this](Tutorial* t) { FireTutorialStartedEvent(t); });
    _stopped = tutorialManager.TutorialStoppedEvent.Subscribe([this](Tutorial* t) { FireTutorialStoppedEvent(t); });
    _finished =
        tutorialManager.TutorialFinishedEvent.Subscribe([this](Tutorial* t) { FireTutorialFinishedEvent(t); });
    _initialized = true;
    FireIntermediaryInitializedEvent();
}

bool TutorialIntermediary::InitialTutorialFinished() const {
    return _tutorialManager && _tutorialManager->InitialTutorialFinished();
}

bool TutorialIntermediary::InitialTutorialFinishedBeforeLink() const {
    return _tutorialManager && _tutorialManager->InitialTutorialFinishedWhileBuilt();
}

bool TutorialIntermediary::HasActiveTutorial() const {
    return _tutorialManager && _tutorialManager->HasActiveTutorial();
}

void TutorialIntermediary::Release() {
    _started.Reset();
    _stopped.Reset();
    _finished.Reset();
}

}  // namespace Korv
