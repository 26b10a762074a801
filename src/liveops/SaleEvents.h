/*
 * Declares three live-ops events that share one pattern: a constructor for a newly scheduled sale,
 * another for one restored from a StorageDictionary, and a private Fields() table that ties the
 * stored keys to the members. The currency pack sale answers whether a currency or product is
 * covered, and the island sale exposes its multiplier through IDiscountEvent. The single product
 * sale instead resolves a pair of store products, which can change while the event lives.
 */
#pragma once
// The store and island sales: one store product (found by the suffix of its
// identifier), every currency pack of a currency, and the islands' unlock
// prices.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Decimal.h"
#include "core/EnumNames.h"
#include "economy/types/CurrencyType.h"
#include "liveops/IDiscountEvent.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class GameStats;
class IAPStore;
class Korv5StoreProduct;

// Both product pointers may be null until the store knows the products, so check IsValid() before
// using them.
class SingleIAPSaleEvent : public LiveOpsEvent {
public:
    // Key of the suffix in the save. Renaming it would make existing saves lose the value.
    static constexpr const char* IAPSuffixKey = "IAPSuffix";

    SingleIAPSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, IAPStore* iapStore,
                       std::string iapSuffix);
    SingleIAPSaleEvent(IAPStore* iapStore, StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::SingleIAP; }

    const std::string& IAPSuffix() const { return _iapSuffix; }
    // The regular product (shop or chest) and its sale counterpart.
    const std::shared_ptr<Korv5StoreProduct>& StoreProduct() const { return _storeProduct; }
    const std::shared_ptr<Korv5StoreProduct>& SaleEventStoreProduct() const { return _saleEventStoreProduct; }

    // Both products are in the store.
    bool IsValid() const override;
    void Release() override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;
    // Repeats the product search; called from the constructors as well as by the store's event, so
    // it must stay repeatable.
    void OnIAPStoreInitialized();

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<SingleIAPSaleEvent>& Fields();
    // Call only after _iapSuffix is set, as it searches immediately.
    void Subscribe();
    // Not owned and may be null, in which case no product is ever found and the sale stays
    // invalid.
    IAPStore* _iapStore;
    std::string _iapSuffix;
    std::shared_ptr<Korv5StoreProduct> _storeProduct;
    std::shared_ptr<Korv5StoreProduct> _saleEventStoreProduct;
    // Its callback captures this, so it must not outlast the event; Release() resets it.
    Subscription _storeInitialized;
};

class MultiCurrencyIAPSaleEvent : public LiveOpsEvent {
public:
    enum class IAPType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 2 };
    KORV_ENUM_NAMES_FRIEND(IAPType, {IAPType::Cash, "Cash"}, {IAPType::Gold, "Gold"},
                           {IAPType::CashAndGold, "CashAndGold"})
    static constexpr const char* ActiveIAPTypeKey = "ActiveIAPType";

    MultiCurrencyIAPSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, IAPType iapType);
    MultiCurrencyIAPSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::MultiCurrencyIAP; }

    IAPType ActiveIAPType() const { return _activeIAPType; }
    // A product counts by its first currency.
    bool IsRelevantForStoreProduct(const Korv5StoreProduct& storeProduct) const;
    // Judges the currency alone, without looking at whether the event is running or valid.
    bool IsRelevantForCurrency(CurrencyType currencyType) const;

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

private:
    static const StoredFields<MultiCurrencyIAPSaleEvent>& Fields();
    IAPType _activeIAPType = IAPType::Cash;
};

// The discount type and the multiplier together make up the sale's identity in Equals() and are
// the two values it adds to the save.
class IslandSaleEvent : public LiveOpsEvent, public IDiscountEvent {
public:
    enum class DiscountType : std::int32_t { Cash = 0, Gold = 1, CashAndGold = 2 };
    KORV_ENUM_NAMES_FRIEND(DiscountType, {DiscountType::Cash, "Cash"}, {DiscountType::Gold, "Gold"},
                           {DiscountType::CashAndGold, "CashAndGold"})
    static constexpr const char* ActiveDiscountTypeKey = "ActiveDiscountType";
    // Stored beside ActiveDiscountTypeKey; both keys must keep their spelling for saved sales to
    // be restored.
    static constexpr const char* DiscountMultiplierKey = "DiscountMultiplier";
    // The game has nine islands: with all unlocked there is nothing to sell.
    static constexpr std::int32_t IslandCount = 9;

    // A new sale: the multiplier is kept within 0.1 to 1.
    IslandSaleEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, GameStats* gameStats,
                    DiscountType discountType, Decimal discountMultiplier);
    // A restored sale, as stored.
    IslandSaleEvent(StorageDictionary storage, const LiveOpsEventServices& services, GameStats* gameStats);
    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Island; }

    DiscountType ActiveDiscountType() const { return _discountType; }
    Decimal DiscountMultiplier() const override { return _discountMultiplier; }

    bool IsValid() const override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<IslandSaleEvent>& Fields();
    // Not owned. Null is allowed and switches off the island limit in IsValid().
    GameStats* _gameStats;
    DiscountType _discountType = DiscountType::Cash;
    // One means no reduction. The range of 0.1 to 1 is not an invariant of this member, because a
    // restored value is taken without clamping.
    Decimal _discountMultiplier = Decimal::One;
};

}  // namespace Korv
