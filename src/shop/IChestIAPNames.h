#pragma once
// The store names of the chests sold alone, as the shop's VIP screens show
// the worth of a subscription's reward chests; the chests implement it (the
// shop may not include them).
#include <string>

namespace Korv {

class IChestIAPNames {
public:
    virtual ~IChestIAPNames() = default;
    // The game product name of the chest a subscription brings: platinum for
    // the yearly one, silver for the monthly one.
    virtual std::string PlatinumChestIAPGameProductName() const = 0;
    virtual std::string SilverChestIAPGameProductName() const = 0;
};

}  // namespace Korv
