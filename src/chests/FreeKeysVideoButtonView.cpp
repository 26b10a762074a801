/*
 * Ties a button to the free keys rewarder. Initialize wires the click and sets whether the button
 * is active, so it has to come before Show; while shown, the view follows availability changes,
 * and a press hands the rewarder the sequence from the latest Show.
 */
#include "chests/FreeKeysVideoButtonView.h"

#include "chests/FreeKeysRewarder.h"
#include "engine/GameObject.h"
#include "ui/KorvButton.h"

namespace Korv {

void FreeKeysVideoButtonView::Initialize(FreeKeysRewarder* rewarder, KorvButton* button) {
    _rewarder = rewarder;
    _button = button;
    if (button) {
        _clicked = button->OnClick.Subscribe([this] { OnButtonPressed(); });
        button->GetGameObject()->SetActive(_rewarder && _rewarder->IsEnabled());
    }
}

void FreeKeysVideoButtonView::Show(const std::shared_ptr<PopupSequence>& activePopupSequence, GameObject* anchor) {
    _popupSequence = activePopupSequence;
    // Without an anchor the view stays under its current parent.
    if (anchor) GetGameObject()->SetParent(anchor);
    ActivatableComponent::Show();
}

void FreeKeysVideoButtonView::ShowInternal() {
    if (!_rewarder || !_rewarder->IsEnabled()) return;
    // The event reports only later changes, so the current state is applied by hand first;
    // otherwise the button would keep a stale state from its previous showing.
    OnFreeKeysAvailableChanged();
    _available = _rewarder->AvailableChangedEvent.Subscribe([this] { OnFreeKeysAvailableChanged(); });
}

// The click subscription stays until OnDestroy, so the button works again at the next showing.
void FreeKeysVideoButtonView::HideInternal() { _available.Reset(); }

void FreeKeysVideoButtonView::OnDestroy() {
    _available.Reset();
    _clicked.Reset();
    _rewarder = nullptr;
    ActivatableComponent::OnDestroy();
}

void FreeKeysVideoButtonView::OnFreeKeysAvailableChanged() {
    if (KorvButton* button = _button.Get()) button->SetInteractable(_rewarder && _rewarder->IsAvailable());
}

bool FreeKeysVideoButtonView::IsInteractable() const {
    const KorvButton* button = _button.Get();
    return button && button->Interactable();
}

void FreeKeysVideoButtonView::OnButtonPressed() {
    if (_rewarder && IsInteractable()) _rewarder->WatchVideoForKeys(_popupSequence);
}

}  // namespace Korv
