/*
 * Ties the wheel popup's type to a builder that keeps no state and takes the parent from its
 * caller.
 */
#include "minigames/wheel/WheelRegistration.h"

#include "content/properties/Properties.h"
#include "minigames/wheel/WheelOfFortunePopup.h"

namespace Korv {

void RegisterWheelOfFortune(FeatureRegistry& registry) {
    registry.popups.Add<WheelOfFortunePopup>([](GameObject* p) { return WheelOfFortunePopup::Create(p); });
}

}  // namespace Korv
