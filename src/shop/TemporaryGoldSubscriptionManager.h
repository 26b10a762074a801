#pragma once
// The thirty days of gold: a lump at purchase, then a day's gold for each of
// the next thirty calendar days, collected day by day (a day not collected
// on its date is lost). Buying again stacks the new days onto the old ones.
#include <map>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "shop/types/IProductConsumer.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

class GameState;
class IAPStore;
class PopupManager;
class TemporaryGoldSubscriptionProperties;
class Korv5StoreProduct;

class TemporaryGoldSubscriptionDay {
public:
    TemporaryGoldSubscriptionDay(GameState* gameState, DateTime date, int gold);
    TemporaryGoldSubscriptionDay(StorageDictionary storage, GameState* gameState);

    DateTime Date() const { return _date; }
    int Gold() const { return _gold; }
    bool IsCollected() const { return _isCollected; }
    // A later subscription covers the day again: a collected day starts
    // over with that gold, an open one grows by it.
    void AddGold(int gold);
    void Collect(const void* earnSource);
    StorageDictionary Serialize() const;

    Event<> CollectedEvent;

private:
    StorageDictionary _storage;
    GameState* _gameState;
    DateTime _date = DateTime::MinValue;
    int _gold = 0;
    bool _isCollected = false;
};

// Asks for the calendar in which the player collects today's gold: queued,
// not dismissable, over a modal background.
class TemporaryGoldSubscriptionCalendarPopupRequest : public PopupRequest {
public:
    TemporaryGoldSubscriptionCalendarPopupRequest();
};

class TemporaryGoldSubscriptionManager
    : public IProductConsumer,
      public Givens<GameState, PopupManager, TemporaryGoldSubscriptionProperties, IAPStore> {
public:
    static constexpr int SubscriptionDurationInDays = 30;
    static constexpr const char* ThirtyDaySubscriptionGameProductName = "30d_temporary_gold_subscription";
    static constexpr const char* DaysKey = "TemporaryGoldSubscriptions";

    TemporaryGoldSubscriptionManager(StorageDictionary storage, GameState& gameState, PopupManager& popupManager,
                                     TemporaryGoldSubscriptionProperties& properties, IAPStore& iapStore);

    int GoldAtStartOfSubscription() const;
    int GoldPerDay() const;
    int TotalAmountOfGold() const { return GoldAtStartOfSubscription() + GoldPerDay() * SubscriptionDurationInDays; }
    std::shared_ptr<Korv5StoreProduct> TemporaryGoldSubscriptionStoreProduct() const;
    bool TryGetDay(DateTime date, std::shared_ptr<TemporaryGoldSubscriptionDay>& day) const;
    bool TryGetHighestDay(std::shared_ptr<TemporaryGoldSubscriptionDay>& day) const;
    const std::vector<std::shared_ptr<TemporaryGoldSubscriptionDay>>& Days() const { return _days; }

    bool CanConsumeProduct(const Korv5StoreProduct& product) const override;
    Translation::ILocalizedStringPtr GetConsumeSuccessPopupBodyText(const Korv5StoreProduct& product) const override;
    bool ConsumeProduct(const Korv5StoreProduct& product) override;

    void Serialize() const;
    void Release() {}

private:
    void AddOrExtendDay(DateTime date);

    StorageDictionary _storage;
    std::vector<std::shared_ptr<TemporaryGoldSubscriptionDay>> _days;
    std::map<DateTime, std::shared_ptr<TemporaryGoldSubscriptionDay>> _byDate;
};

}  // namespace Korv
