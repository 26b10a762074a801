#pragma once
// The tutorial manager, as far as the session needs it before the tutorials
// exist: it reports the initial tutorial as finished and none as active, so
// every feature waiting for the end of the initial tutorial (balloons,
// events, offers) runs. The tutorials and their sequence come with their
// own feature, on the same "TutorialManager" entry.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"
#include "quests/Tutorial.h"

namespace Korv {

class TutorialManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    bool InitialTutorialFinished() const { return true; }
    bool HasActiveTutorial() const { return false; }

    Event<Tutorial*> TutorialStartedEvent;
    Event<Tutorial*> TutorialStoppedEvent;
    Event<Tutorial*> TutorialFinishedEvent;
};

}  // namespace Korv
