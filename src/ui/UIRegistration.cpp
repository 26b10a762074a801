#include "ui/UIRegistration.h"

#include "content/localization/LanguageSelectPopup.h"
#include "ui/popups/GenericPopup.h"

namespace Korv {

void RegisterUI(FeatureRegistry& registry) {
    registry.popups.Add<GenericPopup>([](GameObject* p) { return GenericPopup::Create(p); });
    // The language popup's code sits with the localisation in content/, which
    // may not name the registry: its builder is registered here.
    registry.popups.Add<Translation::LanguageSelectPopup>(
        [](GameObject* p) { return Translation::LanguageSelectPopup::Create(p); });
}

}  // namespace Korv
