/*
 * Adds the character selection popup type to the registry's popups, with a captureless lambda that
 * forwards the GameObject to its Create.
 */
#include "quests/tutorials/TutorialsRegistration.h"

#include "quests/tutorials/TutorialViews.h"

namespace Korv {

void RegisterTutorials(FeatureRegistry& registry) {
    registry.popups.Add<TutorialCharacterSelectionPopup>(
        [](GameObject* p) { return TutorialCharacterSelectionPopup::Create(p); });
}

}  // namespace Korv
