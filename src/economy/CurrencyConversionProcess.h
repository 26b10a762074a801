#pragma once
// A running conversion of one currency into another at a commercial
// building. Its timing and payout come with the currency conversion itself.
namespace Korv {

class CurrencyConversionProcess {
public:
    virtual ~CurrencyConversionProcess() = default;
};

}  // namespace Korv
