#include "island/IslandRegistration.h"

#include "content/properties/Properties.h"
#include "island/ExpansionChestProperties.h"
#include "island/ExpansionSignProperties.h"
#include "island/PresentWalkerBalloonProperties.h"
#include "island/RoadProperties.h"
#include "island/RoadSelectionPopup.h"
#include "island/SceneryProperties.h"
#include "island/SilverKeyBalloonProperties.h"
#include "island/WalkerBalloonGroupProperties.h"
#include "island/WalkerBalloonProperties.h"
#include "island/WalkerProperties.h"

namespace Korv {

namespace {

std::shared_ptr<BaseProperties> MakeWalker(const PropertiesDictionary& dict, Properties& registry,
                                           const std::string& baseKey) {
    return std::make_shared<WalkerProperties>(dict, registry, baseKey);
}

// One balloon type, three classes chosen by the base key.
std::shared_ptr<BaseProperties> MakeWalkerBalloon(const PropertiesDictionary& dict, Properties&,
                                                  const std::string& baseKey) {
    if (baseKey == Properties::SilverKeyWalkerBalloonPropertiesBaseKey) {
        return std::make_shared<SilverKeyBalloonProperties>(dict, baseKey);
    }
    if (baseKey == Properties::PresentWalkerBalloonPropertiesBaseKey) {
        return std::make_shared<PresentWalkerBalloonProperties>(dict, baseKey);
    }
    return std::make_shared<WalkerBalloonProperties>(dict, baseKey);
}

}  // namespace

void RegisterIsland(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::ExpansionChestPropertiesTypeKey, &BalancingFactory::Make<ExpansionChestProperties>);
    b.Add(P::ExpansionSignPropertiesTypeKey, &BalancingFactory::Make<ExpansionSignProperties>);
    b.Add(P::RoadPropertiesTypeKey, &BalancingFactory::Make<RoadProperties>);
    b.Add(P::SceneryPropertiesTypeKey, &BalancingFactory::Make<SceneryProperties>);
    b.Add(P::WalkerPropertiesTypeKey, &MakeWalker);
    b.Add(P::WalkerBalloonPropertiesTypeKey, &MakeWalkerBalloon);
    b.Add(P::WalkerBalloonGroupPropertiesTypeKey, &BalancingFactory::Make<WalkerBalloonGroupProperties>);
    registry.popups.Add<RoadSelectionPopup>([](GameObject* parent) { return RoadSelectionPopup::Create(parent); });
}

}  // namespace Korv
