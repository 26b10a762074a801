#pragma once
// One building in the warehouse: a placed building the player took off an
// island (its level and cash flag kept), or a building received and not yet
// placed. Records are shared: lists and filters may hold them while others
// are inserted.
#include <memory>
#include <string>
#include <string_view>

#include "buildings/types/WarehouseSource.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

class BuildingProperties;
class Properties;
template <typename Model>
class StoredFields;

class StoredBuilding : public IStorable {
public:
    static constexpr std::string_view NameKey = "name";
    static constexpr std::string_view LevelKey = "level";
    static constexpr std::string_view CashBuildingKey = "cashBuilding";
    static constexpr std::string_view SourceKey = "source";
    // Read, never written: every record loaded from a save counts as viewed.
    static constexpr std::string_view IsSeenKey = "IsSeen";

    StoredBuilding(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, int level, bool isCashBuilding,
                   WarehouseSource source);
    // The kind is looked up by "name"; BuildingProperties is null when no
    // kind has that name any more.
    StoredBuilding(const StorageDictionary& storage, Properties& properties);

    const std::shared_ptr<const Korv::BuildingProperties>& BuildingProperties() const { return _buildingProperties; }
    const std::string& Name() const { return _name; }
    int Level() const { return _level; }
    bool IsCashBuilding() const { return _isCashBuilding; }
    WarehouseSource Source() const { return _source; }
    bool WasViewed() const { return _wasViewed; }

    // Shown in the popup now; ConfirmViewed makes it viewed when the popup closes.
    void HasViewed() { _hasViewed = true; }
    void ConfirmViewed() {
        if (_hasViewed) _wasViewed = true;
    }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<StoredBuilding>& Fields();

    std::shared_ptr<const Korv::BuildingProperties> _buildingProperties;
    std::string _name;
    int _level = 0;
    bool _isCashBuilding = false;
    WarehouseSource _source = WarehouseSource::Unknown;
    bool _wasViewed = false;
    bool _hasViewed = false;
};

using StoredBuildingPtr = std::shared_ptr<StoredBuilding>;

}  // namespace Korv
