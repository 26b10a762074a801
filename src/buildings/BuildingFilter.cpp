/*
 * Keeps the selected options and derives from them both the filtered list and the options that can
 * still be chosen. Each setter changes the selection and then rebuilds everything from the live
 * source list, firing the change event once at the end. A change in the source list itself is
 * picked up only at the next rebuild.
 */
#include "buildings/BuildingFilter.h"

#include <algorithm>

#include "island/BuildingProperties.h"
#include "island/IslandEnumExtensions.h"

namespace Korv {

namespace {

SurfaceType SurfaceOf(const StoredBuildingPtr& b) {
    return b && b->BuildingProperties() ? b->BuildingProperties()->SurfaceType() : SurfaceType::None;
}
BuildingType TypeOf(const StoredBuildingPtr& b) {
    return b && b->BuildingProperties() ? b->BuildingProperties()->BuildingType() : BuildingType::Residential;
}
BuildingRarity RarityOf(const StoredBuildingPtr& b) {
    return b && b->BuildingProperties() ? b->BuildingProperties()->BuildingRarity() : BuildingRarity::Common;
}

}  // namespace

bool BuildingFilter::IsLand(SurfaceType surfaceType) { return EnumExtensions::IsLand(surfaceType); }

void BuildingFilter::AddAllowedSurfaceType(SurfaceType surfaceType) {
    _allowedSurfaceTypes.insert(surfaceType);
    // Buildings for any ground stand on every land type the player picks.
    if (IsLand(surfaceType)) _allowedSurfaceTypes.insert(SurfaceType::AnyTypeOfLand);
    SortAndFilter();
}

void BuildingFilter::RemoveAllowedSurfaceType(SurfaceType surfaceType) {
    _allowedSurfaceTypes.erase(surfaceType);
    // AnyTypeOfLand is left out of the test, or it would count as land and keep itself in the set.
    // Removing Grass from {Grass, AnyTypeOfLand} thus empties the set, which lifts the surface
    // limit.
    const bool landLeft = std::any_of(_allowedSurfaceTypes.begin(), _allowedSurfaceTypes.end(), [](SurfaceType t) {
        return t != SurfaceType::AnyTypeOfLand && IsLand(t);
    });
    if (!landLeft) _allowedSurfaceTypes.erase(SurfaceType::AnyTypeOfLand);
    SortAndFilter();
}

void BuildingFilter::AddAllowedBuildingType(BuildingType buildingType) {
    _allowedBuildingTypes.insert(buildingType);
    SortAndFilter();
}

void BuildingFilter::RemoveAllowedBuildingType(BuildingType buildingType) {
    _allowedBuildingTypes.erase(buildingType);
    SortAndFilter();
}

void BuildingFilter::SetSortingType(SortingType sortingType) {
    CurrentSortingType = sortingType;
    SortAndFilter();
}

void BuildingFilter::ResetAll() {
    _allowedSurfaceTypes.clear();
    _allowedBuildingTypes.clear();
    CurrentSortingType = SortingType::None;
    SortAndFilter();
}

// Walks the whole source, so records hidden by the current filter are marked too.
void BuildingFilter::ConfirmViewed() {
    for (const StoredBuildingPtr& b : *_buildings)
        if (b) b->ConfirmViewed();
}

void BuildingFilter::SortAndFilter() {
    // A new list each time: a view may still hold the previous one until the event reaches it.
    std::vector<StoredBuildingPtr> result(_buildings->begin(), _buildings->end());
    // An empty set means no limit, not that nothing is allowed.
    if (!_allowedSurfaceTypes.empty()) {
        std::erase_if(result, [this](const StoredBuildingPtr& b) { return !_allowedSurfaceTypes.contains(SurfaceOf(b)); });
    }
    if (!_allowedBuildingTypes.empty()) {
        std::erase_if(result, [this](const StoredBuildingPtr& b) { return !_allowedBuildingTypes.contains(TypeOf(b)); });
    }
    // Records with equal keys come out in no fixed order, as std::sort is not stable.
    switch (CurrentSortingType) {
        case SortingType::BuildingType:
            std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return TypeOf(a) < TypeOf(b); });
            break;
        case SortingType::SurfaceType:
            std::sort(result.begin(), result.end(),
                      [](const auto& a, const auto& b) { return SurfaceOf(a) < SurfaceOf(b); });
            break;
        case SortingType::Rarity:
            // The reversed comparison puts the highest rarity value first.
            std::sort(result.begin(), result.end(),
                      [](const auto& a, const auto& b) { return RarityOf(a) > RarityOf(b); });
            break;
        case SortingType::None:
            break;
    }
    _filteredBuildings = std::move(result);

    _filterableSurfaceTypes.clear();
    _filterableBuildingTypes.clear();
    // Each kind of option is limited only by the other kind's selection. With only Grass selected,
    // building types come from records for Grass or any land, while surfaces still come from all
    // records, so a second surface can be added.
    for (const StoredBuildingPtr& b : *_buildings) {
        if (_allowedSurfaceTypes.empty() || _allowedSurfaceTypes.contains(SurfaceOf(b)))
            _filterableBuildingTypes.insert(TypeOf(b));
        if (_allowedBuildingTypes.empty() || _allowedBuildingTypes.contains(TypeOf(b)))
            _filterableSurfaceTypes.insert(SurfaceOf(b));
    }
    // Fires last, because handlers read the list and the options straight away.
    FireFilterChangedEvent();
}

}  // namespace Korv
