#pragma once
// Device names for the device analysis of another platform (base key
// "IOSDevice"); on this platform nothing reads them, but the section is part
// of the shared balancing data.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class IOSDeviceProperties : public BaseProperties {
public:
    static constexpr std::string_view IPadsKey = "iPads";
    static constexpr std::string_view HighEndDeviceKey = "HighEndDevice";

    IOSDeviceProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    const std::vector<std::string>& IPadNames() const { return _iPadNames; }
    const std::vector<std::string>& HighEndDeviceNames() const { return _highEndDeviceNames; }

private:
    std::vector<std::string> _iPadNames;
    std::vector<std::string> _highEndDeviceNames;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view IOSDevicePropertiesBaseKey = "IOSDevice";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct IOSDeviceProperties : FixedSlot<Korv::IOSDeviceProperties> {};
}  // namespace Slots

}  // namespace Korv
