/*
 * Adds the builder of GenericPopup to the registry's popups under its type.
 */
#include "ui/UIRegistration.h"

#include "ui/popups/GenericPopup.h"

namespace Korv {

void RegisterUI(FeatureRegistry& registry) {
    registry.popups.Add<GenericPopup>([](GameObject* p) { return GenericPopup::Create(p); });
}

}  // namespace Korv
