/*
 * Reads the smallest and largest token payout once, at construction, with 5 and 10 as the
 * defaults.
 */
#include "island/ExpansionChestProperties.h"

#include <utility>

namespace Korv {

ExpansionChestProperties::ExpansionChestProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : GridTileProperties(propsDict, std::move(baseKey)),
      _minTokens(GetProperty<int>(MinTokensKey, 5)),
      _maxTokens(GetProperty<int>(MaxTokensKey, 10)) {}

}  // namespace Korv
