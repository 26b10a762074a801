#pragma once
// While active, part of one currency's balance can be traded for another at
// a fixed rate, in the start announcement's slider popup.
#include <cstdint>

#include "core/Decimal.h"
#include "economy/types/CurrencyType.h"
#include "liveops/AnnouncementPopupRequests.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class GameState;

class CurrencyExchangeLiveOpsEvent : public LiveOpsEvent {
public:
    static constexpr const char* FromCurrencyKey = "FromCurrency";
    static constexpr const char* ToCurrencyKey = "ToCurrency";
    static constexpr const char* ExchangeRateKey = "ExchangeRate";

    CurrencyExchangeLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                 CurrencyType fromCurrency, CurrencyType toCurrency, Decimal exchangeRate,
                                 GameState& gameState);
    CurrencyExchangeLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services, GameState& gameState);

    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::CurrencyExchange; }
    CurrencyType FromCurrency() const { return _fromCurrency; }
    CurrencyType ToCurrency() const { return _toCurrency; }
    Decimal ExchangeRate() const { return _exchangeRate; }

    // The player's balance of the from-currency.
    std::int64_t MaxFromCurrencyAmount() const;
    // That balance times percent, rounded to nearest (halves to even).
    std::int64_t GetFromAmount(Decimal percent) const;
    // fromAmount times the rate, rounded down.
    std::int64_t GetToAmount(std::int64_t fromAmount) const;
    // True only when the spend succeeded; the to-currency is earned then.
    bool TradeCurrencies(Decimal percent);

    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<CurrencyExchangeLiveOpsEvent>& Fields();
    GameState& _gameState;
    CurrencyType _fromCurrency = CurrencyType::GoldKey;
    CurrencyType _toCurrency = CurrencyType::DiamondKey;
    Decimal _exchangeRate = Decimal::One;
};

class CurrencyExchangeAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    CurrencyExchangeAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                             DateTime endTime, Korv::CurrencyExchangeLiveOpsEvent* liveOpsEvent);
    Korv::CurrencyExchangeLiveOpsEvent* CurrencyExchangeLiveOpsEvent() const { return _event; }

private:
    Korv::CurrencyExchangeLiveOpsEvent* _event;
};

}  // namespace Korv
