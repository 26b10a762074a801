#pragma once
// One visit's deal of the currencies trader: what the player pays, what the
// player gets, until when, whether the balance covered it when it was made
// and whether the player has looked at it. Stored as the trader's
// "CurrentOffer" map.
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"
#include "economy/money/Currency.h"

namespace Korv {

template <typename Model>
class StoredFields;

class CurrenciesTraderOffer {
public:
    static constexpr const char* FromCurrencyKey = "FromCurrency";
    static constexpr const char* ToCurrencyKey = "ToCurrency";
    // Spelt so in saves.
    static constexpr const char* CouldAffordOfferImmediatelyKey = "CouldAffordOfferImmedietly";
    static constexpr const char* DidViewOfferKey = "DidViewOffer";
    static constexpr const char* EndTimeKey = "EndTime";

    CurrenciesTraderOffer(CurrenciesPtr fromCurrencies, CurrenciesPtr toCurrencies, DateTime endTime,
                          bool couldAffordOfferImmediately);
    // A stored offer; without an end time it ends right after loading.
    explicit CurrenciesTraderOffer(StorageDictionary storage);
    StorageDictionary Serialize() const;

    // The trusted clock is past the end time.
    bool HasExpired() const;
    void SetOfferViewed() { DidViewOffer = true; }
    // "{from} -> {to} ({end time})".
    std::string ToString() const;

    CurrenciesPtr FromCurrencies;
    CurrenciesPtr ToCurrencies;
    DateTime EndTime;
    bool CouldAffordOfferImmediately = false;
    bool DidViewOffer = false;

private:
    static const StoredFields<CurrenciesTraderOffer>& Fields();
    StorageDictionary _storage;
};

using CurrenciesTraderOfferPtr = std::shared_ptr<CurrenciesTraderOffer>;

}  // namespace Korv
