#include "backend/DeepLinkRewardProperties.h"

#include <utility>

namespace Korv {

DeepLinkRewardProperties::DeepLinkRewardProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
