/*
 * Connects the chest classes to the shared registry. The chest balancing type gets a factory
 * function under its type key, and each chest popup class gets a function that builds it.
 */
#include "chests/ChestsRegistration.h"

#include "content/properties/Properties.h"
#include "chests/TreasureChestProperties.h"
#include "chests/TreasureChestManagerProperties.h"
#include "chests/KeyDealsPopup.h"
#include "chests/TreasureChestContentsPopups.h"
#include "chests/TreasureChestPopup.h"

namespace Korv {

void RegisterChests(FeatureRegistry& registry) {
    BalancingFactory& b = registry.balancing;
    b.Add(BalancingKeys::TreasureChestPropertiesTypeKey, &BalancingFactory::Make<TreasureChestProperties>);
    // Each popup is registered under its own class, so a new chest popup needs its own entry here;
    // the object passed in goes straight to Create.
    registry.popups.Add<KeyDealsPopup>([](GameObject* p) { return KeyDealsPopup::Create(p); });
    registry.popups.Add<TreasureChestPopup>([](GameObject* p) { return TreasureChestPopup::Create(p); });
    registry.popups.Add<TreasureChestContents1Popup>([](GameObject* p) { return TreasureChestContents1Popup::Create(p); });
    registry.popups.Add<TreasureChestContents2Popup>([](GameObject* p) { return TreasureChestContents2Popup::Create(p); });
    registry.popups.Add<TreasureChestContents3Popup>([](GameObject* p) { return TreasureChestContents3Popup::Create(p); });
}

}  // namespace Korv
