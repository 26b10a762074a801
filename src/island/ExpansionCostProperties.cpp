/*
 * Reads the price list once, at construction; the default is an empty list, which
 * ExpansionCostManager prices at 0.
 */
#include "island/ExpansionCostProperties.h"

#include <utility>

namespace Korv {

ExpansionCostProperties::ExpansionCostProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _costs(GetProperty<std::vector<std::int64_t>>(CashCostKey, {})) {}

}  // namespace Korv
