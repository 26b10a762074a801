/*
 * Forwards the table and base key through GameTuneBaseProperties to BaseProperties and reads no
 * values of its own.
 */
#include "analytics/GameTuneChestContentPopupProperties.h"

#include <utility>

namespace Korv {

GameTuneChestContentPopupProperties::GameTuneChestContentPopupProperties(const PropertiesDictionary& propsDict,
                                                                         std::string baseKey)
    : GameTuneBaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
