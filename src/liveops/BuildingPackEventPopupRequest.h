#pragma once
// The pack popup's request: the announcement and its countdown, and the packs.
#include <memory>
#include <vector>

#include "liveops/AnnouncementPopupRequests.h"

namespace Korv {

class BuildingPackData;

class BuildingPackEventPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    BuildingPackEventPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                  DateTime endTime, std::vector<std::shared_ptr<BuildingPackData>> buildingPacks);
    const std::vector<std::shared_ptr<BuildingPackData>>& BuildingPacks() const { return _buildingPacks; }

private:
    std::vector<std::shared_ptr<BuildingPackData>> _buildingPacks;
};

}  // namespace Korv
