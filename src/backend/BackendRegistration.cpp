/*
 * Fills the shared registry with what this folder offers. Balancing type keys are mapped to
 * functions that make the matching properties object, and popup classes to functions that create
 * the popup. Nothing is built here; the registry receives only the means to do so.
 */
#include "backend/BackendRegistration.h"

#include "content/properties/Properties.h"
#include "backend/CloudStorageConflictPopup.h"
#include "backend/DeepLinkRewardProperties.h"
#include "backend/GiftCodePopup.h"
#include "backend/GiftCodeProperties.h"
#include "backend/GSLoginPopup.h"
#include "backend/LinkConfirmPopup.h"
#include "backend/LinkDevicePopup.h"

namespace Korv {

void RegisterBackend(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    // The key must match the type name used in the balancing data, since it is what the class is
    // registered under.
    b.Add(BalancingKeys::DeepLinkRewardPropertiesTypeKey, &BalancingFactory::Make<DeepLinkRewardProperties>);
    b.Add(BalancingKeys::GiftCodePropertiesTypeKey, &BalancingFactory::Make<GiftCodeProperties>);
    // The builders capture nothing and pass the given object on to Create, so they do not depend
    // on anything living in this function. A new popup of this folder needs its own line here.
    registry.popups.Add<LinkDevicePopup>([](GameObject* p) { return LinkDevicePopup::Create(p); });
    registry.popups.Add<LinkGetCodePopup>([](GameObject* p) { return LinkGetCodePopup::Create(p); });
    registry.popups.Add<LinkUseCodePopup>([](GameObject* p) { return LinkUseCodePopup::Create(p); });
    registry.popups.Add<LinkConfirmPopup>([](GameObject* p) { return LinkConfirmPopup::Create(p); });
    registry.popups.Add<GiftCodePopup>([](GameObject* p) { return GiftCodePopup::Create(p); });
    registry.popups.Add<CloudStorageConflictPopup>([](GameObject* p) { return CloudStorageConflictPopup::Create(p); });
    registry.popups.Add<GSLoginPopup>([](GameObject* p) { return GSLoginPopup::Create(p); });
    registry.popups.Add<GSRegisterPopup>([](GameObject* p) { return GSRegisterPopup::Create(p); });
}

}  // namespace Korv
