/*
 * Offers a building for keys: the deal is classed by rarity, unlock level and key costs, and the
 * class decides the currency of its price. TryCreate makes new deals, while saved ones are rebuilt
 * from the stored fields with the class worked out again. Purchase starts the payment and its
 * callback finishes through OnPaid, possibly later. A deal must be owned by a shared_ptr, because
 * that callback finds it through weak_from_this.
 */
#include "chests/KeyDeal.h"

#include "analytics/GameEventSequenceManager.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/Multipliers.h"
#include "island/IslandsManager.h"

namespace Korv {

const StoredFields<KeyDeal>& KeyDeal::Fields() {
    static const StoredFields<KeyDeal> fields{
        Stored(BuildingNameKey, &KeyDeal::_buildingName, std::string()),
        Stored(PriceMultiplierKey, &KeyDeal::_priceMultiplier, Decimal::Zero),
        Stored(PurchasedKey, &KeyDeal::_purchased, false),
    };
    return fields;
}

KeyDeal::KeyDeal(BuildingPtr buildingProperties, KeyDealType type, Decimal priceMultiplier,
                 const KeyDealServices& services)
    : _services(services),
      _buildingProperties(std::move(buildingProperties)),
      _buildingName(_buildingProperties ? _buildingProperties->BaseKey() : std::string()),
      _type(type),
      _priceMultiplier(priceMultiplier) {}

// An empty saved name leaves the building unset, which makes the type Invalid.
KeyDeal::KeyDeal(const StorageDictionary& storage, Properties& properties, const KeyDealServices& services)
    : _services(services) {
    Fields().Read(*this, storage);
    if (!_buildingName.empty()) _buildingProperties = properties.GetProperties<Korv::BuildingProperties>(_buildingName);
    _type = DetermineKeyDealType(_services, _buildingProperties.get(), true);
}

// Leaves keyDeal untouched when the building does not qualify. The random factor is drawn once and
// stored, so loading a deal does not roll its price again.
bool KeyDeal::TryCreate(const KeyDealServices& services, const BuildingPtr& building, KeyDealPtr& keyDeal) {
    const KeyDealType type = DetermineKeyDealType(services, building.get(), false);
    if (type == KeyDealType::Invalid) return false;
    // A float turned into a decimal keeps 7 significant digits.
    const Decimal factor = Decimal::FromFloat(Random::Range(0.75f, 1.25f));
    keyDeal = std::make_shared<KeyDeal>(building, type, factor, services);
    return true;
}

// The surface check applies only to new deals. Restored and updated ones pass ignoreSurfaceType,
// so a deal already on offer is not lost over its terrain.
KeyDeal::KeyDealType KeyDeal::DetermineKeyDealType(const KeyDealServices& services,
                                                   const Korv::BuildingProperties* building, bool ignoreSurfaceType) {
    if (!building || building->BuildingType() == BuildingType::Landmark) return KeyDealType::Invalid;
    if (!ignoreSurfaceType && building->SurfaceType() != SurfaceType::AnyTypeOfLand &&
        !(services.islandsManager && services.islandsManager->HasUnlockedSurfaceType(building->SurfaceType())))
        return KeyDealType::Invalid;
    const int level = services.gameState->Level();
    if (building->BuildingRarity() == BuildingRarity::Rare) {
        if (building->GoldKeysConstructionCost() < 1) return KeyDealType::Invalid;
        if (building->IsUnlocked(level)) return KeyDealType::GoldUnlocked;
        // A locked building still qualifies if it unlocks soon: at level 10 with an allowance of
        // 5, unlock level 15 passes and 16 does not. The sum is made in 64 bits so that a large
        // allowance cannot overflow.
        return static_cast<std::int64_t>(building->GetNextUnlockLevel(level)) <=
                       static_cast<std::int64_t>(level) + services.maxLevelsHigherGoldBuilding
                   ? KeyDealType::GoldLocked
                   : KeyDealType::Invalid;
    }
    // Both key costs are required here because the price may be in either: gold while locked,
    // silver or gold once unlocked.
    if (building->SilverKeysConstructionCost() < 1 || building->GoldKeysConstructionCost() < 1)
        return KeyDealType::Invalid;
    if (building->IsUnlocked(level)) return KeyDealType::CashUnlocked;
    return static_cast<std::int64_t>(building->GetNextUnlockLevel(level)) <=
                   static_cast<std::int64_t>(level) + services.maxLevelsHigherCashBuilding
               ? KeyDealType::CashLocked
               : KeyDealType::Invalid;
}

// Run again after the level changes: a deal can go from CashLocked to CashUnlocked, which may move
// its price from gold to silver keys. The result tells whether the type changed.
bool KeyDeal::UpdateType() {
    const KeyDealType old = _type;
    _type = DetermineKeyDealType(_services, _buildingProperties.get(), true);
    return old != _type;
}

Currency KeyDeal::BuildingConstructionCost() const {
    if (!_buildingProperties || !_services.buildingsManager) return Currency::Invalid;
    return _services.buildingsManager->GetConstructionCost(*_buildingProperties);
}

// A base cost of 20, a deal factor of 0.8 and a multiplier of 1.5 give 20 * 1.2 = 24 gold keys.
// The multiplier is read at each call, so the price can move during the deal's life. The building
// must be set, which any type but Invalid ensures.
Currency KeyDeal::GoldKeyPrice() const {
    const Decimal factor = _priceMultiplier * _services.multipliers->GetMultiplier(MultiplierType::KeyDealGoldKeyCost);
    return Currency::GoldKeyCurrency(_buildingProperties->GoldKeysConstructionCost()) * factor;
}

Currency KeyDeal::SilverKeyPrice() const {
    const Decimal factor = _priceMultiplier * _services.multipliers->GetMultiplier(MultiplierType::KeyDealSilverKeyCost);
    return Currency::SilverKeyCurrency(_buildingProperties->SilverKeysConstructionCost()) * factor;
}

Currency KeyDeal::Price() const {
    switch (_type) {
        case KeyDealType::GoldLocked:
        case KeyDealType::GoldUnlocked:
        case KeyDealType::CashLocked: return GoldKeyPrice();
        case KeyDealType::CashUnlocked:
            // Silver keys buy only an unlocked building whose normal construction cost is cash;
            // with another currency the deal costs gold keys.
            return BuildingConstructionCost().IsMatchingName("Cash") ? SilverKeyPrice() : GoldKeyPrice();
        case KeyDealType::Invalid: break;
    }
    Log::Error("The KeyDeal is invalid, which means it doesn't have a price.");
    return Currency::Invalid;
}

void KeyDeal::Purchase() {
    // Keeps a deal from being charged twice, including while an earlier payment still waits for
    // its answer.
    if (_purchased || _paymentPending || _type == KeyDealType::Invalid) return;
    const Currency price = Price();
    // Set before the spend, since the callback may run inside that call and clear it; setting it
    // afterwards would leave the deal blocked.
    _paymentPending = true;
    auto answered = std::make_shared<bool>(false);
    // The weak pointer keeps a waiting callback from prolonging the deal's life.
    std::weak_ptr<KeyDeal> self = weak_from_this();
    // The price is captured so that OnPaid reports the amount charged, even if the multipliers
    // have moved since. After a refused spend the pending flag stays set if a more-currency popup
    // can still bring an answer; otherwise it is cleared so the player can try again.
    const bool paid = _services.gameState->SpendCurrencies(
        price, CurrenciesSpentReason::KeyDeals, [self, price, answered](bool success, CurrenciesPtr, auto) {
            *answered = true;
            auto deal = self.lock();
            if (!deal) return;
            deal->_paymentPending = false;
            if (success) deal->OnPaid(price);
        });
    // A spend that offered no more-currency popup has nothing left to wait for.
    if (!paid && !*answered && !GameState::CanShowMoreCashGold(price)) _paymentPending = false;
}

void KeyDeal::OnPaid(const Currency& price) {
    _services.buildingWarehouseManager->SaveBuilding(_buildingProperties, 0, false, true, WarehouseSource::Keydeal);
    // Set before the event fires, so listeners already see the deal as purchased.
    _purchased = true;
    _services.gameStats->KeydealPurchased(*_buildingProperties, price);
    if (_services.gameEventSequenceManager) _services.gameEventSequenceManager->LogKeyDealPurchase(_buildingName);
    KeyDealPurchasedEvent.Fire(this);
}

StorageDictionary KeyDeal::Serialize() const {
    StorageDictionary storage;
    // An Invalid deal is saved as an empty dictionary, without its building name.
    if (_type == KeyDealType::Invalid) return storage;
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
