#pragma once
// How a balance change is animated: how many currency icons fly to the HUD,
// from which object, and the multiplier shown on them. Immutable.
#include <algorithm>
#include <cstdint>

namespace Korv {

class FlyingCurrenciesData {
public:
    static constexpr std::int32_t MaxAmountOfFlyingCurrencies = 30;
    // Seconds of game time between icons of one batch.
    static constexpr float DelayBetweenSameSourceFlyingCurrencies = 0.1f;

    // earnSource may be null: the animator then uses its default source.
    FlyingCurrenciesData(const void* earnSource = nullptr, std::int32_t amountOfFlyingCurrencies = 1,
                         float multiplier = 1.0f)
        : _earnSource(earnSource),
          _amountOfFlyingCurrencies(std::clamp(amountOfFlyingCurrencies, 0, MaxAmountOfFlyingCurrencies)),
          _multiplier(multiplier) {}

    const void* EarnSource() const { return _earnSource; }
    std::int32_t AmountOfFlyingCurrencies() const { return _amountOfFlyingCurrencies; }
    float Multiplier() const { return _multiplier; }

private:
    const void* _earnSource;
    std::int32_t _amountOfFlyingCurrencies;
    float _multiplier;
};

}  // namespace Korv
