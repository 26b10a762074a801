/*
 * Turns the trader's balancing table into level-scaled whole amounts that saturate instead of
 * overflowing. The constructor reads the shared settings and one record per hierarchy currency;
 * after that only the overflow flag changes. A scaled getter goes through Scaled,
 * GetExponentialScale and TraderArithmetic::Multiply, then CurrenciesTrader::RoundCurrencyAmount
 * makes it a 64-bit integer, while InverseScale takes the same scale through Divide. Clamps on the
 * way end in ReportOverflow, which is why the arithmetic functions take the properties object.
 */
#include "economy/CurrenciesTraderProperties.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Log.h"
#include "economy/money/Currency.h"
#include "economy/CurrenciesTrader.h"

namespace Korv {

namespace {

// A decimal holds up to about 7.9e28; the scale stays well inside, and
// above 0 so the inverse scale can divide by it.
constexpr double MaxScale = 1e28;
constexpr double MinScale = 1e-18;

}  // namespace

// The loop in the body relies on _currencyHierarchy being filled by the initializer list: only
// names listed there get a record. With the default empty list no currency has one, and the
// lookups below give their no-record results.
CurrenciesTraderProperties::CurrenciesTraderProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _unlockLevel(GetProperty<std::int32_t>(UnlockLevelKey, 20)),
      _currencyHierarchy(GetProperty<std::vector<std::string>>(CurrencyHierarchyKey, {})),
      _missingCurrencyAmountMultiplier(
          GetProperty<Decimal>(MissingCurrencyAmountMultiplierKey, Decimal::Parse("1.25"))),
      _excessCurrencyAmountMultiplier(GetProperty<Decimal>(ExcessCurrencyAmountMultiplierKey, Decimal::Parse("0.75"))),
      _fromCurrencyOwnedAmountMultiplier(
          GetProperty<Decimal>(FromCurrencyOwnedAmountMultiplierKey, Decimal::Parse("1.25"))),
      _offerDurationSeconds(GetProperty<double>(OfferDurationSecondsKey, 172800.0)),
      _refreshIntervalSecondsMin(GetProperty<double>(RefreshIntervalSecondsMinKey, 86400.0)),
      _refreshIntervalSecondsMax(GetProperty<double>(RefreshIntervalSecondsMaxKey, 86400.0)),
      _splitFromCurrenciesIterations(GetProperty<std::int32_t>(SplitFromCurrenciesIterationsKey, 2)) {
    using D = CurrencyData;
    for (const std::string& name : _currencyHierarchy) {
        const auto dec = [&](std::string_view key) { return GetNestedProperty<Decimal>(name, key, Decimal::Zero, true); };
        CurrencyData data;
        data.ConversionMultiplier = dec(D::ConversionMultiplierKey);
        data.MissingCurrencyThreshold = dec(D::MissingCurrencyThresholdKey);
        data.MissingCurrencyMinimumAmount = dec(D::MissingCurrencyMinimumAmountKey);
        data.ExcessCurrencyThreshold = dec(D::ExcessCurrencyThresholdKey);
        data.ExcessCurrencyMinimumAmount = dec(D::ExcessCurrencyMinimumAmountKey);
        data.MinimumOfferAmount = dec(D::MinimumOfferAmountKey);
        data.MaximumOfferAmount = dec(D::MaximumOfferAmountKey);
        data.ScaleFactor = dec(D::ScaleFactorKey);
        // With the default cap of 0, a level of 0 or more gives min(level, 0) = 0 and e^0 = 1, so
        // amounts stay unscaled whatever the scale factor is.
        data.MaxScaleFactorLevel = GetNestedProperty<std::int32_t>(name, D::MaxScaleFactorLevelKey, 0, true);
        _currencyDatas.Set(name, data);
    }
}

const CurrenciesTraderProperties::CurrencyData* CurrenciesTraderProperties::FindCurrencyData(
    std::string_view currency) const {
    // The pointer refers to a record of this object, filled in the constructor and not changed
    // later, so it must not outlive the properties.
    return _currencyDatas.Find(currency);
}

int CurrenciesTraderProperties::GetCurrencyHierarchyIndex(std::string_view currency) const {
    for (std::size_t i = 0; i < _currencyHierarchy.size(); ++i)
        if (_currencyHierarchy[i] == currency) return static_cast<int>(i);
    return -1;
}

std::string CurrenciesTraderProperties::GetNextCurrencyInHierarchy(std::string_view currency) const {
    const int next = GetCurrencyHierarchyIndex(currency) + 1;
    // For the last of three names next is 3, equal to the size, and the result is InvalidCurrency;
    // without the bound the index would run off the vector.
    return next < static_cast<int>(_currencyHierarchy.size()) ? _currencyHierarchy[next] : Currency::InvalidCurrency;
}

std::string CurrenciesTraderProperties::GetPreviousCurrencyInHierarchy(std::string_view currency) const {
    const int index = GetCurrencyHierarchyIndex(currency);
    // Greater than 0 shuts out both the first name (0) and an absent one (-1).
    return index > 0 ? _currencyHierarchy[index - 1] : Currency::InvalidCurrency;
}

Decimal CurrenciesTraderProperties::GetConversionMultiplier(std::string_view currency) const {
    const CurrencyData* data = FindCurrencyData(currency);
    // The fallback of 1 covers only a currency outside the hierarchy; a record whose key is left
    // out yields 0 here.
    return data ? data->ConversionMultiplier : Decimal::One;
}

Decimal CurrenciesTraderProperties::GetExponentialScale(std::int32_t level, std::int32_t maxLevel,
                                                        const Decimal& scaleFactor) const {
    // Level 30 with a cap of 20 and a factor of 0.1 gives exponent 2, a scale of about 7.39. The
    // cap works from above only, so a negative level passes unchanged.
    const double exponent = static_cast<double>(std::min(level, maxLevel)) * scaleFactor.ToDouble();
    double scale = std::exp(exponent);
    // NaN fails every ordered comparison, so a plain > would let it through to FromDouble. An
    // infinite result of exp is caught here too.
    if (!(scale <= MaxScale)) {  // also NaN
        ReportOverflow("level scale");
        scale = MaxScale;
    } else if (scale < MinScale) {
        ReportOverflow("level scale");
        scale = MinScale;
    }
    return Decimal::FromDouble(scale);
}

std::int64_t CurrenciesTraderProperties::ScaleCurrencyAmount(const Decimal& amount, std::int32_t level,
                                                             std::int32_t maxLevel, const Decimal& scaleFactor) const {
    // Rounding comes last, on the scaled product: 100 at scale 7.39 is 739, then 740 at two
    // significant digits.
    return CurrenciesTrader::RoundCurrencyAmount(
        TraderArithmetic::Multiply(amount, GetExponentialScale(level, maxLevel, scaleFactor), *this), this);
}

// Shared path of the six getters below. The member pointer picks the amount, while cap and factor
// come from the same record, so all amounts of one currency grow at the same rate.
Decimal CurrenciesTraderProperties::Scaled(std::string_view currency, std::int32_t level,
                                           Decimal CurrencyData::*field) const {
    const CurrencyData* data = FindCurrencyData(currency);
    if (!data) return Decimal::Zero;
    return Decimal(ScaleCurrencyAmount(data->*field, level, data->MaxScaleFactorLevel, data->ScaleFactor));
}

Decimal CurrenciesTraderProperties::GetMissingCurrencyThreshold(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::MissingCurrencyThreshold);
}
Decimal CurrenciesTraderProperties::GetMissingCurrencyMinimumAmount(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::MissingCurrencyMinimumAmount);
}
Decimal CurrenciesTraderProperties::GetExcessCurrencyThreshold(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::ExcessCurrencyThreshold);
}
Decimal CurrenciesTraderProperties::GetExcessCurrencyMinimumAmount(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::ExcessCurrencyMinimumAmount);
}
Decimal CurrenciesTraderProperties::GetMinimumOfferAmount(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::MinimumOfferAmount);
}
Decimal CurrenciesTraderProperties::GetMaximumOfferAmount(std::string_view c, std::int32_t level) const {
    return Scaled(c, level, &CurrencyData::MaximumOfferAmount);
}

