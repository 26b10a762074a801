/*
 * Implements the discount events for buildings and upgrades and the VIP key event. Every class
 * keeps a table of its own stored fields and handles just those: the restoring constructor, Equals
 * and Serialize let the base do its part first and then add their own. Prices are discounted in
 * the shared sale base, while the subclasses decide which buildings a sale reaches. The key event
 * instead derives its rewards from live VIP and game state and passes VIP changes on to its
 * listeners until it is released.
 */
#include "liveops/BuildingLiveOpsEvents.h"

#include <algorithm>

#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "liveops/SaleAnnouncementPopupRequests.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/VIPGameManager.h"

namespace Korv {

// One table serves both reading and writing, so the two cannot disagree on a key. It is a local
// static, built on first use, and its defaults repeat the member initialisers in the class; keep
// both in step.
const StoredFields<BuildingLiveOpsEvent>& BuildingLiveOpsEvent::Fields() {
    static const StoredFields<BuildingLiveOpsEvent> fields{
        Stored(ActiveDiscountTypeKey, &BuildingLiveOpsEvent::_discountType, DiscountType::PurchasePrice),
        Stored(DiscountMultiplierKey, &BuildingLiveOpsEvent::_discountMultiplier, Decimal::One)};
    return fields;
}

// Only this constructor clamps the multiplier; the restoring one below does not.
BuildingLiveOpsEvent::BuildingLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                           DiscountType discountType, Decimal discountMultiplier)
    : LiveOpsEvent(timing, services), _discountType(discountType), _discountMultiplier(ClampDiscountMultiplier(discountMultiplier)) {}

BuildingLiveOpsEvent::BuildingLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services) {
    // Runs in the body because the member initialisers have set their defaults by then and the
    // read has to come after them. The base constructor has already taken the storage.
    Fields().Read(*this, Storage());
}

Currency BuildingLiveOpsEvent::GetDiscountedCurrency(const Currency& currency) const {
    // Leaves early so that the minimum of 1 below cannot turn a free price into a paid one.
    if (!currency.IsValid() || currency.Value <= 0) return currency;
    // A price of 99 at 0.7 gives 69.3 and becomes 69. A price of 1 at 0.1 rounds to 0 and is
    // lifted to 1, so a sale never makes a paid item free.
    const Decimal discounted = Decimal::Round(Decimal(static_cast<long long>(currency.Value)) * _discountMultiplier);
    return Currency(*currency.Name, std::max<std::int64_t>(1, discounted.ToInt64()));
}

// Rounded, so it can differ from the real discount: a multiplier of 0.333 gives 66.7 and reports
// 67. Compute prices from the multiplier, not from this.
int BuildingLiveOpsEvent::DiscountPercentage() const {
    return static_cast<int>(Decimal::Round((Decimal(1) - _discountMultiplier) * Decimal(100)).ToInt64());
}

bool BuildingLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    // The cast relies on the base comparison to have turned away null and events of another type,
    // so that check has to stay first.
    const auto* o = static_cast<const BuildingLiveOpsEvent*>(other);
    return o->_discountType == _discountType && o->_discountMultiplier == _discountMultiplier;
}

// Extends the dictionary the base returns; subclasses do the same with this one, so a stored event
// carries the fields of its whole class chain.
StorageDictionary BuildingLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// Upgrade sales use this version, while building sales override it. The result reports hasAsset,
// not whether a request was made, so a caller has to check the request separately. With no loaded
// asset the request is null and the close callback is dropped without being called.
bool BuildingLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<RegularSaleEventAnnouncementPopupRequest>(
                           loaded, std::move(closeCallback), EndDateTime(),
                           static_cast<float>(_discountMultiplier.ToDouble()), ScreenViewAnnouncement())
                     : nullptr;
    return hasAsset;
}

// The key for the building type has the same text in UpgradeSaleEvent but stores a different enum
// there. The classes are siblings, so the two never share one event's dictionary.
const StoredFields<BuildingSaleEvent>& BuildingSaleEvent::Fields() {
    static const StoredFields<BuildingSaleEvent> fields{
        Stored(ActiveBuildingCostTypeKey, &BuildingSaleEvent::_costType, BuildingCostType::Cash),
        Stored(ActiveBuildingTypeKey, &BuildingSaleEvent::_buildingType, Korv::BuildingType::Residential)};
    return fields;
}

