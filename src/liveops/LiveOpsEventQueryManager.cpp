/*
 * Finds queries in one map per kind of key and builds a missing one on the manager's timeline, so
 * callers with the same key share one query. Entries are not removed, which keeps the returned
 * references valid as long as the manager lives.
 */
#include "liveops/LiveOpsEventQueryManager.h"

#include "liveops/BuildingLiveOpsEvents.h"
#include "liveops/ExtraXPEvent.h"
#include "liveops/SaleEventQueries.h"

namespace Korv {

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(LiveOpsEventType type) {
    // Indexing adds an empty slot for a new key, and the reference lets the next line fill it in
    // place.
    auto& query = _eventTypeQueries[type];
    if (!query) query = std::make_unique<LiveOpsEventTypeQuery>(*_timeline, type);
    return *query;
}

namespace {

// Q must derive from LiveOpsEventQuery and take the timeline and the key in its constructor.
template <typename Q, typename Map, typename Key>
LiveOpsEventQuery& Cached(Map& queries, const Key& key, LiveOpsEventsTimeline& timeline) {
    auto& query = queries[key];
    if (!query) query = std::make_unique<Q>(timeline, key);
    return *query;
}

}  // namespace

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(CurrencyType currencyType) {
    return Cached<CurrencySaleEventQuery>(_currencySaleEventQueries, currencyType, *_timeline);
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(StoreProductCategory category) {
    return Cached<IAPCategorySaleEventQuery>(_iapCategorySaleEventQueries, category, *_timeline);
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(BuildingType buildingType) {
    return Cached<BuildingSaleEventQuery>(_buildingSaleEventQueries, buildingType, *_timeline);
}

LiveOpsEventQuery& LiveOpsEventQueryManager::GetQuery(const std::shared_ptr<Korv5StoreProduct>& storeProduct) {
    return Cached<IAPSaleEventQuery>(_iapSaleEventQueries, storeProduct, *_timeline);
}

Decimal LiveOpsEventQueryManager::GetXPMultiplier() {
    // The cast gives null both for no active event and for one of another class, so either case
    // yields 1.
    const auto* event = dynamic_cast<const ExtraXPEvent*>(GetQuery(LiveOpsEventType::ExtraXP).ActiveEvent().get());
    return event ? event->Multiplier() : Decimal::One;
}

}  // namespace Korv
