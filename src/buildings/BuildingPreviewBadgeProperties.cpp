/*
 * Reads a pair of badges and a count for each of five building types once, at construction, and
 * builds the list for a type anew on each request. Read fetches the values with their fallbacks,
 * GetBadgeProperties picks the set for the type, and CreatePropertyResultArray stretches or cuts
 * the pair to the count.
 */
#include "buildings/BuildingPreviewBadgeProperties.h"

#include <utility>

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

// The base is constructed before the members, which matters because Read looks its values up
// through the base's GetProperty.
BuildingPreviewBadgeProperties::BuildingPreviewBadgeProperties(const PropertiesDictionary& propsDict,
                                                               std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _commercial(Read(CommercialPropertyBadgeOneKey, BuildingProperty::Profit, CommercialPropertyBadgeTwoKey,
                       BuildingProperty::TimeUntilProfit, CommercialPropertyBadgeCountKey)),
      _residential(Read(ResidentialPropertyBadgeOneKey, BuildingProperty::People, ResidentialPropertyBadgeTwoKey,
                        BuildingProperty::Happiness, ResidentialPropertyBadgeCountKey)),
      _community(Read(CommunityPropertyBadgeOneKey, BuildingProperty::Happiness, CommunityPropertyBadgeTwoKey,
                      BuildingProperty::People, CommunityPropertyBadgeCountKey)),
      _decoration(Read(DecorationPropertyBadgeOneKey, BuildingProperty::Happiness, DecorationPropertyBadgeTwoKey,
                       BuildingProperty::People, DecorationPropertyBadgeCountKey)),
      _landmark(Read(LandmarkPropertyBadgeOneKey, BuildingProperty::BoostPercentage, LandmarkPropertyBadgeTwoKey,
                     BuildingProperty::BoostReach, LandmarkPropertyBadgeCountKey)) {}

BuildingPreviewBadgeProperties::Badges BuildingPreviewBadgeProperties::Read(std::string_view one,
                                                                            BuildingProperty firstDefault,
                                                                            std::string_view two,
                                                                            BuildingProperty secondDefault,
                                                                            std::string_view count) const {
    // With the fallback count of 0 a type gets an empty list, whatever its two badges are.
    return {GetProperty<BuildingProperty>(one, firstDefault, true),
            GetProperty<BuildingProperty>(two, secondDefault, true), GetProperty<int>(count, 0, true)};
}

std::vector<BuildingProperty> BuildingPreviewBadgeProperties::CreatePropertyResultArray(const Badges& badges) {
    // Must come before the cast below: a negative count would turn into a huge size, and a count
    // of 0 would leave no slot for the first badge.
    if (badges.count <= 0) return {};
    // With the commercial fallbacks, a count of 3 gives Profit, TimeUntilProfit, People, and a
    // count of 1 gives Profit alone.
    std::vector<BuildingProperty> result(static_cast<std::size_t>(badges.count), BuildingProperty::People);
    result[0] = badges.first;
    // A count of 1 has no second slot to write to.
    if (result.size() > 1) result[1] = badges.second;
    return result;
}

std::vector<BuildingProperty> BuildingPreviewBadgeProperties::GetBadgeProperties(BuildingType buildingType) const {
    switch (buildingType) {
        case BuildingType::Commercial: return CreatePropertyResultArray(_commercial);
        case BuildingType::Residential: return CreatePropertyResultArray(_residential);
        case BuildingType::Community: return CreatePropertyResultArray(_community);
        case BuildingType::Decoration: return CreatePropertyResultArray(_decoration);
        case BuildingType::Landmark: return CreatePropertyResultArray(_landmark);
    }
    // Reached by a value that matches none of the cases above. The caller gets an empty list, just
    // as for a count of 0, so only the log tells the two apart.
    Log::Error(Fmt("Building Type {0} is not supported!", static_cast<int>(buildingType)));
    return {};
}

}  // namespace Korv
