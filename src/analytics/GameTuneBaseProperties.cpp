/*
 * Hands the table and base key to BaseProperties; the protected constructor leaves creation to
 * subclasses.
 */
#include "analytics/GameTuneBaseProperties.h"

#include <utility>

namespace Korv {

GameTuneBaseProperties::GameTuneBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
