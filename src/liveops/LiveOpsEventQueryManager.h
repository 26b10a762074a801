#pragma once
// Hands out one query per key, created on first use and kept for the life
// of the game, on the events manager's timeline.
#include <map>
#include <memory>

#include "buildings/types/BuildingType.h"
#include "core/Decimal.h"
#include "economy/types/CurrencyType.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventsTimeline.h"
#include "liveops/types/LiveOpsEventType.h"
#include "shop/types/StoreProductCategory.h"

namespace Korv {

class Korv5StoreProduct;

class LiveOpsEventQueryManager {
public:
    explicit LiveOpsEventQueryManager(LiveOpsEventsTimeline& timeline) : _timeline(&timeline) {}
    // Outside a session (tools, tests of other features): on an empty
    // timeline of its own.
    LiveOpsEventQueryManager() : _ownTimeline(std::make_unique<LiveOpsEventsTimeline>()), _timeline(_ownTimeline.get()) {}
    LiveOpsEventQueryManager(const LiveOpsEventQueryManager&) = delete;
    LiveOpsEventQueryManager& operator=(const LiveOpsEventQueryManager&) = delete;

    LiveOpsEventQuery& GetQuery(LiveOpsEventType type);
    // The sale queries, keyed by what is shown: a currency (its packs and bar),
    // a store category, a building type, one store product (by identity).
    LiveOpsEventQuery& GetQuery(CurrencyType currencyType);
    LiveOpsEventQuery& GetQuery(StoreProductCategory category);
    LiveOpsEventQuery& GetQuery(BuildingType buildingType);
    LiveOpsEventQuery& GetQuery(const std::shared_ptr<Korv5StoreProduct>& storeProduct);
    // The multiplier of the active extra-XP event, else 1.
    Decimal GetXPMultiplier();

    LiveOpsEventsTimeline& Timeline() { return *_timeline; }

private:
    std::unique_ptr<LiveOpsEventsTimeline> _ownTimeline;
    LiveOpsEventsTimeline* _timeline;
    std::map<LiveOpsEventType, std::unique_ptr<LiveOpsEventQuery>> _eventTypeQueries;
    std::map<CurrencyType, std::unique_ptr<LiveOpsEventQuery>> _currencySaleEventQueries;
    std::map<StoreProductCategory, std::unique_ptr<LiveOpsEventQuery>> _iapCategorySaleEventQueries;
    std::map<BuildingType, std::unique_ptr<LiveOpsEventQuery>> _buildingSaleEventQueries;
    // Keyed by the product itself; the queries hold the product, so a key is
    // never reused for another product.
    std::map<std::shared_ptr<Korv5StoreProduct>, std::unique_ptr<LiveOpsEventQuery>> _iapSaleEventQueries;
};

}  // namespace Korv
