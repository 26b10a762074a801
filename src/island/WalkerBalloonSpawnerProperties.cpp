#include "island/WalkerBalloonSpawnerProperties.h"

#include <utility>

namespace Korv {

WalkerBalloonSpawnerProperties::WalkerBalloonSpawnerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> walkerBalloonProperties,
    std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> walkerBalloonGroupProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _walkerBalloonProperties(std::move(walkerBalloonProperties)),
      _walkerBalloonGroupProperties(std::move(walkerBalloonGroupProperties)) {}

}  // namespace Korv
