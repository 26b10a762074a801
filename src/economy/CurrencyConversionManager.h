#pragma once
// Currency conversions. Until they exist none is offered.

namespace Korv {

class CurrencyConversionManager {
public:
    bool FeatureEnabled() const { return false; }
    bool Unlocked() const { return false; }
};

}  // namespace Korv
