/*
 * Turns one deal into its saved form and back, and tells when its time is up. One field table
 * serves both directions: the loading constructor reads through it and Serialize writes through
 * it, so the saved and the loaded fields stay the same set. Expiry is measured on
 * AntiCheatDateTime, the clock that also supplies a missing end time.
 */
#include "economy/CurrenciesTraderOffer.h"

#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "core/StringFormat.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<CurrenciesTraderOffer>& CurrenciesTraderOffer::Fields() {
    // The end time's default is a function, so the clock is read when an offer is loaded, not once
    // when this static table is built.
    static const StoredFields<CurrenciesTraderOffer> fields{
        Stored(FromCurrencyKey, &CurrenciesTraderOffer::FromCurrencies),
        Stored(ToCurrencyKey, &CurrenciesTraderOffer::ToCurrencies),
        Stored(CouldAffordOfferImmediatelyKey, &CurrenciesTraderOffer::CouldAffordOfferImmediately, false),
        Stored(DidViewOfferKey, &CurrenciesTraderOffer::DidViewOffer, false),
        Stored(EndTimeKey, &CurrenciesTraderOffer::EndTime, [] { return AntiCheatDateTime::UtcNow(); }),
    };
    return fields;
}

CurrenciesTraderOffer::CurrenciesTraderOffer(CurrenciesPtr fromCurrencies, CurrenciesPtr toCurrencies,
                                             DateTime endTime, bool couldAffordOfferImmediately)
    : FromCurrencies(std::move(fromCurrencies)),
      ToCurrencies(std::move(toCurrencies)),
      EndTime(endTime),
      CouldAffordOfferImmediately(couldAffordOfferImmediately) {}

CurrenciesTraderOffer::CurrenciesTraderOffer(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
}

StorageDictionary CurrenciesTraderOffer::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

// At exactly the end time the offer still stands.
bool CurrenciesTraderOffer::HasExpired() const { return AntiCheatDateTime::UtcNow() > EndTime; }

std::string CurrenciesTraderOffer::ToString() const {
    const auto text = [](const CurrenciesPtr& c) { return c ? c->ToString() : std::string("{}"); };
    return Fmt("{0} -> {1} ({2})", text(FromCurrencies), text(ToCurrencies), EndTime.ToString());
}

}  // namespace Korv
