#pragma once
// While it runs, the gold profit building is sold as a store product; its
// announcement carries the buy button. Stores no keys of its own.
#include <memory>

#include "liveops/LiveOpsEvent.h"

namespace Korv {

class GoldProfitBuildingIAPConsumer;
class IAPStore;
class Korv5StoreProduct;

class GoldProfitBuildingSaleEvent : public LiveOpsEvent {
public:
    GoldProfitBuildingSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                IAPStore* iapStore, GoldProfitBuildingIAPConsumer* goldProfitBuildingIAPConsumer);
    GoldProfitBuildingSaleEvent(IAPStore* iapStore, GoldProfitBuildingIAPConsumer* goldProfitBuildingIAPConsumer,
                                StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::GoldProfitBuilding; }

    const std::shared_ptr<Korv5StoreProduct>& StoreProduct() const { return _storeProduct; }
    // The product is in the store and the building in the balancing data.
    bool IsValid() const override;
    void Release() override;
    void OnIAPStoreInitialized();

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    void Subscribe();
    IAPStore* _iapStore;
    GoldProfitBuildingIAPConsumer* _goldProfitBuildingIAPConsumer;
    std::shared_ptr<Korv5StoreProduct> _storeProduct;
    Subscription _storeInitialized;
};

}  // namespace Korv