BuildingSaleEvent::BuildingSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                     DiscountType discountType, Decimal discountMultiplier,
                                     BuildingCostType buildingCostType, Korv::BuildingType buildingType)
    : BuildingLiveOpsEvent(timing, services, discountType, discountMultiplier),
      _costType(buildingCostType),
      _buildingType(buildingType) {}

BuildingSaleEvent::BuildingSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : BuildingLiveOpsEvent(storage, services) {
    // Reads this class's fields alone; the base constructor has read the discount fields.
    Fields().Read(*this, Storage());
}

// A legendary building is matched by CashAndGold alone, since Cash and Gold each accept a single
// rarity. A value outside the enum matches nothing.
bool BuildingSaleEvent::MatchCostType(BuildingCostType costType, BuildingRarity rarity) {
    switch (costType) {
        case BuildingCostType::Cash: return rarity == BuildingRarity::Common;
        case BuildingCostType::Gold: return rarity == BuildingRarity::Rare;
        case BuildingCostType::CashAndGold: return true;
    }
    return false;
}

// Both conditions must hold: a Gold sale on Residential reaches a rare residential building, but
// not a common one or a rare building of another type.
bool BuildingSaleEvent::IsRelevantForBuilding(Korv::BuildingType buildingType, BuildingRarity buildingRarity) const {
    return buildingType == _buildingType && MatchCostType(_costType, buildingRarity);
}

bool BuildingSaleEvent::Equals(const LiveOpsEvent* other) const {
    if (!BuildingLiveOpsEvent::Equals(other)) return false;
    const auto* o = static_cast<const BuildingSaleEvent*>(other);
    return o->_costType == _costType && o->_buildingType == _buildingType;
}

StorageDictionary BuildingSaleEvent::Serialize() const {
    StorageDictionary storage = BuildingLiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// Differs from the base version in passing the building type to the popup instead of the
// multiplier. The result and the request have the same meaning as there.
bool BuildingSaleEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<BuildingSaleEventAnnouncementPopupRequest>(loaded, std::move(closeCallback),
                                                                                  EndDateTime(), _buildingType)
                     : nullptr;
    return hasAsset;
}

const StoredFields<UpgradeSaleEvent>& UpgradeSaleEvent::Fields() {
    static const StoredFields<UpgradeSaleEvent> fields{
        Stored(ActiveBuildingTypeKey, &UpgradeSaleEvent::_buildingType, BuildingType::Cash)};
    return fields;
}

UpgradeSaleEvent::UpgradeSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                   DiscountType discountType, Decimal discountMultiplier, BuildingType buildingType)
    : BuildingLiveOpsEvent(timing, services, discountType, discountMultiplier), _buildingType(buildingType) {}

UpgradeSaleEvent::UpgradeSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : BuildingLiveOpsEvent(storage, services) {
    Fields().Read(*this, Storage());
}

// True when every bit of the second value is set in the first. CashAndLandmark is 5: 5 & 4 = 4, so
// it contains Landmark, but 5 & 3 = 1, so it does not contain CashAndGold. Asking for Invalid,
// which is 0, is true for any set.
bool UpgradeSaleEvent::Contains(BuildingType buildingTypes, BuildingType buildingType) {
    const auto all = static_cast<std::int32_t>(buildingTypes);
    const auto one = static_cast<std::int32_t>(buildingType);
    return (all & one) == one;
}

// Turns the rarity into its single flag and tests that. A sale of type Invalid has no bits set and
// so reaches no rarity; an unknown rarity gives false.
bool UpgradeSaleEvent::MatchBuildingType(BuildingType buildingTypes, BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Common: return Contains(buildingTypes, BuildingType::Cash);
        case BuildingRarity::Rare: return Contains(buildingTypes, BuildingType::Gold);
        case BuildingRarity::Legendary: return Contains(buildingTypes, BuildingType::Landmark);
    }
    return false;
}

bool UpgradeSaleEvent::Equals(const LiveOpsEvent* other) const {
    if (!BuildingLiveOpsEvent::Equals(other)) return false;
    // Compares the whole flag set, so sales that merely overlap are different.
    return static_cast<const UpgradeSaleEvent*>(other)->_buildingType == _buildingType;
}

