/*
 * Reads the wheel's prices, switches and per-currency scaling numbers once, at construction, and
 * hands them out read-only afterwards. The streaks come in already built, while the currency table
 * is filled here from a list of names plus one nested entry for each name.
 */
#include "minigames/WheelOfFortuneProperties.h"

#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

WheelOfFortuneProperties::WheelOfFortuneProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> streaks,
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> presentEventStreaks)
    : BaseProperties(propsDict, std::move(baseKey)),
      _streaks(std::move(streaks)),
      _presentEventStreaks(std::move(presentEventStreaks)),
      _normalPrice(GetProperty<Currency>(NormalPriceKey, Currency::Invalid)),
      _premiumPrice(GetProperty<Currency>(PremiumPriceKey, Currency::Invalid)),
      _presentsEnabled(GetProperty<bool>(PresentsEnabledKey, true)),
      _useExponential(GetProperty<bool>(UseExponentialFunctionKey, false)),
      _useLogarithmic(GetProperty<bool>(UseLogarithmicFunctionKey, false)) {
    // The list gives both the names and their order; with no list the table stays empty and every
    // lookup gives zeros.
    for (const std::string& name : GetProperty<std::vector<std::string>>(CurrenciesKey, {})) {
        WheelOfFortuneCurrencyData data(GetNestedProperty<Decimal>(name, ScaleKey, Decimal::Zero, true),
                                        GetNestedProperty<std::int64_t>(name, CapKey, 0, true),
                                        GetNestedProperty<std::int64_t>(name, OffsetKey, 0, true),
                                        GetNestedProperty<Decimal>(name, PowerKey, Decimal::Zero, true));
        // TryEmplace leaves an existing entry alone, so a repeated name is logged and its second
        // set of numbers dropped.
        if (!_currencyData.TryEmplace(name, std::move(data)).second)
            Log::Error(Fmt("wheelOfFortune.currencies names {0} twice; the first entry holds.", name));
    }
}

WheelOfFortuneCurrencyData WheelOfFortuneProperties::GetCurrencyData(std::string_view currency) const {
    // Returns a copy, so a caller changing it leaves the table as it was.
    if (const WheelOfFortuneCurrencyData* data = _currencyData.Find(currency)) return *data;
    return {};
}

}  // namespace Korv
