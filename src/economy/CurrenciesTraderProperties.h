#pragma once
// Balancing data of the currencies trader (base key "currenciesTrader"): the
// hierarchy of currencies it deals in, lowest first, the multipliers of its
// two price generators, the offer lifetime and pause, and per currency of
// the hierarchy its conversion multiplier, thresholds, offer bounds and the
// level scale ("currenciesTrader.<Currency>.<key>", all optional).
//
// Scaled values grow as e^(min(level, max) x scaleFactor); the scale is
// clamped to what a decimal can hold and amounts saturate at the 64-bit
// range, so no balancing value makes the offer computation throw (the first
// clamp is logged).
#include "content/properties/FixedSlot.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"

namespace Korv {

class CurrenciesTraderProperties : public BaseProperties {
public:
    static constexpr std::string_view UnlockLevelKey = "unlockLevel";
    static constexpr std::string_view CurrencyHierarchyKey = "currencyHierarchy";
    static constexpr std::string_view MissingCurrencyAmountMultiplierKey = "missingCurrencyAmountMultiplier";
    static constexpr std::string_view ExcessCurrencyAmountMultiplierKey = "excessCurrencyAmountMultiplier";
    static constexpr std::string_view FromCurrencyOwnedAmountMultiplierKey = "fromCurrencyOwnedAmountMultiplier";
    static constexpr std::string_view OfferDurationSecondsKey = "offerDurationSeconds";
    static constexpr std::string_view RefreshIntervalSecondsMinKey = "refreshIntervalSecondsMin";
    static constexpr std::string_view RefreshIntervalSecondsMaxKey = "refreshIntervalSecondsMax";
    static constexpr std::string_view SplitFromCurrenciesIterationsKey = "splitFromCurrenciesIterations";

    struct CurrencyData {
        static constexpr std::string_view ConversionMultiplierKey = "conversionMultiplier";
        static constexpr std::string_view MissingCurrencyThresholdKey = "missingCurrencyThreshold";
        static constexpr std::string_view MissingCurrencyMinimumAmountKey = "missingCurrencyMinimumAmount";
        static constexpr std::string_view ExcessCurrencyThresholdKey = "excessCurrencyThreshold";
        static constexpr std::string_view ExcessCurrencyMinimumAmountKey = "excessCurrencyMinimumAmount";
        static constexpr std::string_view MinimumOfferAmountKey = "minimumOfferAmount";
        static constexpr std::string_view MaximumOfferAmountKey = "maximumOfferAmount";
        static constexpr std::string_view ScaleFactorKey = "scaleFactor";
        static constexpr std::string_view MaxScaleFactorLevelKey = "maxScaleFactorLevel";

        Decimal ConversionMultiplier;
        Decimal MissingCurrencyThreshold;
        Decimal MissingCurrencyMinimumAmount;
        Decimal ExcessCurrencyThreshold;
        Decimal ExcessCurrencyMinimumAmount;
        Decimal MinimumOfferAmount;
        Decimal MaximumOfferAmount;
        Decimal ScaleFactor;
        std::int32_t MaxScaleFactorLevel = 0;
    };

    CurrenciesTraderProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    std::int32_t UnlockLevel() const { return _unlockLevel; }
    const std::vector<std::string>& CurrencyHierarchy() const { return _currencyHierarchy; }
    const Decimal& MissingCurrencyAmountMultiplier() const { return _missingCurrencyAmountMultiplier; }
    const Decimal& ExcessCurrencyAmountMultiplier() const { return _excessCurrencyAmountMultiplier; }
    const Decimal& FromCurrencyOwnedAmountMultiplier() const { return _fromCurrencyOwnedAmountMultiplier; }
    double OfferDurationSeconds() const { return _offerDurationSeconds; }
    double RefreshIntervalSecondsMin() const { return _refreshIntervalSecondsMin; }
    double RefreshIntervalSecondsMax() const { return _refreshIntervalSecondsMax; }
    std::int32_t SplitFromCurrenciesIterations() const { return _splitFromCurrenciesIterations; }
    // The record of a hierarchy currency, or null.
    const CurrencyData* FindCurrencyData(std::string_view currency) const;

    // -1 when the name is not in the hierarchy.
    int GetCurrencyHierarchyIndex(std::string_view currency) const;
    // One place higher or lower; "Invalid" outside the list (an absent name
    // has no previous currency, and the first of the list as its next).
    std::string GetNextCurrencyInHierarchy(std::string_view currency) const;
    std::string GetPreviousCurrencyInHierarchy(std::string_view currency) const;
    // The record's multiplier; 1 for a currency without a record.
    Decimal GetConversionMultiplier(std::string_view currency) const;

    // e^(min(level, maxLevel) x scaleFactor) in double precision, as a
    // decimal clamped to [1e-18, 1e28].
    Decimal GetExponentialScale(std::int32_t level, std::int32_t maxLevel, const Decimal& scaleFactor) const;
    std::int64_t ScaleCurrencyAmount(const Decimal& amount, std::int32_t level, std::int32_t maxLevel,
                                     const Decimal& scaleFactor) const;
    // The record's value scaled for the level (two significant digits); 0
    // for a currency without a record.
    Decimal GetMissingCurrencyThreshold(std::string_view currency, std::int32_t level) const;
    Decimal GetMissingCurrencyMinimumAmount(std::string_view currency, std::int32_t level) const;
    Decimal GetExcessCurrencyThreshold(std::string_view currency, std::int32_t level) const;
    Decimal GetExcessCurrencyMinimumAmount(std::string_view currency, std::int32_t level) const;
    Decimal GetMinimumOfferAmount(std::string_view currency, std::int32_t level) const;
    Decimal GetMaximumOfferAmount(std::string_view currency, std::int32_t level) const;
    // The amount divided by the currency's level scale, rounded to two
    // significant digits; 0 for a currency without a record.
    std::int64_t InverseScale(std::string_view currency, const Decimal& amount, std::int32_t level) const;

    // Called by the saturating arithmetic: logs the first clamp only.
    void ReportOverflow(std::string_view what) const;

private:
    Decimal Scaled(std::string_view currency, std::int32_t level, Decimal CurrencyData::*field) const;

    std::int32_t _unlockLevel;
    std::vector<std::string> _currencyHierarchy;
    Decimal _missingCurrencyAmountMultiplier;
    Decimal _excessCurrencyAmountMultiplier;
    Decimal _fromCurrencyOwnedAmountMultiplier;
    double _offerDurationSeconds;
    double _refreshIntervalSecondsMin;
    double _refreshIntervalSecondsMax;
    std::int32_t _splitFromCurrenciesIterations;
    OrderedMap<std::string, CurrencyData> _currencyDatas;
    mutable bool _overflowReported = false;
};

// Decimal arithmetic of the trader's offers that saturates instead of
// throwing: a result beyond the decimal range becomes its bound, a
// conversion to 64 bits beyond that range becomes the 64-bit bound. Every
// clamp is reported to the properties, which log the first one.
namespace TraderArithmetic {
Decimal Multiply(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p);
// A zero divisor gives 0.
Decimal Divide(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p);
Decimal Subtract(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p);
Decimal Add(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p);
// Toward zero.
std::int64_t Truncate(const Decimal& value, const CurrenciesTraderProperties& p);
// Half to even.
std::int64_t Round(const Decimal& value, const CurrenciesTraderProperties& p);
}  // namespace TraderArithmetic

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view CurrenciesTraderPropertiesBaseKey = "currenciesTrader";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct CurrenciesTraderProperties : FixedSlot<Korv::CurrenciesTraderProperties> {};
}  // namespace Slots

}  // namespace Korv
