#pragma once
// Narrows and orders a warehouse list by surface and building type, and
// sorts it by type, surface or rarity. It also knows which options would
// still give results, so the filter panel can grey out the others. The
// source list belongs to the warehouse; the filter reads it live.
#include <set>
#include <vector>

#include "buildings/types/BuildingType.h"
#include "buildings/StoredBuilding.h"
#include "core/Event.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class BuildingFilter {
public:
    enum class SortingType : int { None = 0, BuildingType = 1, SurfaceType = 2, Rarity = 3 };
    using FilterChangedHandler = std::function<void()>;

    explicit BuildingFilter(const std::vector<StoredBuildingPtr>& buildings) : _buildings(&buildings) {}

    // Land is every ground but water; AnyTypeOfLand counts as land.
    static bool IsLand(Korv::SurfaceType surfaceType);

    void AddAllowedSurfaceType(Korv::SurfaceType surfaceType);
    void RemoveAllowedSurfaceType(Korv::SurfaceType surfaceType);
    void AddAllowedBuildingType(Korv::BuildingType buildingType);
    void RemoveAllowedBuildingType(Korv::BuildingType buildingType);
    void SetSortingType(SortingType sortingType);
    void ResetAll();
    // Marks every record of the source shown in this opening as viewed.
    void ConfirmViewed();
    void FireFilterChangedEvent() { FilterChangedEvent.Fire(); }

    const std::set<Korv::SurfaceType>& AllowedSurfaceTypes() const { return _allowedSurfaceTypes; }
    const std::set<Korv::SurfaceType>& FilterableSurfaceTypes() const { return _filterableSurfaceTypes; }
    const std::set<Korv::BuildingType>& AllowedBuildingTypes() const { return _allowedBuildingTypes; }
    const std::set<Korv::BuildingType>& FilterableBuildingTypes() const { return _filterableBuildingTypes; }
    // Setting it directly does not recompute; SetSortingType does.
    SortingType CurrentSortingType = SortingType::None;

    bool IsEmpty() const { return _buildings->empty(); }
    bool FilterIsClear() const { return _allowedSurfaceTypes.empty() && _allowedBuildingTypes.empty(); }
    bool SortingIsClear() const { return CurrentSortingType == SortingType::None; }
    bool IsClear() const { return FilterIsClear() && SortingIsClear(); }
    // The last result; empty until the first change (the popup resets the
    // filter before it reads it).
    const std::vector<StoredBuildingPtr>& FilteredBuildings() const { return _filteredBuildings; }

    Event<> FilterChangedEvent;

private:
    void SortAndFilter();

    const std::vector<StoredBuildingPtr>* _buildings;
    std::vector<StoredBuildingPtr> _filteredBuildings;
    std::set<Korv::SurfaceType> _allowedSurfaceTypes;
    std::set<Korv::SurfaceType> _filterableSurfaceTypes;
    std::set<Korv::BuildingType> _allowedBuildingTypes;
    std::set<Korv::BuildingType> _filterableBuildingTypes;
};

}  // namespace Korv
