#include "ui/widgets/ActivatableComponent.h"

#include "engine/GameObject.h"

namespace Korv {

void ActivatableComponent::Show() {
    if (_isShowing) return;
    _isShowing = true;
    GameObject* object = GetGameObject();
    if (object && object->ActiveInHierarchy() && CanShow()) ShowInternal();
}

void ActivatableComponent::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    HideInternal();
}

void ActivatableComponent::OnEnable() {
    if (_isShowing) ShowInternal();
}

void ActivatableComponent::OnDisable() {
    // The wish stays, so switching the object back on shows the widget again.
    if (_isShowing) HideInternal();
}

}  // namespace Korv
