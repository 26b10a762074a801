#include "quests/TutorialIntermediary.h"

#include <memory>
#include <utility>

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

Subscription TutorialIntermediary::WhenInitialTutorialFinishedBeforeLink(std::function<void()> then) {
    if (_initialized) {
        if (InitialTutorialFinishedBeforeLink()) then();
        return {};
    }
    // Shared, so it outlives the handler copies a dispatch may make; only
    // the first link counts.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    return IntermediaryInitializedEvent.Subscribe([this, pending] {
        std::function<void()> run = std::exchange(*pending, nullptr);
        if (run && InitialTutorialFinishedBeforeLink()) run();
    });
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
