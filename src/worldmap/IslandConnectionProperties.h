#pragma once
// Balancing data of one one-way connection between two islands (objects of
// type "islandConnection"): where it leaves, where it arrives, how long the
// airship flies it.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "island/types/IslandId.h"

namespace Korv {

class IslandConnectionProperties : public BaseProperties {
public:
    static constexpr std::string_view FromKey = "from";
    static constexpr std::string_view ToKey = "to";
    static constexpr std::string_view DurationKey = "travelDurationSeconds";

    IslandConnectionProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    IslandId From() const { return _from; }
    IslandId To() const { return _to; }
    // Seconds.
    std::int32_t Duration() const { return _duration; }

private:
    IslandId _from = IslandId::None;
    IslandId _to = IslandId::None;
    std::int32_t _duration = 0;
};

}  // namespace Korv
