/*
 * A shared base handles the subscription, the check mark and the interactable state, while its two
 * subclasses supply only what is selected, what is clickable and what a click does. The sorting
 * button stands apart because one choice replaces another. Each button needs its option and
 * widgets set before SetFilter, which draws it at once.
 */
#pragma once
// The buttons of the warehouse filter panel: one toggle per surface type and
// per building type (a check mark while selected, greyed out while it would
// leave nothing), and one button per sorting.
#include "buildings/BuildingFilter.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/UIBehaviour.h"

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;

// Subclasses answer IsSelected and IsClickable from the filter's current state; the base asks both
// again on each change.
class BuildingFilterToggleView : public UI::UIBehaviour {
public:
    void SetFilter(BuildingFilter* buildingFilter);
    // Bound to the button.
    virtual void OnClicked() = 0;

    void SetButton(KorvButton* button) { _button = button; }
    void SetCheckMark(GameObject* checkMark) { _checkMark = checkMark; }
    KorvButton* Button() const { return _button.Get(); }
    GameObject* CheckMark() const { return _checkMark.Get(); }

protected:
    // Whether selecting the option would still leave results. It matters only while the option is
    // unselected.
    virtual bool IsClickable() const = 0;
    virtual bool IsSelected() const = 0;
    void OnDestroy() override;
    // Null before SetFilter and after destruction, so subclasses check it on each use.
    BuildingFilter* Filter() const { return _filter; }

private:
    void Refresh();

    // Weak references, so a widget destroyed before this view is skipped on refresh.
    WeakRef<KorvButton> _button;
    WeakRef<GameObject> _checkMark;
    // Not owned: the filter must outlive this view, or be replaced through SetFilter first.
    BuildingFilter* _filter = nullptr;
    Subscription _filterChanged;
};

class SurfaceTypeBuildingFilterToggleView : public BuildingFilterToggleView {
public:
    // Does not redraw; a change after SetFilter shows only at the next filter change.
    void SetSurfaceType(Korv::SurfaceType surfaceType) { _surfaceType = surfaceType; }
    Korv::SurfaceType SurfaceType() const { return _surfaceType; }
    void OnClicked() override;

protected:
    bool IsClickable() const override;
    bool IsSelected() const override;

private:
    Korv::SurfaceType _surfaceType = Korv::SurfaceType::Grass;
};

class BuildingTypeBuildingFilterToggleView : public BuildingFilterToggleView {
public:
    void SetBuildingType(Korv::BuildingType buildingType) { _buildingType = buildingType; }
    Korv::BuildingType BuildingType() const { return _buildingType; }
    void OnClicked() override;

protected:
    bool IsClickable() const override;
    bool IsSelected() const override;

private:
    Korv::BuildingType _buildingType = Korv::BuildingType::Residential;
};

// Shows its sorting as chosen through text style and fill, and stays clickable throughout.
class SortByBuildingFilterView : public UI::UIBehaviour {
public:
    void SetFilter(BuildingFilter* buildingFilter);
    // Bound to the button.
    void OnClick();

    void SetSortingType(BuildingFilter::SortingType sortingType) { _sortingType = sortingType; }
    void SetText(KorvText* text) { _text = text; }
    void SetToggleFill(GameObject* fill) { _toggleFill = fill; }
    KorvText* Text() const { return _text.Get(); }
    GameObject* ToggleFill() const { return _toggleFill.Get(); }

protected:
    void OnDestroy() override;

private:
    void Refresh();

    WeakRef<KorvText> _text;
    WeakRef<GameObject> _toggleFill;
    // Left at None, the button clears the sorting and shows as chosen while no sorting is set.
    BuildingFilter::SortingType _sortingType = BuildingFilter::SortingType::None;
    BuildingFilter* _filter = nullptr;
    Subscription _filterChanged;
};

}  // namespace Korv
