#pragma once
// Balancing data of the property badges of shop building items (base key
// "buildingPreviewBadges"): for each building type, which two statistics
// its shop cards show and how many of them.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>
#include <vector>

#include "buildings/types/BuildingProperty.h"
#include "buildings/types/BuildingType.h"
#include "content/properties/BaseProperties.h"

namespace Korv {

class BuildingPreviewBadgeProperties : public BaseProperties {
public:
    static constexpr std::string_view CommercialPropertyBadgeOneKey = "commercialBadge1";
    static constexpr std::string_view CommercialPropertyBadgeTwoKey = "commercialBadge2";
    static constexpr std::string_view CommercialPropertyBadgeCountKey = "commercialBadgeCount";
    static constexpr std::string_view ResidentialPropertyBadgeOneKey = "residentialBadge1";
    static constexpr std::string_view ResidentialPropertyBadgeTwoKey = "residentialBadge2";
    static constexpr std::string_view ResidentialPropertyBadgeCountKey = "residentialBadgeCount";
    static constexpr std::string_view CommunityPropertyBadgeOneKey = "communityBadge1";
    static constexpr std::string_view CommunityPropertyBadgeTwoKey = "communityBadge2";
    static constexpr std::string_view CommunityPropertyBadgeCountKey = "communityBadgeCount";
    static constexpr std::string_view DecorationPropertyBadgeOneKey = "decorationBadge1";
    static constexpr std::string_view DecorationPropertyBadgeTwoKey = "decorationBadge2";
    static constexpr std::string_view DecorationPropertyBadgeCountKey = "decorationBadgeCount";
    static constexpr std::string_view LandmarkPropertyBadgeOneKey = "landmarkBadge1";
    static constexpr std::string_view LandmarkPropertyBadgeTwoKey = "landmarkBadge2";
    static constexpr std::string_view LandmarkPropertyBadgeCountKey = "landmarkBadgeCount";

    BuildingPreviewBadgeProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // The statistics the shop shows for a type, count entries long: the
    // first badge, then the second; entries past two keep People. A
    // negative count shows none.
    std::vector<BuildingProperty> GetBadgeProperties(BuildingType buildingType) const;

private:
    struct Badges {
        BuildingProperty first = BuildingProperty::People;
        BuildingProperty second = BuildingProperty::People;
        int count = 0;
    };
    Badges Read(std::string_view one, BuildingProperty firstDefault, std::string_view two,
                BuildingProperty secondDefault, std::string_view count) const;
    static std::vector<BuildingProperty> CreatePropertyResultArray(const Badges& badges);

    Badges _commercial, _residential, _community, _decoration, _landmark;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view BuildingPreviewBadgesBaseKey = "buildingPreviewBadges";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct BuildingPreviewBadgeProperties : FixedSlot<Korv::BuildingPreviewBadgeProperties> {};
}  // namespace Slots

}  // namespace Korv
