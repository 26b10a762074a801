/*
 * Holds a warehouse record and moves it to and from storage through one shared field table. Fields
 * serves both directions, so a field added there is read and written alike.
 */
#include "buildings/StoredBuilding.h"

#include "island/BuildingProperties.h"
#include "content/properties/Properties.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<StoredBuilding>& StoredBuilding::Fields() {
    // Built on the first call and then shared by all records.
    static const StoredFields<StoredBuilding> fields{
        Stored(NameKey, &StoredBuilding::_name, std::string()),
        Stored(LevelKey, &StoredBuilding::_level, 1),
        Stored(CashBuildingKey, &StoredBuilding::_isCashBuilding, false),
        Stored(SourceKey, &StoredBuilding::_source, WarehouseSource::Unknown),
    };
    return fields;
}

// _buildingProperties is declared before _name and so is set first; _name must read the member,
// because the parameter has been moved from by then.
StoredBuilding::StoredBuilding(std::shared_ptr<const Korv::BuildingProperties> buildingProperties, int level,
                               bool isCashBuilding, WarehouseSource source)
    : _buildingProperties(std::move(buildingProperties)),
      _name(_buildingProperties ? _buildingProperties->BaseKey() : std::string()),
      _level(level),
      _isCashBuilding(isCashBuilding),
      _source(source) {}

StoredBuilding::StoredBuilding(const StorageDictionary& storage, Properties& properties) {
    Fields().Read(*this, storage);
    _wasViewed = storage.Get<bool>(IsSeenKey, true);
    // Comes after Fields().Read, which fills _name. An unknown name leaves the pointer null but
    // keeps the name.
    if (properties.HasProperties(_name)) _buildingProperties = properties.GetProperties<Korv::BuildingProperties>(_name);
}

StorageDictionary StoredBuilding::Serialize() const {
    StorageDictionary storage;
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
