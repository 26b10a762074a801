#pragma once
// The grid tile the airship lands on. Its tap and stored state come with
// island travel.
#include <memory>

#include "island/GridTile.h"
#include "worldmap/AirshipPlatformProperties.h"

namespace Korv {

class IslandsManager;

class AirshipPlatform : public GridTile {
public:
    bool IsAirshipPlatform() const override { return true; }
    // The player's own islands pass false for isVisiting.
    AirshipPlatform(StorageDictionary storage, std::shared_ptr<const AirshipPlatformProperties> properties,
                    IsometricGrid& isometricGrid, GridIndex index, IslandsManager* islandsManager, bool isVisiting)
        : GridTile(std::move(storage), std::move(properties), isometricGrid, index),
          _islandsManager(islandsManager),
          _isVisiting(isVisiting) {}

    bool IsVisiting() const { return _isVisiting; }

private:
    IslandsManager* _islandsManager;
    bool _isVisiting;
};

}  // namespace Korv
