/*
 * Finds a tutorial's place in its sequence and opens it once its predecessor is finished, and lets
 * triggers pass start requests on to the manager.
 */
#include "quests/TutorialSequence.h"

#include "quests/TutorialManager.h"

namespace Korv {

std::int32_t TutorialSequence::GetTutorialNumberInSequence(TutorialType type) const {
    for (std::size_t i = 0; i < _tutorials.size(); ++i)
        if (_tutorials[i] == type) return static_cast<std::int32_t>(i);
    return -1;
}

bool TutorialSequence::IsPreviousTutorialFinished(TutorialType type) const {
    const std::int32_t k = GetTutorialNumberInSequence(type);
    if (k < 0) return false;
    // The first entry has no predecessor to wait for.
    if (k == 0) return true;
    return _tutorialManager.IsTutorialFinished(_tutorials[static_cast<std::size_t>(k - 1)]);
}

void TutorialTrigger::Enable() {
    // Together with the check in Disable, this pairs every EnableImpl with one DisableImpl.
    if (_enabled) return;
    EnableImpl();
    _enabled = true;
}

void TutorialTrigger::Disable() {
    if (!_enabled) return;
    DisableImpl();
    _enabled = false;
}

void TutorialTrigger::TryStartTutorial() {
    if (CanStart()) _tutorialManager.TryStartTutorial();
}

void TutorialTrigger::TryStartTutorial(TutorialType type) {
    if (CanStart()) _tutorialManager.TryStartTutorial(type);
}

}  // namespace Korv
