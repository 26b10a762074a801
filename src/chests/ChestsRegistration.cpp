#include "chests/ChestsRegistration.h"

#include "content/properties/Properties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/KeyDealsPopup.h"
#include "chests/TreasureChestPopup.h"

namespace Korv {

void RegisterChests(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::TreasureChestPropertiesTypeKey, &BalancingFactory::Make<TreasureChestProperties>);
    registry.popups.Add<KeyDealsPopup>([](GameObject* p) { return KeyDealsPopup::Create(p); });
    registry.popups.Add<TreasureChestPopup>([](GameObject* p) { return TreasureChestPopup::Create(p); });
}

}  // namespace Korv
