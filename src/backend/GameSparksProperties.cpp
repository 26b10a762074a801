#include "backend/GameSparksProperties.h"

#include <utility>

namespace Korv {

GameSparksProperties::GameSparksProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