StorageDictionary UpgradeSaleEvent::Serialize() const {
    StorageDictionary storage = BuildingLiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

const Decimal KeyToSuccessLiveOpsEvent::InstantUpgradeMultiplier = Decimal(2);

const StoredFields<KeyToSuccessLiveOpsEvent>& KeyToSuccessLiveOpsEvent::Fields() {
    static const StoredFields<KeyToSuccessLiveOpsEvent> fields{
        Stored(BonusDiamondKeyStoreProductsKey, &KeyToSuccessLiveOpsEvent::_bonusDiamondKeyStoreProducts,
               std::vector<std::string>{})};
    return fields;
}

// The manager and the game state are kept as references and have to outlive the event.
KeyToSuccessLiveOpsEvent::KeyToSuccessLiveOpsEvent(const LiveOpsEventTiming& timing,
                                                   const LiveOpsEventServices& services, VIPGameManager& vipGameManager,
                                                   GameState& gameState,
                                                   std::vector<std::string> bonusDiamondKeyStoreProducts)
    : LiveOpsEvent(timing, services),
      _vipGameManager(vipGameManager),
      _gameState(gameState),
      _bonusDiamondKeyStoreProducts(std::move(bonusDiamondKeyStoreProducts)) {
    // Comes last, when all members are set, because a VIP change may call back into this object
    // from here on.
    Subscribe();
}

KeyToSuccessLiveOpsEvent::KeyToSuccessLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                                                   VIPGameManager& vipGameManager, GameState& gameState)
    : LiveOpsEvent(storage, services), _vipGameManager(vipGameManager), _gameState(gameState) {
    // The product list is restored before subscribing, so a listener woken by a VIP change sees
    // the stored list.
    Fields().Read(*this, Storage());
    Subscribe();
}

// The new state passed by the manager is ignored: listeners get a bare signal and ask
// ShouldGetRewards again. The callback captures this event, so the subscription must not outlast
// it.
void KeyToSuccessLiveOpsEvent::Subscribe() {
    _vipChanged = _vipGameManager.IsVIPChangedEvent.Subscribe([this](bool) { FireShouldGetRewardsChangedEvent(); });
}

bool KeyToSuccessLiveOpsEvent::IsValid() const { return _vipGameManager.VIPEnabled(); }
bool KeyToSuccessLiveOpsEvent::ShouldGetRewards() const { return _vipGameManager.IsSubscribed(); }
// Diamond keys need both a subscription and the game feature; ShouldGetRewards alone is not
// enough.
bool KeyToSuccessLiveOpsEvent::CanGetDiamondKeys() const { return ShouldGetRewards() && _gameState.DiamondKeysEnabled(); }

// The player's eligibility is tested before the list is searched. Identifiers must match exactly,
// and an empty list gives no product a bonus.
bool KeyToSuccessLiveOpsEvent::StoreProductGetsBonusDiamondKeys(const Korv5StoreProduct& storeProduct) const {
    return CanGetDiamondKeys() && std::find(_bonusDiamondKeyStoreProducts.begin(), _bonusDiamondKeyStoreProducts.end(),
                                            storeProduct.Identifier()) != _bonusDiamondKeyStoreProducts.end();
}

// Unsubscribes before the base releases, so a later VIP change no longer reaches this event.
void KeyToSuccessLiveOpsEvent::Release() {
    _vipChanged.Reset();
    LiveOpsEvent::Release();
}

// The order of the products does not matter: {a, b} equals {b, a}. The size check is needed
// because the search runs one way only, and without it {a} would equal {a, b}. This presumes lists
// without repeated ids.
bool KeyToSuccessLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    const auto& theirs = static_cast<const KeyToSuccessLiveOpsEvent*>(other)->_bonusDiamondKeyStoreProducts;
    if (theirs.size() != _bonusDiamondKeyStoreProducts.size()) return false;
    return std::all_of(_bonusDiamondKeyStoreProducts.begin(), _bonusDiamondKeyStoreProducts.end(),
                       [&](const std::string& id) { return std::find(theirs.begin(), theirs.end(), id) != theirs.end(); });
}

StorageDictionary KeyToSuccessLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// Follows the same contract as the sales: the result tells about the asset, and the request is
// null unless that asset is loaded.
bool KeyToSuccessLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<KeyToSuccessEventAnnouncementPopupRequest>(loaded, EndDateTime(),
                                                                                  std::move(closeCallback))
                     : nullptr;
    return hasAsset;
}

}  // namespace Korv
