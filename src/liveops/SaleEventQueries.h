#pragma once
// The sale queries: which sale covers a currency, a store category, a
// building type or one store product. Each is a query of the events whose
// predicate its key decides.
#include <memory>

#include "buildings/types/BuildingType.h"
#include "economy/types/CurrencyType.h"
#include "liveops/LiveOpsEventQuery.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

class Korv5StoreProduct;

class CurrencySaleEventQuery : public LiveOpsEventQuery {
public:
    CurrencySaleEventQuery(LiveOpsEventsTimeline& timeline, CurrencyType currencyType);
};

class IAPCategorySaleEventQuery : public LiveOpsEventQuery {
public:
    IAPCategorySaleEventQuery(LiveOpsEventsTimeline& timeline, StoreProductCategory category);
};

class BuildingSaleEventQuery : public LiveOpsEventQuery {
public:
    BuildingSaleEventQuery(LiveOpsEventsTimeline& timeline, BuildingType buildingType);
};

class IAPSaleEventQuery : public LiveOpsEventQuery {
public:
    IAPSaleEventQuery(LiveOpsEventsTimeline& timeline, std::shared_ptr<Korv5StoreProduct> storeProduct);
};

}  // namespace Korv
