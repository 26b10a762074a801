#pragma once
// Balancing data of a road kind (objects of type "road"), keyed by the
// kind's name: the kind it builds and what a neighbour must contain for it
// to connect.

#include <string>
#include <string_view>

#include "island/GridTileProperties.h"
#include "island/types/RoadType.h"

namespace Korv {

class RoadProperties : public GridTileProperties {
public:
    static constexpr std::string_view RoadTypeKey = "roadType";
    static constexpr std::string_view InteractionMaskKey = "interactionMask";

    RoadProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    bool CanShowOnReadOnlyGrid() const override { return true; }
    Korv::RoadType RoadType() const { return _roadType; }
    Korv::RoadType InteractionMask() const { return _interactionMask; }

private:
    Korv::RoadType ReadRoadType(std::string_view key) const;

    Korv::RoadType _roadType;
    Korv::RoadType _interactionMask;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view RoadPropertiesTypeKey = "road";
}  // namespace BalancingKeys

}  // namespace Korv
