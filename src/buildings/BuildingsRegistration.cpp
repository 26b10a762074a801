#include "buildings/BuildingsRegistration.h"

#include "content/properties/Properties.h"
#include "buildings/BuildConfirmPopup.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/CommercialBuildingProperties.h"
#include "buildings/CommunityBuildingProperties.h"
#include "buildings/DecorationBuildingProperties.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/ResidentialBuildingProperties.h"

namespace Korv {

void RegisterBuildings(FeatureRegistry& registry) {
    using P = Properties;
    BalancingFactory& b = registry.balancing;
    b.Add(P::CommercialBuildingPropertiesTypeKey, &BalancingFactory::Make<CommercialBuildingProperties>);
    b.Add(P::CommunityBuildingPropertiesTypeKey, &BalancingFactory::Make<CommunityBuildingProperties>);
    b.Add(P::DecorationBuildingPropertiesTypeKey, &BalancingFactory::Make<DecorationBuildingProperties>);
    b.Add(P::LandmarkBuildingPropertiesTypeKey, &BalancingFactory::Make<LandmarkBuildingProperties>);
    b.Add(P::ResidentialBuildingPropertiesTypeKey, &BalancingFactory::Make<ResidentialBuildingProperties>);
    registry.popups.Add<BuildConfirmPopup>([](GameObject* parent) { return BuildConfirmPopup::Create(parent); });
    // The island's view templates make building kinds with the building views.
    BuildingViewTemplates::RegisterWithIslandTemplates();
}

}  // namespace Korv
