#pragma once
// The grid tile the airship lands on. A tap leaves the island for the world
// map; it remembers whether the island's arrival flight was shown.
#include <memory>
#include <string_view>

#include "island/GridTile.h"
#include "worldmap/AirshipPlatformProperties.h"

namespace Korv {

class IslandsManager;

class AirshipPlatform : public GridTile {
public:
    static constexpr std::string_view CinematicShownKey = "CinematicShown";

    bool IsAirshipPlatform() const override { return true; }
    // The player's own islands pass false for isVisiting; a visited island
    // never plays the arrival flight.
    AirshipPlatform(StorageDictionary storage, std::shared_ptr<const AirshipPlatformProperties> properties,
                    IsometricGrid& isometricGrid, GridIndex index, IslandsManager* islandsManager, bool isVisiting);

    bool IsVisiting() const { return _isVisiting; }
    bool CinematicShown() const { return _cinematicShown; }
    void SetCinematicShown(bool shown) { _cinematicShown = shown; }
    IslandsManager* GetIslandsManager() const { return _islandsManager; }

    void OnPressed() override;
    StorageDictionary Serialize() const override;

private:
    static const StoredFields<AirshipPlatform>& Fields();

    IslandsManager* _islandsManager;
    bool _isVisiting;
    bool _cinematicShown = false;
};

}  // namespace Korv
