#pragma once
// Balancing data of the currencies a new player starts with (base key "startingCurrencies").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class StartingGoldAbTestProperties;

class StartingCurrenciesProperties : public BaseProperties {
public:
    StartingCurrenciesProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                 std::shared_ptr<Korv::StartingGoldAbTestProperties> startingGoldAbTestProperties);

    const std::shared_ptr<Korv::StartingGoldAbTestProperties>& StartingGoldAbTestProperties() const {
        return _startingGoldAbTestProperties;
    }

private:
    std::shared_ptr<Korv::StartingGoldAbTestProperties> _startingGoldAbTestProperties;
};

}  // namespace Korv
