#pragma once
// Balancing data of the server sale trigger (base key "saleManager").
// Built by the balancing registry; the values its feature reads are added with that feature.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class QuillonServerIAPSaleEventTriggerProperties : public BaseProperties {
public:
    QuillonServerIAPSaleEventTriggerProperties(const PropertiesDictionary& propsDict, std::string baseKey);
    // Server sales stay off unless the balancing data turns them on.
    bool IgnoreQuillonServerSales() const { return _ignoreQuillonServerSales; }

private:
    bool _ignoreQuillonServerSales = true;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view QuillonServerIAPSaleEventTriggerPropertiesBaseKey = "saleManager";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct QuillonServerIAPSaleEventTriggerProperties : FixedSlot<Korv::QuillonServerIAPSaleEventTriggerProperties> {};
}  // namespace Slots

}  // namespace Korv
