#pragma once
// The relay between the tutorial manager and the many managers built before
// it: they subscribe here, and the game root links the manager once it
// exists. Until then the initial tutorial counts as not finished.
#include <functional>

#include "core/Event.h"
#include "quests/Tutorial.h"

namespace Korv {

class TutorialManager;

class TutorialIntermediary {
public:
    TutorialIntermediary() = default;
    TutorialIntermediary(const TutorialIntermediary&) = delete;
    TutorialIntermediary& operator=(const TutorialIntermediary&) = delete;

    // Links the manager (dropping the relays of one linked before), marks
    // the intermediary initialized and raises IntermediaryInitializedEvent.
    void SetTutorialManager(TutorialManager& tutorialManager);

    bool Initialized() const { return _initialized; }
    // False while no manager is linked.
    bool InitialTutorialFinished() const;
    // The linked manager ended the initial tutorial while it was built,
    // before the link: no TutorialFinishedEvent told of that end.
    bool InitialTutorialFinishedBeforeLink() const;
    // For the managers that wait for the initial tutorial's end: runs `then`
    // once, at the link (at once when already linked), if that end came
    // before the link. The handle ends the wait.
    Subscription WhenInitialTutorialFinishedBeforeLink(std::function<void()> then);
    bool HasActiveTutorial() const;

    Event<Tutorial*> TutorialStartedEvent;
    Event<Tutorial*> TutorialStoppedEvent;
    Event<Tutorial*> TutorialFinishedEvent;
    Event<> IntermediaryInitializedEvent;
    void FireTutorialStartedEvent(Tutorial* tutorial) { TutorialStartedEvent.Fire(tutorial); }
    void FireTutorialStoppedEvent(Tutorial* tutorial) { TutorialStoppedEvent.Fire(tutorial); }
    void FireTutorialFinishedEvent(Tutorial* tutorial) { TutorialFinishedEvent.Fire(tutorial); }
    void FireIntermediaryInitializedEvent() { IntermediaryInitializedEvent.Fire(); }

    // Drops the relays (the session ends).
    void Release();

private:
    TutorialManager* _tutorialManager = nullptr;
    bool _initialized = false;
    Subscription _started;
    Subscription _stopped;
    Subscription _finished;
};

}  // namespace Korv
