/*
 * Gives the popup registry a builder that creates a SettingsPopup from a GameObject.
 */
#include "privacy/PrivacyRegistration.h"

#include "privacy/SettingsPopup.h"

namespace Korv {

void RegisterPrivacy(FeatureRegistry& registry) {
    registry.popups.Add<SettingsPopup>([](GameObject* p) { return SettingsPopup::Create(p); });
}

}  // namespace Korv
