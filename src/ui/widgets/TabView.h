#pragma once
// One tab of a tab bar: the button of one tab identifier (an enumeration).
// The controller gives it its click action and tells it whether its
// identifier is the selected one; the optional tweener animates between the
// unselected and the selected look, and runs only on a real change of look.
#include <functional>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/WeakRef.h"
#include "ui/KorvButton.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/ActivatableComponent.h"

namespace Korv {

template <typename TTabId>
class TabView : public ActivatableComponent {
    static_assert(std::is_enum_v<TTabId>, "tab identifiers are enumerations");

public:
    TTabId TabId() const { return _tabId; }
    bool IsSelected() const { return _isSelected; }

    void Initialize(std::function<void(TTabId)> action) { _onClicked = std::move(action); }

    // Bound to the button's click in the design data.
    void OnClicked() {
        if (_onClicked) _onClicked(_tabId);
    }

    void ToggleSelection(TTabId tabId) {
        if (tabId == _tabId)
            Select();
        else
            Deselect();
    }

    void ToggleVisibility(bool visible) {
        if (GameObject* object = GetGameObject()) object->SetActive(visible);
    }

    // Design data.
    void SetTabId(TTabId tabId) { _tabId = tabId; }
    KorvButton* Button() const { return _button.Get(); }
    void SetButton(KorvButton* button) { _button = button; }
    Tweening::Tweener* SelectedTweener() const { return _selectedTweener.Get(); }
    void SetSelectedTweener(Tweening::Tweener* tweener) { _selectedTweener = tweener; }

protected:
    void ShowInternal() override {}
    void HideInternal() override {}

private:
    void Select() {
        // A selected tab cannot be clicked again.
        if (KorvButton* button = _button.Get()) button->SetInteractable(false);
        if (Tweening::Tweener* tweener = _selectedTweener.Get(); tweener && !_isSelected) {
            tweener->StopAndReset(false);
            tweener->Play();
        }
        _isSelected = true;
    }

    void Deselect() {
        if (KorvButton* button = _button.Get()) button->SetInteractable(true);
        if (Tweening::Tweener* tweener = _selectedTweener.Get(); tweener && _isSelected) {
            tweener->StopAndReset(true);
            tweener->PlayReverse();
        }
        _isSelected = false;
    }

    TTabId _tabId{};
    WeakRef<KorvButton> _button;
    WeakRef<Tweening::Tweener> _selectedTweener;
    std::function<void(TTabId)> _onClicked;
    bool _isSelected = false;
};

}  // namespace Korv
