// The one-time offers. The building offer reads the city's buildings and
// stores into the warehouse, the chest offer reads the chests, which the
// shop's own folder may not include.
#include <algorithm>
#include <vector>

#include "analytics/GameTuneManager.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/properties/Properties.h"
#include "core/Decimal.h"
#include "core/Random.h"
#include "core/storage/KeptAside.h"
#include "core/storage/StoredFields.h"
#include "core/services/Timing.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "island/BuildingProperties.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferBuildingProperties.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferProperties.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/OneTimeOfferTreasureChestProperties.h"
#include "shop/types/IAPStore.h"

namespace Korv {

bool OneTimeOfferBase::OfferEnabled() const { return _baseProperties->Enabled(); }

// A discount of 0.25 turns 1000 into 750 and 99 into 74, since 74.25 rounds to the nearest whole
// amount. In the building offer, asking for the discount can set and clamp it, so a price query
// may change state.
std::int64_t OneTimeOfferBase::GetDiscountedPrice(std::int64_t normalPrice) {
    return Currency::Multiply(normalPrice, Decimal::One - Decimal::FromFloat(CurrentDiscountPercentage()),
                              RoundingMethod::Nearest);
}

OneTimeOfferBuilding::OneTimeOfferBuilding(StorageDictionary storage, BuildingWarehouseManager& warehouse,
                                           GameState& gameState, GameStats& gameStats,
                                           BuildingsManager& buildingsManager,
                                           const OneTimeOfferBuildingProperties& properties,
                                           const Properties& allProperties)
    : OneTimeOfferBase(properties),
      _storage(std::move(storage)),
      _warehouse(&warehouse),
      _gameState(&gameState),
      _gameStats(&gameStats),
      _buildingsManager(&buildingsManager),
      _properties(&properties),
      _allProperties(&allProperties) {
    Fields().Read(*this, _storage);
    // The shown kinds are a plain map, which a row cannot hold: read beside
    // the table, a damaged map kept aside like a row's value.
    KeptAside::ReadOrKeepAside(_storage, ShownOffersKey, [&] {
        for (const auto& [key, time] : _storage.GetDictionary<double>(ShownOffersKey)) _shownOffers[key] = time;
    });
}

// One table serves the constructor's Read and Serialize's Write, so keys and defaults stay the
// same for both. The empty default lets CurrentDiscountPercentage tell a discount never set from
// one of 0.
const StoredFields<OneTimeOfferBuilding>& OneTimeOfferBuilding::Fields() {
    static const StoredFields<OneTimeOfferBuilding> fields{
        Stored(LastShownKey, &OneTimeOfferBuilding::_lastShown, 0.0),
        Stored(CurrentDiscountKey, &OneTimeOfferBuilding::_currentDiscount, std::optional<float>{}),
    };
    return fields;
}

float OneTimeOfferBuilding::CurrentDiscountPercentage() {
    // Kept within its bounds on read too: a stored value above 1 would price
    // the building below nothing, which the spend refuses, leaving the popup
    // locked.
    if (!_currentDiscount) _currentDiscount = _properties->InitialDiscount();
    // std::clamp needs the minimum not above the maximum, so the properties must keep that order.
    // The bounded value is stored back: with bounds 0.1 and 0.5, a stored 1.2 becomes 0.5.
    _currentDiscount = std::clamp(*_currentDiscount, _properties->MinimumDiscount(), _properties->MaximumDiscount());
    return *_currentDiscount;
}

void OneTimeOfferBuilding::SetCurrentDiscountPercentage(float value) {
    _currentDiscount = std::clamp(value, _properties->MinimumDiscount(), _properties->MaximumDiscount());
}

// Gives 0 until HasOrSelectsBuilding has set _building; asking for the price does not choose one.
std::int64_t OneTimeOfferBuilding::NormalPrice() {
    return _building ? _buildingsManager->GetConstructionCost(*_building).Value : 0;
}

// The building choice stands last because it has side effects: it prunes _shownOffers and may draw
// and keep a random building. The conditions before it prevent that while the offer is off, the
// level too low or the cooldown running.
bool OneTimeOfferBuilding::CanDealBeOffered(int level) {
    return OfferEnabled() && level >= _properties->MinimumLevelRequired() &&
           Timing::UtcNow() - _lastShown >= _properties->CooldownSeconds() && HasOrSelectsBuilding();
}

bool OneTimeOfferBuilding::IsOfferAvailable() { return HasOrSelectsBuilding(); }

// A chosen building stays while _building is set, so repeated queries give the same one. Otherwise
// one is drawn from the unlocked candidates, or from the locked ones when no unlocked building
// qualifies.
bool OneTimeOfferBuilding::HasOrSelectsBuilding() {
    if (_building) return true;
    const double now = Timing::UtcNow();
    // Dropping old entries lets a building be offered again. With an expiration of 100 and now at
    // 1000, one shown at 899 goes and one shown at 900 stays.
    std::erase_if(_shownOffers,
                  [&](const auto& entry) { return entry.second < now - _properties->ExpirationSeconds(); });
    const std::int64_t gold = _gameState->Balance()->GetValue("Gold");
    const int level = _gameState->Level();
    std::vector<std::shared_ptr<const Korv::BuildingProperties>> unlocked, locked;
    for (const auto& building : _allProperties->Fixed<Slots::AllBuildingProperties>()) {
        if (!building->ShowInShop() || _shownOffers.contains(building->BaseKey())) continue;
        const Currency cost = _buildingsManager->GetConstructionCost(*building);
        // What stays is priced in gold and out of the player's reach even when discounted. At a
        // discount of 0.25 a cost of 1000 becomes 750: with 750 gold it is skipped, with 749 it is
        // a candidate.
        if (!cost.IsMatchingName("Gold") || GetDiscountedPrice(cost.Value) <= gold) continue;
        (building->IsUnlocked(level) ? unlocked : locked).push_back(building);
    }
    const auto& candidates = unlocked.empty() ? locked : unlocked;
    if (candidates.empty()) return false;
    // The empty case has returned above, so the range holds at least one index.
    _building = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

// The building's stamp keeps it out of later choices until it expires, the offer's own stamp
// starts the cooldown. Call it while _building is still set, or the building gets no stamp.
void OneTimeOfferBuilding::OnOfferShown() {
    const double now = Timing::UtcNow();
    if (_building) _shownOffers[_building->BaseKey()] = now;
    _lastShown = now;
}

// Ignoring raises the next discount, where a purchase lowers it. OnOfferShown goes before Forget
// because it reads _building.
void OneTimeOfferBuilding::IgnoreOffer() {
    SetCurrentDiscountPercentage(CurrentDiscountPercentage() + _properties->DiscountIncrement());
    OnOfferShown();
    Forget();
}

void OneTimeOfferBuilding::Purchase(std::function<void()> onSuccess, std::function<void()> onPurchaseCanceled) {
    if (!_building) {
        if (onPurchaseCanceled) onPurchaseCanceled();
        return;
    }
    // Price and building are fixed here and captured by value, because _building and the discount
    // may have changed by the time the spend is answered.
    const Currency price = Currency::GoldCurrency(DiscountedPrice());
    const auto building = _building;
    _gameState->SpendCurrencies(
        price, 0, false, CurrenciesSpentReason::OneTimeOffer,
        [this, building, price, onSuccess = std::move(onSuccess), onPurchaseCanceled = std::move(onPurchaseCanceled)](
            bool success, const CurrenciesPtr&, const StorePurchasePtr& purchase) {
            // A purchase answered after the offer moved on buys what was shown.
            if (!success) {
                if (onPurchaseCanceled) onPurchaseCanceled();
                return;
            }
            _warehouse->SaveBuilding(building, 0, false, true, WarehouseSource::OneTimeOffer);
            // Lowered only after a successful spend, so a refused one leaves the discount as it
            // was.
            SetCurrentDiscountPercentage(CurrentDiscountPercentage() - _properties->DiscountDecrement());
            _gameStats->OneTimeOfferBuildingPurchased(building->BaseKey(), price);
            // Makes the bought building the current one again, so that OnOfferShown stamps its key
            // and listeners of OfferPurchasedEvent find it in the offer.
            _building = building;
            OnOfferShown();
            OfferPurchasedEvent.Fire(*this, purchase);
            if (onSuccess) onSuccess();
            Forget();
        });
}

// Mirrors the two reads in the constructor: the map by its own key, the other fields through the
// table.
void OneTimeOfferBuilding::Serialize() const {
    _storage.Set(ShownOffersKey, _shownOffers);
    Fields().Write(*this, _storage);
}

// ---- OneTimeOfferTreasureChest ----

const StoredFields<OneTimeOfferTreasureChest>& OneTimeOfferTreasureChest::Fields() {
    static const StoredFields<OneTimeOfferTreasureChest> fields{
        Stored(CurrentDiscountKey, &OneTimeOfferTreasureChest::_currentDiscount, DefaultDiscount),
        Stored(CurrentChestTypeKey, &OneTimeOfferTreasureChest::_chestType, DefaultOfferedChest),
        Stored(OfferLastShownKey, &OneTimeOfferTreasureChest::_offerLastShown, 0.0),
        Stored(LastIAPMadeKey, &OneTimeOfferTreasureChest::_lastIAPMade, std::optional<double>{}),
    };
    return fields;
}

OneTimeOfferTreasureChest::OneTimeOfferTreasureChest(StorageDictionary storage, TreasureChestManager& chests,
                                                     IAPStore& store,
                                                     const OneTimeOfferTreasureChestProperties& properties,
                                                     GameStats& gameStats, GameState& gameState)
    : OneTimeOfferBase(properties),
      _storage(std::move(storage)),
      _chests(&chests),
      _store(&store),
      _properties(&properties),
      _gameStats(&gameStats),
      _gameState(&gameState) {
    Fields().Read(*this, _storage);
    // Read fills _chestType directly, so the setter still has to replace a stored wooden chest and
    // fetch the matching _offeredChest.
    SetChestType(_chestType);
    // Any successful store purchase counts here, not just one of this offer, and restarts the
    // purchase cooldown checked in CanDealBeOffered.
    _storePurchases = store.PurchaseSuccessEvent.Subscribe(
        [this](const IAPStore::PurchasePtr&) { _lastIAPMade = Timing::UtcNow(); });
}

OneTimeOfferTreasureChest::~OneTimeOfferTreasureChest() = default;

// Keeps _chestType and _offeredChest in step, so change the type through here. Wooden is not
// offered and turns into silver.
void OneTimeOfferTreasureChest::SetChestType(TreasureChestType type) {
    _chestType = type == TreasureChestType::Wooden ? TreasureChestType::Silver : type;
    _offeredChest = _chests->GetTreasureChest(_chestType);
}

// The name follows _chestType, so the same call finds another product once OnOfferShown has moved
// to the next chest.
OneTimeOfferTreasureChest::ProductPtr OneTimeOfferTreasureChest::FindChestProduct(
    StoreProductCategory category) const {
    const std::string name = _chests->GetIAPGameProductNameFromChestType(_chestType);
    return _store->FindProduct(
        [&](const Korv5StoreProduct& p) { return p.Category() == category && p.GameProductName() == name; }, false);
}

// The fraction is cut off, not rounded: a sort price of 4.99 gives 4. Without a product the result
// is 0.
std::int64_t OneTimeOfferTreasureChest::NormalPrice() {
    const auto product = DiscountedChestIAP();
    // The local store fills no local price: its sort price is the one shown.
    return product ? Decimal::Truncate(product->SortPrice()).ToInt64() : 0;
}

std::string OneTimeOfferTreasureChest::OriginalFormattedStorePrice() const {
    const auto product = OriginalChestIAP();
    return product ? product->FormattedPrice() : std::string();
}

std::string OneTimeOfferTreasureChest::DiscountedFormattedStorePrice() const {
    const auto product = DiscountedChestIAP();
    return product ? product->FormattedPrice() : std::string();
}

Currency OneTimeOfferTreasureChest::KeyPrice() const {
    return _offeredChest ? _offeredChest->Properties().GetCost(_gameState->DiamondKeysEnabled()) : Currency();
}

// The amount changes and the currency stays: 20 keys at a discount of 0.25 become 15.
Currency OneTimeOfferTreasureChest::DiscountedKeyPrice() {
    Currency price = KeyPrice();
    price.Value = GetDiscountedPrice(price.Value);
    return price;
}

bool OneTimeOfferTreasureChest::IsOfferAvailable() { return OriginalChestIAP() && DiscountedChestIAP(); }

// Two waits apply, one since the offer was last shown and one since the last store purchase. The
// second passes when no purchase is recorded.
bool OneTimeOfferTreasureChest::CanDealBeOffered(int level) {
    const double now = Timing::UtcNow();
    return OfferEnabled() && level >= _properties->MinimumLevelRequired() &&
           now - _offerLastShown >= _properties->CooldownSeconds() &&
           (!_lastIAPMade || now - *_lastIAPMade >= _properties->IapCooldownSeconds()) && IsOfferAvailable();
}

// The offer moves on at once, silver to gold to platinum and back to silver, so prices and
// products read afterwards belong to the next chest. Code that displays the offer must read them
// first.
void OneTimeOfferTreasureChest::OnOfferShown() {
    switch (_chestType) {
        case TreasureChestType::Silver: SetChestType(TreasureChestType::Gold); break;
        case TreasureChestType::Gold: SetChestType(TreasureChestType::Platinum); break;
        default: SetChestType(TreasureChestType::Silver); break;
    }
    _offerLastShown = Timing::UtcNow();
}

// OnOfferShown comes last because it changes _chestType, while the statistics and the event's
// listeners need the chest just bought. A missing product skips the statistics alone.
void OneTimeOfferTreasureChest::Purchase(const StorePurchasePtr& purchase) {
    if (const auto product = DiscountedChestIAP()) _gameStats->OneTimeOfferTreasureChestPurchased(_chestType, *product);
    OfferPurchasedEvent.Fire(*this, purchase);
    OnOfferShown();
}

void OneTimeOfferTreasureChest::Serialize() const { Fields().Write(*this, _storage); }

// ---- OneTimeOfferManager ----

OneTimeOfferManager::OneTimeOfferManager(StorageDictionary storage, GameState& gameState, GameStats& gameStats,
                                         BuildingWarehouseManager& buildingWarehouseManager,
                                         TreasureChestManager& treasureChestManager, IAPStore& iapStore,
                                         GameTuneManager& gameTuneManager, Properties& properties,
                                         BuildingsManager& buildingsManager)
    : _storage(std::move(storage)), _gameTune(&gameTuneManager) {
    // The offers keep pointers to these properties, which must therefore outlive the manager.
    const auto& offers = *properties.Fixed<Slots::OneTimeOfferProperties>();
    _buildingOffer = std::make_unique<OneTimeOfferBuilding>(
        _storage.GetStorageDict(BuildingOfferKey), buildingWarehouseManager, gameState, gameStats, buildingsManager,
        *offers.OneTimeOfferBuildingProperties(), properties);
    _chestOffer = std::make_unique<OneTimeOfferTreasureChest>(_storage.GetStorageDict(ChestOfferKey),
                                                              treasureChestManager, iapStore,
                                                              *offers.OneTimeOfferTreasureChestProperties(),
                                                              gameStats, gameState);
}

OneTimeOfferManager::~OneTimeOfferManager() = default;

// Without the service the chest offer goes before the building offer. With it, a false
// sendUseEvent asks without reporting the use, though a purchase of the returned offer is still
// followed.
OneTimeOfferBase* OneTimeOfferManager::GetAvailableOffer(int level, bool sendUseEvent) {
    if (!_gameTune->IsAvailable()) {
        if (_chestOffer->CanDealBeOffered(level)) return _chestOffer.get();
        if (_buildingOffer->CanDealBeOffered(level)) return _buildingOffer.get();
        return nullptr;
    }
    // With the service only the offers' availability counts, not their own
    // level, cooldowns or switch.
    auto& question = _gameTune->OneTimeOfferQuestion();
    if (question.CanBeOffered(level)) {
        const OneTimeOfferOptions suggested = question.SuggestedOption();
        if (suggested == OneTimeOfferOptions::Building && _buildingOffer->IsOfferAvailable()) {
            if (sendUseEvent) question.Use(OneTimeOfferOptions::Building);
            FollowPurchase(*_buildingOffer);
            return _buildingOffer.get();
        }
        // Also reached when the building was suggested but is not available: the chest then stands
        // in and is the option reported. A suggestion of None offers neither.
        if (suggested != OneTimeOfferOptions::None && _chestOffer->IsOfferAvailable()) {
            if (sendUseEvent) question.Use(OneTimeOfferOptions::Chest);
            FollowPurchase(*_chestOffer);
            return _chestOffer.get();
        }
    }
    if (sendUseEvent) question.Use(OneTimeOfferOptions::None);
    return nullptr;
}

void OneTimeOfferManager::FollowPurchase(OneTimeOfferBase& offer) {
    // One subscription at a time: a later offer replaces the earlier one.
    _offerPurchased = offer.OfferPurchasedEvent.Subscribe([this](OneTimeOfferBase&, StorePurchasePtr purchase) {
        // The reward needs a product, so a purchase that comes as null or without one gives none.
        // The subscription ends either way.
        if (purchase && purchase->Product()) _gameTune->OneTimeOfferQuestion().TryReward(*purchase->Product());
        _offerPurchased.Reset();
    });
}

void OneTimeOfferManager::Serialize() const {
    _buildingOffer->Serialize();
    _chestOffer->Serialize();
}

void OneTimeOfferManager::Release() { _chestOffer->Release(); }

}  // namespace Korv
