#pragma once
// The requests of the sale events' start announcements: the announcement
// asset and countdown of every timed announcement, plus what the sale is
// about (a discount, a store product, a building type).
#include <memory>
#include <string>

#include "buildings/types/BuildingType.h"
#include "liveops/AnnouncementPopupRequests.h"

namespace Korv {

class Korv5StoreProduct;
using StoreProductPtr = std::shared_ptr<Korv5StoreProduct>;

// The expansion and upgrade sales: a percentage off.
class RegularSaleEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    RegularSaleEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                             DateTime endTime, float discountMultiplier, std::string analyticsScreenName);
    float DiscountMultiplier() const { return _discountMultiplier; }
    const std::string& AnalyticsScreenName() const { return _analyticsScreenName; }

private:
    float _discountMultiplier;
    std::string _analyticsScreenName;
};

// A store product on sale, bought from the announcement.
class BaseIAPSaleEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    const StoreProductPtr& SaleEventStoreProduct() const { return _saleEventStoreProduct; }

protected:
    BaseIAPSaleEventAnnouncementPopupRequest(const std::type_info& popupType,
                                             std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                             CloseCallback closeCallback, DateTime endTime,
                                             StoreProductPtr saleEventStoreProduct)
        : AnnouncementWithTimerPopupRequest(popupType, std::move(loadedAsset), std::move(closeCallback), endTime),
          _saleEventStoreProduct(std::move(saleEventStoreProduct)) {}

private:
    StoreProductPtr _saleEventStoreProduct;
};

class IAPSaleEventAnnouncementPopupRequest : public BaseIAPSaleEventAnnouncementPopupRequest {
public:
    IAPSaleEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                         DateTime endTime, StoreProductPtr storeProduct,
                                         StoreProductPtr saleEventStoreProduct);
    // The regular product, whose contents the sale product beats.
    const StoreProductPtr& StoreProduct() const { return _storeProduct; }

private:
    StoreProductPtr _storeProduct;
};

class GoldProfitBuildingSaleEventPopupRequest : public BaseIAPSaleEventAnnouncementPopupRequest {
public:
    GoldProfitBuildingSaleEventPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                            DateTime endTime, StoreProductPtr storeProduct);
};

class IslandSaleEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    IslandSaleEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                            DateTime endTime);
};

// Leads to the building shop's tab of the building type on sale.
class BuildingSaleEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    BuildingSaleEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                              DateTime endTime, Korv::BuildingType buildingType);
    Korv::BuildingType BuildingType() const { return _buildingType; }

private:
    Korv::BuildingType _buildingType;
};

class KeyToSuccessEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    KeyToSuccessEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, DateTime endTime,
                                              CloseCallback closeCallback);
};

}  // namespace Korv
