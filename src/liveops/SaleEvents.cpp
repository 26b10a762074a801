/*
 * Runs four sale events on top of LiveOpsEvent: a single product, currency packs, expansions and
 * islands. Each can be built from schedule values or from a save, and its static Fields() table
 * serves both directions: the restoring constructor reads through it and Serialize() writes
 * through it after the base has filled the dictionary. Equals() adds the sale's own values to the
 * base comparison. The single product sale also depends on the store, so it looks its products up
 * at construction and again whenever the store reports that it is initialized.
 */
#include "liveops/SaleEvents.h"

#include "core/storage/StoredFields.h"
#include "economy/GameStats.h"
#include "liveops/ExpansionSaleEvent.h"
#include "liveops/SaleAnnouncementPopupRequests.h"
#include "shop/types/IAPStore.h"

namespace Korv {

namespace {

// Fills request from the start asset once it is loaded; answers whether there is one.
template <typename Make>
bool StartRequest(bool hasAsset, const std::shared_ptr<LoadedAsset>& loaded, PopupRequestPtr& request, Make make) {
    // Always overwritten, so a request left over from the caller never survives. The two results
    // are independent: an asset that exists but has not loaded yet gives true with a null request.
    // make runs at most once, which is what lets the callers move closeCallback inside it.
    request = loaded ? make(loaded) : nullptr;
    return hasAsset;
}

}  // namespace

// Single product sale.

const StoredFields<SingleIAPSaleEvent>& SingleIAPSaleEvent::Fields() {
    static const StoredFields<SingleIAPSaleEvent> fields{
        Stored(IAPSuffixKey, &SingleIAPSaleEvent::_iapSuffix, std::string())};
    return fields;
}

SingleIAPSaleEvent::SingleIAPSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                       IAPStore* iapStore, std::string iapSuffix)
    : LiveOpsEvent(timing, services), _iapStore(iapStore), _iapSuffix(std::move(iapSuffix)) {
    Subscribe();
}

SingleIAPSaleEvent::SingleIAPSaleEvent(IAPStore* iapStore, StorageDictionary storage,
                                       const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services), _iapStore(iapStore) {
    // The suffix has to be restored before Subscribe(), because that call searches the store for
    // it at once.
    Fields().Read(*this, Storage());
    Subscribe();
}

void SingleIAPSaleEvent::Subscribe() {
    if (_iapStore) _storeInitialized = _iapStore->InitializedEvent.Subscribe([this] { OnIAPStoreInitialized(); });
    // The search also runs directly, since the store may have been initialized before this event
    // existed; in that case waiting for the event alone could leave both products null.
    OnIAPStoreInitialized();
}

// Can run any number of times. Both products are cleared first, so a search that finds nothing, or
// a missing store, leaves null and makes IsValid() false instead of keeping products from an
// earlier run.
void SingleIAPSaleEvent::OnIAPStoreInitialized() {
    _storeProduct = nullptr;
    _saleEventStoreProduct = nullptr;
    if (!_iapStore) return;
    // A product matches when it has one of the two categories and its identifier contains the
    // suffix, at whatever position.
    const auto matches = [this](const Korv5StoreProduct& p, StoreProductCategory a, StoreProductCategory b) {
        return (p.Category() == a || p.Category() == b) && p.Identifier().find(_iapSuffix) != std::string::npos;
    };
    _storeProduct = _iapStore->FindProduct(
        [&](const Korv5StoreProduct& p) { return matches(p, StoreProductCategory::Shop, StoreProductCategory::Chest); },
        false);
    // Same suffix, other categories: this is the only link between the regular product and its
    // sale counterpart. Finding one without the other is possible, hence the double check in
    // IsValid().
    _saleEventStoreProduct = _iapStore->FindProduct(
        [&](const Korv5StoreProduct& p) {
            return matches(p, StoreProductCategory::ShopSale, StoreProductCategory::ChestOTO);
        },
        false);
}

bool SingleIAPSaleEvent::IsValid() const {
    return LiveOpsEvent::IsValid() && _storeProduct && _saleEventStoreProduct;
}

// The subscription goes first, so that the store cannot call back into an event whose base is
// already released.
void SingleIAPSaleEvent::Release() {
    _storeInitialized.Reset();
    LiveOpsEvent::Release();
}

// The cast is reached only once the base comparison has accepted other, and relies on it to turn
// away null and events of another type.
bool SingleIAPSaleEvent::Equals(const LiveOpsEvent* other) const {
    return LiveOpsEvent::Equals(other) && static_cast<const SingleIAPSaleEvent*>(other)->_iapSuffix == _iapSuffix;
}

StorageDictionary SingleIAPSaleEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

bool SingleIAPSaleEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    // Chest products announce themselves in the chest pages, not here.
    if (!IsValid() || _storeProduct->Category() != StoreProductCategory::Shop) loaded = nullptr;
    // Clearing loaded above leaves hasAsset alone, so an invalid or chest sale still reports its
    // asset but hands out no request. IsValid() is tested before the category because it
    // guarantees that _storeProduct is not null.
    return StartRequest(hasAsset, loaded, request, [&](const std::shared_ptr<LoadedAsset>& asset) {
        return std::make_shared<IAPSaleEventAnnouncementPopupRequest>(asset, std::move(closeCallback), EndDateTime(),
                                                                     _storeProduct, _saleEventStoreProduct);
    });
}

// Currency packs sale.