// Undoes ScaleCurrencyAmount only approximately, as both directions round: 740 at scale 7.39 gives
// about 100.1, then 100.
std::int64_t CurrenciesTraderProperties::InverseScale(std::string_view currency, const Decimal& amount,
                                                      std::int32_t level) const {
    const CurrencyData* data = FindCurrencyData(currency);
    if (!data) return 0;
    const Decimal scale = GetExponentialScale(level, data->MaxScaleFactorLevel, data->ScaleFactor);
    return CurrenciesTrader::RoundCurrencyAmount(TraderArithmetic::Divide(amount, scale, *this), this);
}

void CurrenciesTraderProperties::ReportOverflow(std::string_view what) const {
    if (_overflowReported) return;
    // One flag serves scales and amounts alike, so a clamped scale also silences later amount
    // clamps. It is mutable because const getters report through here.
    _overflowReported = true;
    Log::Warning("[CurrenciesTrader] The " + std::string(what) +
                 " of the trader's offers left the number range and was clamped; check the balancing of \"" +
                 BaseKey() + "\".");
}

// ---- saturating arithmetic -------------------------------------------------------

namespace TraderArithmetic {

namespace {

// The bound a result beyond the range saturates to, by its sign.
Decimal Bound(bool negative) { return negative ? Decimal::MinValue : Decimal::MaxValue; }

// Expects a value already truncated or rounded. A fraction would upset the range check:
// 9223372036854775807.4 lies above the maximum, yet truncates to it.
std::int64_t ToInt64(const Decimal& integral, const CurrenciesTraderProperties& p) {
    static const Decimal MaxInt64(std::numeric_limits<std::int64_t>::max());
    static const Decimal MinInt64(std::numeric_limits<std::int64_t>::min());
    if (integral > MaxInt64) {
        p.ReportOverflow("amount");
        return std::numeric_limits<std::int64_t>::max();
    }
    if (integral < MinInt64) {
        p.ReportOverflow("amount");
        return std::numeric_limits<std::int64_t>::min();
    }
    return integral.ToInt64();
}

}  // namespace

Decimal Multiply(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p) {
    try {
        return a * b;
    } catch (const OverflowError&) {
        p.ReportOverflow("amount");
        // Operands of different sign have a negative product, so -5e28 x 10 becomes MinValue.
        return Bound((a < Decimal::Zero) != (b < Decimal::Zero));
    }
}

Decimal Divide(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p) {
    // Answered up front and without a report, so a zero divisor does not count as a clamp.
    if (b == Decimal::Zero) return Decimal::Zero;
    try {
        return a / b;
    } catch (const OverflowError&) {
        p.ReportOverflow("amount");
        // A small divisor can lead here: 1e20 / 1e-18 is 1e38, beyond the decimal range.
        return Bound((a < Decimal::Zero) != (b < Decimal::Zero));
    }
}

Decimal Subtract(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p) {
    try {
        return a - b;
    } catch (const OverflowError&) {
        p.ReportOverflow("amount");
        // Comparing the operands gives the sign of the true difference without forming it: -7e28
        // minus 5e28 has a < b and becomes MinValue.
        return Bound(a < b);
    }
}

Decimal Add(const Decimal& a, const Decimal& b, const CurrenciesTraderProperties& p) {
    try {
        return a + b;
    } catch (const OverflowError&) {
        p.ReportOverflow("amount");
        // A sum leaves the range only when both operands have the same sign, so the sign of a
        // settles the bound.
        return Bound(a < Decimal::Zero);
    }
}

std::int64_t Truncate(const Decimal& value, const CurrenciesTraderProperties& p) {
    return ToInt64(Decimal::Truncate(value), p);
}

// Rounding before the range check matters at the edge: 9223372036854775807.5 goes to the even
// 9223372036854775808, one past the maximum, and is clamped back.
std::int64_t Round(const Decimal& value, const CurrenciesTraderProperties& p) {
    return ToInt64(Decimal::Round(value), p);
}

}  // namespace TraderArithmetic

}  // namespace Korv
