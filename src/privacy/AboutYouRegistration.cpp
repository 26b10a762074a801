/*
 * Gives the popup registry a builder that creates an AboutYouPopup from a GameObject.
 */
#include "privacy/AboutYouRegistration.h"

#include "privacy/AboutYouPopup.h"

namespace Korv {

void RegisterAboutYou(FeatureRegistry& registry) {
    registry.popups.Add<AboutYouPopup>([](GameObject* p) { return AboutYouPopup::Create(p); });
}

}  // namespace Korv
