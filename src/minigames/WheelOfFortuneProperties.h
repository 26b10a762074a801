#pragma once
// Balancing data of the wheel of fortune (base key "wheelOfFortune"): the two
// spin prices, how segment amounts scale with the player's level per
// currency, and the streaks (segment sets) the wheel deals from.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Decimal.h"
#include "core/OrderedMap.h"
#include "economy/money/Currency.h"

namespace Korv {

class WheelOfFortuneStreakProperties;

// How one currency's segment amounts scale with the level.
class WheelOfFortuneCurrencyData {
public:
    WheelOfFortuneCurrencyData() = default;
    WheelOfFortuneCurrencyData(Decimal scaleMultiplier, std::int64_t cap, std::int64_t offset, Decimal power)
        : _scaleMultiplier(scaleMultiplier), _cap(cap), _offset(offset), _power(power) {}

    const Decimal& ScaleMultiplier() const { return _scaleMultiplier; }
    void SetScaleMultiplier(const Decimal& value) { _scaleMultiplier = value; }
    std::int64_t Cap() const { return _cap; }
    void SetCap(std::int64_t value) { _cap = value; }
    std::int64_t Offset() const { return _offset; }
    void SetOffset(std::int64_t value) { _offset = value; }
    const Decimal& Power() const { return _power; }
    void SetPower(const Decimal& value) { _power = value; }

private:
    Decimal _scaleMultiplier = Decimal::Zero;
    std::int64_t _cap = 0;
    std::int64_t _offset = 0;
    Decimal _power = Decimal::Zero;
};

class WheelOfFortuneProperties : public BaseProperties {
public:
    static constexpr const char* NormalPriceKey = "normalPrice";
    static constexpr const char* PremiumPriceKey = "premiumPrice";
    static constexpr const char* PresentsEnabledKey = "presentsEnabled";
    static constexpr const char* UseExponentialFunctionKey = "useExponentialFunction";
    static constexpr const char* UseLogarithmicFunctionKey = "useLogarithmicFunction";
    static constexpr const char* CurrenciesKey = "currencies";
    static constexpr const char* ScaleKey = "scale";
    static constexpr const char* CapKey = "cap";
    static constexpr const char* OffsetKey = "offset";
    static constexpr const char* PowerKey = "power";

    WheelOfFortuneProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> streaks,
                             std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> presentEventStreaks);

    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& Streaks() const { return _streaks; }
    const std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>>& PresentEventStreaks() const {
        return _presentEventStreaks;
    }

    const Currency& NormalPrice() const { return _normalPrice; }
    const Currency& PremiumPrice() const { return _premiumPrice; }
    bool PresentsEnabled() const { return _presentsEnabled; }
    bool UseExponential() const { return _useExponential; }
    bool UseLogarithmic() const { return _useLogarithmic; }
    // In the balancing list's order.
    const OrderedMap<std::string, WheelOfFortuneCurrencyData>& CurrencyData() const { return _currencyData; }
    // An unlisted currency gets all zeros, which leaves its amounts unscaled.
    WheelOfFortuneCurrencyData GetCurrencyData(std::string_view currency) const;

private:
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _streaks;
    std::vector<std::shared_ptr<Korv::WheelOfFortuneStreakProperties>> _presentEventStreaks;
    Currency _normalPrice;
    Currency _premiumPrice;
    bool _presentsEnabled = true;
    bool _useExponential = false;
    bool _useLogarithmic = false;
    OrderedMap<std::string, WheelOfFortuneCurrencyData> _currencyData;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view WheelOfFortunePropertiesBaseKey = "wheelOfFortune";
inline constexpr std::string_view WheelOfFortunePresentEventStreakPropertiesTypeKey = "wheelOfFortunePresentEventStreak";
inline constexpr std::string_view WheelOfFortuneStreakPropertiesTypeKey = "wheelOfFortuneStreak";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct WheelOfFortuneProperties : FixedSlot<Korv::WheelOfFortuneProperties> {};
}  // namespace Slots

}  // namespace Korv
