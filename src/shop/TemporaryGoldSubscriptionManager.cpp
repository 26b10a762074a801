/*
 * Pays gold in daily portions: a purchase gives a lump at once, then creates or tops up an entry
 * for each following day of the subscription. The entries live in two containers that share the
 * same objects, _byDate for lookup and saving and _days for date order, so a new day must go into
 * both. Construction loads the saved days and requests the calendar if today's gold is waiting. A
 * day's own gold is paid only through its Collect.
 */
#include "shop/TemporaryGoldSubscriptionManager.h"

#include "shop/TemporaryGoldSubscriptionPopups.h"

#include <algorithm>

#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/KeptAside.h"
#include "economy/GameState.h"
#include "content/localization/Localization.h"
#include "shop/TemporaryGoldSubscriptionProperties.h"
#include "shop/types/IAPStore.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

// typeid needs the complete popup class, so this can't be defined where the class is only
// declared.
TemporaryGoldSubscriptionCalendarPopupRequest::TemporaryGoldSubscriptionCalendarPopupRequest()
    : PopupRequest(typeid(TemporaryGoldSubscriptionCalendarPopup), true, false, true, false) {}


using Translation::Localization;


TemporaryGoldSubscriptionDay::TemporaryGoldSubscriptionDay(GameState* gameState, DateTime date, int gold)
    : _gameState(gameState), _date(date), _gold(gold) {}

// Missing keys fall back to DateTime::MinValue, 0 gold and not collected.
TemporaryGoldSubscriptionDay::TemporaryGoldSubscriptionDay(StorageDictionary storage, GameState* gameState)
    : _storage(std::move(storage)), _gameState(gameState) {
    _date = _storage.GetDateTime("Date", DateTime::MinValue);
    _gold = _storage.Get<int>("Gold", 0);
    _isCollected = _storage.Get<bool>("IsCollected", false);
}

// An uncollected 50 plus 50 waits as 100. A collected 50 has been paid already, so the day reopens
// with just the new 50.
void TemporaryGoldSubscriptionDay::AddGold(int gold) {
    if (_isCollected) {
        _isCollected = false;
        _gold = gold;
    } else {
        _gold += gold;
    }
}

void TemporaryGoldSubscriptionDay::Collect(const void* earnSource) {
    if (_isCollected) return;
    if (_gameState)
        _gameState->EarnCurrencies(Currency::GoldCurrency(_gold), CurrenciesEarnedReason::TemporaryGoldSubscription,
                                   FlyingCurrenciesData(earnSource, 1, 1.0f));
    // Set before the event fires, so a listener sees the day as collected. A second call then
    // neither pays nor fires.
    _isCollected = true;
    CollectedEvent.Fire();
}

StorageDictionary TemporaryGoldSubscriptionDay::Serialize() const {
    _storage.Set("Date", _date);
    _storage.Set("Gold", _gold);
    _storage.Set("IsCollected", _isCollected);
    return _storage;
}

TemporaryGoldSubscriptionManager::TemporaryGoldSubscriptionManager(StorageDictionary storage, GameState& gameState,
                                                                   PopupManager& popupManager,
                                                                   TemporaryGoldSubscriptionProperties& properties,
                                                                   IAPStore& iapStore)
    : Givens(gameState, popupManager, properties, iapStore), _storage(std::move(storage)) {
    KeptAside::ReadOrKeepAside(_storage, DaysKey, [&] {
        _days = _storage.GetModels<std::shared_ptr<TemporaryGoldSubscriptionDay>>(DaysKey, [&](StorageDictionary d) {
            return std::make_shared<TemporaryGoldSubscriptionDay>(std::move(d), &gameState);
        });
    });
    for (const auto& day : _days) _byDate.emplace(day->Date(), day);
    // Today's gold waits: the calendar opens by itself at the session's start.
    std::shared_ptr<TemporaryGoldSubscriptionDay> today;
    // Only today's entry is looked at; uncollected earlier days don't ask for the calendar.
    if (TryGetDay(AntiCheatDateTime::Today(), today) && !today->IsCollected()) {
        Log::Info("Today's temporary gold waits: asking for the calendar.");
        popupManager.RequestSinglePopup(std::make_shared<TemporaryGoldSubscriptionCalendarPopupRequest>());
    }
}

