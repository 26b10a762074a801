/*
 * Trades part of one currency's balance for another through the game state. The amounts flow one
 * way: a fraction of the balance gives the amount to spend, and that amount times the rate gives
 * the amount to earn. The earning waits in the callback of the spend, so a failed spend earns
 * nothing. One table of stored fields serves both loading and saving, which keeps their keys in
 * step. The announcement popup request gets a pointer back to the event.
 */
#include "liveops/CurrencyExchangeLiveOpsEvent.h"

#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "liveops/LiveOpsEventPopups.h"

namespace Korv {

const StoredFields<CurrencyExchangeLiveOpsEvent>& CurrencyExchangeLiveOpsEvent::Fields() {
    // Built on the first call and then shared by all events of this type. A new saved member needs
    // an entry here, or it is neither read nor written.
    static const StoredFields<CurrencyExchangeLiveOpsEvent> fields{
        Stored(FromCurrencyKey, &CurrencyExchangeLiveOpsEvent::_fromCurrency, CurrencyType::GoldKey),
        Stored(ToCurrencyKey, &CurrencyExchangeLiveOpsEvent::_toCurrency, CurrencyType::DiamondKey),
        Stored(ExchangeRateKey, &CurrencyExchangeLiveOpsEvent::_exchangeRate, Decimal::One),
    };
    return fields;
}

CurrencyExchangeLiveOpsEvent::CurrencyExchangeLiveOpsEvent(const LiveOpsEventTiming& timing,
                                                           const LiveOpsEventServices& services,
                                                           CurrencyType fromCurrency, CurrencyType toCurrency,
                                                           Decimal exchangeRate, GameState& gameState)
    : LiveOpsEvent(timing, services),
      _gameState(gameState),
      _fromCurrency(fromCurrency),
      _toCurrency(toCurrency),
      _exchangeRate(exchangeRate) {}

CurrencyExchangeLiveOpsEvent::CurrencyExchangeLiveOpsEvent(StorageDictionary storage,
                                                           const LiveOpsEventServices& services, GameState& gameState)
    : LiveOpsEvent(storage, services), _gameState(gameState) {
    // Runs in the body because the base must already hold the storage and the members their
    // initial values before they are overwritten.
    Fields().Read(*this, Storage());
}

std::int64_t CurrencyExchangeLiveOpsEvent::MaxFromCurrencyAmount() const {
    // Without a balance object the amount is 0, which makes TradeCurrencies stop before it spends.
    return _gameState.Balance() ? _gameState.Balance()->GetValue(ToCurrencyString(_fromCurrency)) : 0;
}

std::int64_t CurrencyExchangeLiveOpsEvent::GetFromAmount(Decimal percent) const {
    // percent is a fraction, with 1 meaning the whole balance. A balance of 25 at 0.5 gives 12.5
    // and rounds to 12, while 27 gives 13.5 and rounds to 14.
    return Decimal::Round(Decimal(static_cast<long long>(MaxFromCurrencyAmount())) * percent).ToInt64();
}

std::int64_t CurrencyExchangeLiveOpsEvent::GetToAmount(std::int64_t fromAmount) const {
    // Rounding down never pays out more than the rate allows: 25 at a rate of 0.1 is 2.5 and gives
    // 2.
    return Decimal::Floor(Decimal(static_cast<long long>(fromAmount)) * _exchangeRate).ToInt64();
}

bool CurrencyExchangeLiveOpsEvent::TradeCurrencies(Decimal percent) {
    const std::int64_t fromAmount = GetFromAmount(percent);
    // A small share can round to nothing: a balance of 3 at 0.1 is 0.3, so 0, and no trade is
    // made.
    if (fromAmount <= 0) return false;
    const Currency from(ToCurrencyString(_fromCurrency), fromAmount);
    // Also stops a percent above 1, which asks for more than the balance holds.
    if (!_gameState.CanAfford(from)) return false;
    const Currency to(ToCurrencyString(_toCurrency), GetToAmount(fromAmount));
    // The callback captures the game state and a copy of the earned amount instead of this event,
    // so it does not depend on the event still existing when it runs.
    GameState& gameState = _gameState;
    // Reported as traded only once the spend says so.
    return _gameState.SpendCurrencies(from, CurrenciesSpentReason::CurrencyExchangeEvent,
                                      [&gameState, to](bool success, CurrenciesPtr, StorePurchasePtr) {
                                          if (success && to.Value > 0)
                                              gameState.EarnCurrencies(to, CurrenciesEarnedReason::CurrencyExchangeEvent,
                                                                       FlyingCurrenciesData(nullptr, 1, 1.0f));
                                      });
}

bool CurrencyExchangeLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    // This cast checks nothing itself, so the base comparison has to turn away null and other
    // event types first.
    const auto* o = static_cast<const CurrencyExchangeLiveOpsEvent*>(other);
    return o->_fromCurrency == _fromCurrency && o->_toCurrency == _toCurrency && o->_exchangeRate == _exchangeRate;
}

StorageDictionary CurrencyExchangeLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

// The result and the request answer different questions. The result says whether there is an
// announcement asset, and request is set to null whenever no loaded asset was returned, so callers
// must test both.
bool CurrencyExchangeLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<CurrencyExchangeAnnouncementPopupRequest>(loaded, std::move(closeCallback),
                                                                                 EndDateTime(), this)
                     : nullptr;
    return hasAsset;
}

// Keeps the event as a plain pointer without owning it, so the event has to outlive each use of
// this request.
CurrencyExchangeAnnouncementPopupRequest::CurrencyExchangeAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    Korv::CurrencyExchangeLiveOpsEvent* liveOpsEvent)
    : AnnouncementWithTimerPopupRequest(typeid(CurrencyExchangeAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime),
      _event(liveOpsEvent) {}

}  // namespace Korv
