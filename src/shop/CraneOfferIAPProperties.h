#pragma once
// Balancing data of a crane offer for real money (objects of type
// "craneOfferIAP"): the game product name of its store product.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class CraneOfferIAPProperties : public BaseProperties {
public:
    static constexpr std::string_view IapKey = "iap";
    CraneOfferIAPProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    const std::string& Iap() const { return _iap; }

private:
    std::string _iap;
};

}  // namespace Korv
