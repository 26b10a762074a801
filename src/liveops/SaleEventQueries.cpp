/*
 * Builds each query by handing the base a predicate that tests one event at a time. The predicates
 * find the event's concrete type by dynamic_cast and answer false for types they do not handle.
 * Each key is captured by value, so it lives as long as the predicate does.
 */
#include "liveops/SaleEventQueries.h"

#include <algorithm>

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/SaleEvents.h"
#include "shop/types/Korv5StoreProduct.h"

namespace Korv {

CurrencySaleEventQuery::CurrencySaleEventQuery(LiveOpsEventsTimeline& timeline, CurrencyType currencyType)
    : LiveOpsEventQuery(timeline, [currencyType](const LiveOpsEvent& e) {
          if (const auto* multi = dynamic_cast<const MultiCurrencyIAPSaleEvent*>(&e))
              return multi->IsRelevantForCurrency(currencyType);
          if (const auto* single = dynamic_cast<const SingleIAPSaleEvent*>(&e)) {
              // A single sale may have no product, and then it covers no currency.
              if (!single->StoreProduct()) return false;
              const auto& currencies = single->StoreProduct()->Currencies();
              return std::any_of(currencies.begin(), currencies.end(),
                                 [&](const StoreProductCurrency& c) { return c.type == currencyType; });
          }
          return false;
      }) {}

IAPCategorySaleEventQuery::IAPCategorySaleEventQuery(LiveOpsEventsTimeline& timeline, StoreProductCategory category)
    : LiveOpsEventQuery(timeline, [category](const LiveOpsEvent& e) {
          const auto* single = dynamic_cast<const SingleIAPSaleEvent*>(&e);
          // The category is that of the regular product, not of the sale product.
          return single && single->StoreProduct() && single->StoreProduct()->Category() == category;
      }) {}

BuildingSaleEventQuery::BuildingSaleEventQuery(LiveOpsEventsTimeline& timeline, BuildingType buildingType)
    : LiveOpsEventQuery(timeline, [buildingType](const LiveOpsEvent& e) {
          const auto* sale = dynamic_cast<const BuildingSaleEvent*>(&e);
          // The type is asked of the event anew on each test, not remembered here.
          return sale && sale->ActiveBuildingType() == buildingType;
      }) {}

IAPSaleEventQuery::IAPSaleEventQuery(LiveOpsEventsTimeline& timeline, std::shared_ptr<Korv5StoreProduct> storeProduct)
    : LiveOpsEventQuery(timeline, [storeProduct = std::move(storeProduct)](const LiveOpsEvent& e) {
          if (!storeProduct) return false;
          if (const auto* multi = dynamic_cast<const MultiCurrencyIAPSaleEvent*>(&e))
              return multi->IsRelevantForStoreProduct(*storeProduct);
          // Products are compared by pointer, so an equal copy does not match; either the regular
          // or the sale product will do.
          if (const auto* single = dynamic_cast<const SingleIAPSaleEvent*>(&e))
              return single->StoreProduct() == storeProduct || single->SaleEventStoreProduct() == storeProduct;
          return false;
      }) {}

}  // namespace Korv