const StoredFields<MultiCurrencyIAPSaleEvent>& MultiCurrencyIAPSaleEvent::Fields() {
    static const StoredFields<MultiCurrencyIAPSaleEvent> fields{
        Stored(ActiveIAPTypeKey, &MultiCurrencyIAPSaleEvent::_activeIAPType, IAPType::Cash)};
    return fields;
}

MultiCurrencyIAPSaleEvent::MultiCurrencyIAPSaleEvent(const LiveOpsEventTiming& timing,
                                                     const LiveOpsEventServices& services, IAPType iapType)
    : LiveOpsEvent(timing, services), _activeIAPType(iapType) {}

MultiCurrencyIAPSaleEvent::MultiCurrencyIAPSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services) {
    Fields().Read(*this, Storage());
}

// CashAndGold accepts either currency, while Cash rejects Gold and the reverse. There is no
// default case: a value outside the enum falls through to false and the sale applies to nothing.
bool MultiCurrencyIAPSaleEvent::IsRelevantForCurrency(CurrencyType currencyType) const {
    switch (_activeIAPType) {
        case IAPType::Cash: return currencyType == CurrencyType::Cash;
        case IAPType::Gold: return currencyType == CurrencyType::Gold;
        case IAPType::CashAndGold: return currencyType == CurrencyType::Cash || currencyType == CurrencyType::Gold;
    }
    return false;
}

// The empty check protects front(). Later currencies are ignored: a product listing Gold and then
// Cash is not part of a Cash sale.
bool MultiCurrencyIAPSaleEvent::IsRelevantForStoreProduct(const Korv5StoreProduct& storeProduct) const {
    const auto& currencies = storeProduct.Currencies();
    return !currencies.empty() && IsRelevantForCurrency(currencies.front().type);
}

bool MultiCurrencyIAPSaleEvent::Equals(const LiveOpsEvent* other) const {
    return LiveOpsEvent::Equals(other) &&
           static_cast<const MultiCurrencyIAPSaleEvent*>(other)->_activeIAPType == _activeIAPType;
}

StorageDictionary MultiCurrencyIAPSaleEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// Expansion sale.

const Decimal ExpansionSaleEvent::DiscountMultiplier = Decimal::Parse("0.5");

const StoredFields<ExpansionSaleEvent>& ExpansionSaleEvent::Fields() {
    static const StoredFields<ExpansionSaleEvent> fields{
        Stored(ActiveDiscountTypeKey, &ExpansionSaleEvent::_activeDiscountType, DiscountType::Cash)};
    return fields;
}

ExpansionSaleEvent::ExpansionSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                       DiscountType activeDiscountType)
    : LiveOpsEvent(timing, services), _activeDiscountType(activeDiscountType) {}

ExpansionSaleEvent::ExpansionSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : LiveOpsEvent(storage, services) {
    Fields().Read(*this, Storage());
}

bool ExpansionSaleEvent::Equals(const LiveOpsEvent* other) const {
    return LiveOpsEvent::Equals(other) &&
           static_cast<const ExpansionSaleEvent*>(other)->_activeDiscountType == _activeDiscountType;
}

StorageDictionary ExpansionSaleEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

bool ExpansionSaleEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    // The 0.5f passed below equals DiscountMultiplier but is not derived from it, so changing that
    // constant leaves this argument as it was.
    return StartRequest(hasAsset, loaded, request, [&](const std::shared_ptr<LoadedAsset>& asset) {
        return std::make_shared<RegularSaleEventAnnouncementPopupRequest>(
            asset, std::move(closeCallback), EndDateTime(), 0.5f, "expansion_sale_event_announcement");
    });
}

// Island sale.

const StoredFields<IslandSaleEvent>& IslandSaleEvent::Fields() {
    static const StoredFields<IslandSaleEvent> fields{
        Stored(ActiveDiscountTypeKey, &IslandSaleEvent::_discountType, DiscountType::Cash),
        Stored(DiscountMultiplierKey, &IslandSaleEvent::_discountMultiplier, Decimal::One)};
    return fields;
}

// The clamp is applied on this path only. With the range given in the header, 0.05 becomes 0.1 and
// 1.5 becomes 1.
IslandSaleEvent::IslandSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                 GameStats* gameStats, DiscountType discountType, Decimal discountMultiplier)
    : LiveOpsEvent(timing, services),
      _gameStats(gameStats),
      _discountType(discountType),
      _discountMultiplier(ClampDiscountMultiplier(discountMultiplier)) {}

IslandSaleEvent::IslandSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services, GameStats* gameStats)
    : LiveOpsEvent(storage, services), _gameStats(gameStats) {
    Fields().Read(*this, Storage());
}

// Without GameStats the island limit is skipped and the base alone decides. Otherwise 8 unlocked
// islands still allow the sale and 9 end it.
bool IslandSaleEvent::IsValid() const {
    return LiveOpsEvent::IsValid() && (!_gameStats || _gameStats->NumberOfIslandsUnlocked().Value() < IslandCount);
}

// Type and multiplier both count, so a schedule entry that changes just the multiplier compares as
// a different sale.
bool IslandSaleEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    const auto* o = static_cast<const IslandSaleEvent*>(other);
    return o->_discountType == _discountType && o->_discountMultiplier == _discountMultiplier;
}

StorageDictionary IslandSaleEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// Validity is not tested here, unlike in the single product sale; a loaded asset is enough for a
// request.
bool IslandSaleEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    return StartRequest(hasAsset, loaded, request, [&](const std::shared_ptr<LoadedAsset>& asset) {
        return std::make_shared<IslandSaleEventAnnouncementPopupRequest>(asset, std::move(closeCallback), EndDateTime());
    });
}

}  // namespace Korv