int TemporaryGoldSubscriptionManager::GoldAtStartOfSubscription() const {
    return Given<TemporaryGoldSubscriptionProperties>()->GoldAtStartOfSubscription();
}

int TemporaryGoldSubscriptionManager::GoldPerDay() const {
    return Given<TemporaryGoldSubscriptionProperties>()->GoldPerDay();
}

std::shared_ptr<Korv5StoreProduct> TemporaryGoldSubscriptionManager::TemporaryGoldSubscriptionStoreProduct() const {
    return Given<IAPStore>()->FindProduct(
        [](const Korv5StoreProduct& p) {
            return p.Category() == StoreProductCategory::TemporaryGoldSubscription &&
                   p.GameProductName() == ThirtyDaySubscriptionGameProductName;
        },
        false);
}

// The day argument is left untouched when nothing is found.
bool TemporaryGoldSubscriptionManager::TryGetDay(DateTime date, std::shared_ptr<TemporaryGoldSubscriptionDay>& day) const {
    const auto it = _byDate.find(date);
    if (it == _byDate.end()) return false;
    day = it->second;
    return true;
}

bool TemporaryGoldSubscriptionManager::TryGetHighestDay(std::shared_ptr<TemporaryGoldSubscriptionDay>& day) const {
    if (_days.empty()) return false;
    // The last entry is the latest date as long as _days is sorted. AddOrExtendDay sorts again
    // after each insertion, while loaded days keep their stored order.
    day = _days.back();
    return true;
}

// Same test as the product lookup above. The two must agree, or the product found there would be
// refused here.
bool TemporaryGoldSubscriptionManager::CanConsumeProduct(const Korv5StoreProduct& product) const {
    return product.Category() == StoreProductCategory::TemporaryGoldSubscription &&
           product.GameProductName() == ThirtyDaySubscriptionGameProductName;
}

// The amounts come from the current properties, the same ones ConsumeProduct pays by, not from the
// product.
Translation::ILocalizedStringPtr TemporaryGoldSubscriptionManager::GetConsumeSuccessPopupBodyText(
    const Korv5StoreProduct&) const {
    return Localization::Format(Localization::Key("temp_gold_subscription_purchase_successful"),
                                {Localization::Literal(std::to_string(GoldAtStartOfSubscription())),
                                 Localization::Literal(std::to_string(GoldPerDay()))});
}

bool TemporaryGoldSubscriptionManager::ConsumeProduct(const Korv5StoreProduct&) {
    Given<GameState>()->EarnCurrencies(Currency::GoldCurrency(GoldAtStartOfSubscription()),
                                       CurrenciesEarnedReason::TemporaryGoldSubscription,
                                       FlyingCurrenciesData(nullptr, 1, 1.0f));
    // Today earns only the lump; the first day to collect is tomorrow.
    const DateTime today = AntiCheatDateTime::Today();
    // For a duration of D days, buying again 10 days later tops up the D - 10 days still ahead and
    // adds 10 new ones at the end.
    for (int i = 1; i <= SubscriptionDurationInDays; ++i) AddOrExtendDay(today.AddDays(i));
    return true;
}

void TemporaryGoldSubscriptionManager::AddOrExtendDay(DateTime date) {
    std::shared_ptr<TemporaryGoldSubscriptionDay> day;
    if (TryGetDay(date, day)) {
        day->AddGold(GoldPerDay());
        return;
    }
    day = std::make_shared<TemporaryGoldSubscriptionDay>(Given<GameState>(), date, GoldPerDay());
    _byDate.emplace(date, day);
    _days.push_back(day);
    // Appending alone doesn't ensure date order, which TryGetHighestDay needs.
    std::stable_sort(_days.begin(), _days.end(), [](const auto& a, const auto& b) { return a->Date() < b->Date(); });
}

void TemporaryGoldSubscriptionManager::Serialize() const {
    std::vector<StorageDictionary> days;
    // Goes through _byDate, so the entries written are the ones TryGetDay can find. The function
    // passed below hands each dictionary on as it is.
    for (const auto& [date, day] : _byDate) days.push_back(day->Serialize());
    _storage.Set(DaysKey, days, [](const StorageDictionary& d) { return d; });
}

}  // namespace Korv
