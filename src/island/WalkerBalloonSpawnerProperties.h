#pragma once
// Balancing data of when walker balloons appear (base key "walkerBalloons").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class WalkerBalloonGroupProperties;
class WalkerBalloonProperties;

class WalkerBalloonSpawnerProperties : public BaseProperties {
public:
    WalkerBalloonSpawnerProperties(
        const PropertiesDictionary& propsDict, std::string baseKey,
        std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> walkerBalloonProperties,
        std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> walkerBalloonGroupProperties);

    const std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>>& WalkerBalloonProperties() const {
        return _walkerBalloonProperties;
    }
    const std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>>& WalkerBalloonGroupProperties() const {
        return _walkerBalloonGroupProperties;
    }

private:
    std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> _walkerBalloonProperties;
    std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> _walkerBalloonGroupProperties;
};

}  // namespace Korv
