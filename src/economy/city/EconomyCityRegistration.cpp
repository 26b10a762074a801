/*
 * Hands the registry a factory for each of three popups, which builds the popup under the given
 * parent. A static initializer also sets LevelUpPopup as the type for level-up requests, so the
 * request code need not know that class.
 */
#include "economy/city/EconomyCityRegistration.h"

#include <typeinfo>

#include "economy/LevelUpPopupRequest.h"
#include "economy/city/LevelUpPopup.h"
#include "economy/city/ProfitMultiplierPopup.h"
#include "economy/city/ReceiveRewardPopup.h"

namespace Korv {

namespace {
// Level-up requests are made below the city; they show this popup.
const bool levelUpPopupSet = (LevelUpPopupRequest::SetPopupType(typeid(LevelUpPopup)), true);
}  // namespace

void RegisterEconomyCity(FeatureRegistry& registry) {
    registry.popups.Add<ProfitMultiplierPopup>([](GameObject* p) { return ProfitMultiplierPopup::Create(p); });
    registry.popups.Add<LevelUpPopup>([](GameObject* p) { return LevelUpPopup::Create(p); });
    registry.popups.Add<ReceiveRewardPopup>([](GameObject* p) { return ReceiveRewardPopup::Create(p); });
}

}  // namespace Korv
