/*
 * Connects the panel's buttons to the filter in a loop: a click only changes the filter, the
 * filter fires its change event, and each button then redraws itself from the filter's new state.
 * No button keeps a selection of its own, so they stay in step when another button or a reset
 * changes the filter.
 */
#include "buildings/BuildingFilterToggleView.h"

#include "engine/GameObject.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {

void BuildingFilterToggleView::SetFilter(BuildingFilter* buildingFilter) {
    // Dropping the old subscription first stops a previous filter from refreshing this button. A
    // null filter is accepted and leaves the button's last look in place.
    _filterChanged.Reset();
    _filter = buildingFilter;
    if (_filter) _filterChanged = _filter->FilterChangedEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void BuildingFilterToggleView::Refresh() {
    if (!_filter) return;
    const bool selected = IsSelected();
    if (GameObject* mark = _checkMark.Get()) mark->SetActive(selected);
    // A selected option can always be deselected, even when it leaves nothing.
    if (KorvButton* button = _button.Get()) button->SetInteractable(selected || IsClickable());
}

void BuildingFilterToggleView::OnDestroy() {
    _filterChanged.Reset();
    _filter = nullptr;
    UI::UIBehaviour::OnDestroy();
}

bool SurfaceTypeBuildingFilterToggleView::IsSelected() const {
    return Filter() && Filter()->AllowedSurfaceTypes().contains(_surfaceType);
}

// A land option also counts when only buildings for any land remain, since selecting it lets those
// through as well.
bool SurfaceTypeBuildingFilterToggleView::IsClickable() const {
    if (!Filter()) return false;
    const auto& filterable = Filter()->FilterableSurfaceTypes();
    return filterable.contains(_surfaceType) ||
           (BuildingFilter::IsLand(_surfaceType) && filterable.contains(Korv::SurfaceType::AnyTypeOfLand));
}

void SurfaceTypeBuildingFilterToggleView::OnClicked() {
    if (!Filter()) return;
    // The check mark is not touched here; it follows from the change event that either call fires.
    if (IsSelected()) Filter()->RemoveAllowedSurfaceType(_surfaceType);
    else Filter()->AddAllowedSurfaceType(_surfaceType);
}

bool BuildingTypeBuildingFilterToggleView::IsSelected() const {
    return Filter() && Filter()->AllowedBuildingTypes().contains(_buildingType);
}

bool BuildingTypeBuildingFilterToggleView::IsClickable() const {
    return Filter() && Filter()->FilterableBuildingTypes().contains(_buildingType);
}

void BuildingTypeBuildingFilterToggleView::OnClicked() {
    if (!Filter()) return;
    if (IsSelected()) Filter()->RemoveAllowedBuildingType(_buildingType);
    else Filter()->AddAllowedBuildingType(_buildingType);
}

// Works as in the toggles, though this class shares no base with them.
void SortByBuildingFilterView::SetFilter(BuildingFilter* buildingFilter) {
    _filterChanged.Reset();
    _filter = buildingFilter;
    if (_filter) _filterChanged = _filter->FilterChangedEvent.Subscribe([this] { Refresh(); });
    Refresh();
}

void SortByBuildingFilterView::Refresh() {
    if (!_filter) return;
    const bool chosen = _filter->CurrentSortingType == _sortingType;
    if (KorvText* text = _text.Get()) text->ApplyStyle(chosen ? TextStyleType::BlackDefault : TextStyleType::GrayDarkDefault);
    if (GameObject* fill = _toggleFill.Get()) fill->SetActive(chosen);
}

// Clicking the sorting already chosen applies it again; it does not switch it off.
void SortByBuildingFilterView::OnClick() {
    if (_filter) _filter->SetSortingType(_sortingType);
}

void SortByBuildingFilterView::OnDestroy() {
    _filterChanged.Reset();
    _filter = nullptr;
    UI::UIBehaviour::OnDestroy();
}

}  // namespace Korv
