/*
 * Adds one saved flag to the grid tile, read at construction and written back through the same
 * field table.
 */
#include "worldmap/AirshipPlatform.h"

#include <utility>

#include "core/storage/StoredFields.h"
#include "island/IslandsManager.h"

namespace Korv {

const StoredFields<AirshipPlatform>& AirshipPlatform::Fields() {
    static const StoredFields<AirshipPlatform> fields{
        Stored(CinematicShownKey, &AirshipPlatform::_cinematicShown, false),
    };
    return fields;
}

AirshipPlatform::AirshipPlatform(StorageDictionary storage, std::shared_ptr<const AirshipPlatformProperties> properties,
                                 IsometricGrid& isometricGrid, GridIndex index, IslandsManager* islandsManager,
                                 bool isVisiting)
    : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
      _islandsManager(islandsManager),
      _isVisiting(isVisiting) {
    Fields().Read(*this, Storage());
    // Set after the read, so it overrides a stored false and the view's Initialize skips the
    // flight.
    if (isVisiting) _cinematicShown = true;
}

// Closing the island brings the world map up.
void AirshipPlatform::OnPressed() {
    // Without a manager a tap does nothing.
    if (_islandsManager) _islandsManager->CloseCurrentIsland();
}

StorageDictionary AirshipPlatform::Serialize() const {
    // The tile's own data comes first; the flag is then added to that dictionary.
    StorageDictionary storage = GridTile::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

}  // namespace Korv
