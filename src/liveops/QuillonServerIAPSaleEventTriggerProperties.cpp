/*
 * Reads its single flag from the balancing dictionary during construction, passing true as the
 * default for a missing entry.
 */
#include "liveops/QuillonServerIAPSaleEventTriggerProperties.h"

#include <utility>

namespace Korv {

QuillonServerIAPSaleEventTriggerProperties::QuillonServerIAPSaleEventTriggerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _ignoreQuillonServerSales(GetProperty<bool>("ignoreQuillonServerSales", true)) {}

}  // namespace Korv
