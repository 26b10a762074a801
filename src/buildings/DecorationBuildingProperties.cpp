/*
 * Passes both arguments on to the happiness base, which reads the per-level happiness list.
 */
#include "buildings/DecorationBuildingProperties.h"

#include <utility>

namespace Korv {

DecorationBuildingProperties::DecorationBuildingProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : HappinessBuildingProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
