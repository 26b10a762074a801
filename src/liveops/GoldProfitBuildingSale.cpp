/*
 * Sells one building through the store and delivers it once it is paid for. The consumer half
 * checks at construction that the building exists, then accepts the matching product and saves a
 * new building to the warehouse. The event half looks that product up in the store, at
 * construction and again when the store reports it is initialized. It counts as valid only with
 * both a product and a valid consumer, which decides whether its announcements can appear.
 */
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "liveops/GoldProfitBuildingIAPConsumer.h"
#include "liveops/GoldProfitBuildingSaleEvent.h"
#include "liveops/SaleAnnouncementPopupRequests.h"
#include "shop/types/IAPStore.h"

namespace Korv {

GoldProfitBuildingIAPConsumer::GoldProfitBuildingIAPConsumer(ILiveOpsWarehouse& buildingWarehouseManager)
    : Givens(buildingWarehouseManager), _buildingWarehouseManager(buildingWarehouseManager) {
    // FindBuildingType returns an optional, and an empty one never equals Commercial, so an absent
    // building and one of another type both give false. The answer is kept for the consumer's
    // lifetime.
    _hasGoldProfitBuilding =
        _buildingWarehouseManager.FindBuildingType(GoldProfitBuildingBaseKey) == BuildingType::Commercial;
    if (!_hasGoldProfitBuilding)
        Log::Error("Gold profit building 'goldGenerator' could not be found. This means gold profit building IAPs "
                   "won't work!");
}

// The event's store lookup tests the same category and name, so keep the two in step or the sale
// offers a product this consumer refuses.
bool GoldProfitBuildingIAPConsumer::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::GoldProfitBuilding &&
           product.GameProductName() == GameProductName;
}

Translation::ILocalizedStringPtr GoldProfitBuildingIAPConsumer::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct&) const {
    return Translation::Localization::Key("tutorial.buildingwarehouse_new_building");
}

bool GoldProfitBuildingIAPConsumer::ConsumeProduct(const Korv5StoreProduct& product) {
    // The flag is tested first, so without the building the warehouse is never asked to save one.
    if (!_hasGoldProfitBuilding ||
        !_buildingWarehouseManager.SaveNewBuilding(GoldProfitBuildingBaseKey, WarehouseSource::GoldProfitBuildingSaleEvent)) {
        Log::Error("Can't consume product '" + product.Title() +
                   "' because it has the gold profit building could not be found.");
        return false;
    }
    return true;
}

GoldProfitBuildingSaleEvent::GoldProfitBuildingSaleEvent(const LiveOpsEventTiming& timing,
                                                         const LiveOpsEventServices& services, IAPStore* iapStore,
                                                         GoldProfitBuildingIAPConsumer* goldProfitBuildingIAPConsumer)
    : LiveOpsEvent(timing, services), _iapStore(iapStore), _goldProfitBuildingIAPConsumer(goldProfitBuildingIAPConsumer) {
    Subscribe();
}

GoldProfitBuildingSaleEvent::GoldProfitBuildingSaleEvent(IAPStore* iapStore,
                                                         GoldProfitBuildingIAPConsumer* goldProfitBuildingIAPConsumer,
                                                         StorageDictionary storage, const LiveOpsEventServices& services)
    : LiveOpsEvent(std::move(storage), services),
      _iapStore(iapStore),
      _goldProfitBuildingIAPConsumer(goldProfitBuildingIAPConsumer) {
    Subscribe();
}

void GoldProfitBuildingSaleEvent::Subscribe() {
    if (_iapStore) _storeInitialized = _iapStore->InitializedEvent.Subscribe([this] { OnIAPStoreInitialized(); });
    // Looks the product up right away, for a store that is already initialized. Without a store
    // this leaves the product null and the event invalid.
    OnIAPStoreInitialized();
}

void GoldProfitBuildingSaleEvent::OnIAPStoreInitialized() {
    _storeProduct = _iapStore ? _iapStore->FindProduct(
                                    [](const Korv5StoreProduct& p) {
                                        return p.Category() == StoreProductCategory::GoldProfitBuilding &&
                                               p.GameProductName() == GoldProfitBuildingIAPConsumer::GameProductName;
                                    },
                                    false)
                              : nullptr;
}

// While this is false the base class requests no announcement, and an event past its end goes
// straight to Ended.
bool GoldProfitBuildingSaleEvent::IsValid() const {
    return LiveOpsEvent::IsValid() && _storeProduct && _goldProfitBuildingIAPConsumer &&
           _goldProfitBuildingIAPConsumer->IsValid();
}

void GoldProfitBuildingSaleEvent::Release() {
    // Dropped before the base releases, so a late store initialization no longer calls into this
    // event.
    _storeInitialized.Reset();
    LiveOpsEvent::Release();
}

bool GoldProfitBuildingSaleEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    // A null request with a true result means the asset exists but is not loaded yet. The base
    // then marks nothing as seen and tries again when the download arrives.
    request = loaded ? std::make_shared<GoldProfitBuildingSaleEventPopupRequest>(loaded, std::move(closeCallback),
                                                                                EndDateTime(), _storeProduct)
                     : nullptr;
    return hasAsset;
}

}  // namespace Korv
