#pragma once
// Balancing data of the third chest-content table (base key "treasureChestContent3").
// Every value names a building, resolved once when the entry is read.

#include <memory>
#include <string>
#include <string_view>

#include "content/properties/FixedSlot.h"

#include "chests/TreasureChestContentBaseProperties.h"

namespace Korv {

class Properties;

class TreasureChestContent3Properties : public TreasureChestContentBaseProperties {
public:
    static constexpr const char* BannerLandmark1Key = "bannerLandmark1";
    static constexpr const char* BannerLandmark2Key = "bannerLandmark2";
    static constexpr const char* BannerLandmark3Key = "bannerLandmark3";
    static constexpr const char* CashBuildingItemKey = "cashBuildingItem";
    static constexpr const char* GoldBuildingItemKey = "goldBuildingItem";
    static constexpr const char* LandmarkBuildingItemKey = "landmarkBuildingItem";
    static constexpr const char* BonusLandmarkItemKey = "bonusLandmarkItem";

    TreasureChestContent3Properties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);
    // None where the key names no building.
    const std::shared_ptr<const BuildingProperties>& BannerLandmark1() const { return _bannerLandmark1; }
    const std::shared_ptr<const BuildingProperties>& BannerLandmark2() const { return _bannerLandmark2; }
    const std::shared_ptr<const BuildingProperties>& BannerLandmark3() const { return _bannerLandmark3; }
    const std::shared_ptr<const BuildingProperties>& CashBuildingItem() const { return _cashBuildingItem; }
    const std::shared_ptr<const BuildingProperties>& GoldBuildingItem() const { return _goldBuildingItem; }
    const std::shared_ptr<const BuildingProperties>& LandmarkBuildingItem() const { return _landmarkBuildingItem; }
    const std::shared_ptr<const BuildingProperties>& BonusLandmarkItem() const { return _bonusLandmarkItem; }

private:
    std::shared_ptr<const BuildingProperties> _bannerLandmark1;
    std::shared_ptr<const BuildingProperties> _bannerLandmark2;
    std::shared_ptr<const BuildingProperties> _bannerLandmark3;
    std::shared_ptr<const BuildingProperties> _cashBuildingItem;
    std::shared_ptr<const BuildingProperties> _goldBuildingItem;
    std::shared_ptr<const BuildingProperties> _landmarkBuildingItem;
    std::shared_ptr<const BuildingProperties> _bonusLandmarkItem;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view TreasureChestContent3PropertiesBaseKey = "treasureChestContent3";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct TreasureChestContent3Properties : FixedSlot<Korv::TreasureChestContent3Properties> {};
}  // namespace Slots

}  // namespace Korv
