#include "social/FriendsManagerProperties.h"

#include <utility>

namespace Korv {

FriendsManagerProperties::FriendsManagerProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
