#include "island/WalkerProperties.h"

#include <utility>

namespace Korv {

WalkerProperties::WalkerProperties(const PropertiesDictionary& propsDict, Properties& /*properties*/,
                                   std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {}

}  // namespace Korv
