/*
 * Keeps a button's look in step with its interactable state. Toolkit transitions arrive in
 * DoStateTransition, which goes past the base call only when the state differs from
 * _wasInteractable: it restyles, then raises the event. UpdateStyle picks the settings for the
 * live state and passes them through asset lookups to the image, labels and icons, which are held
 * by weak reference.
 */
#include "ui/KorvButton.h"

#include "content/assets/MaterialAssetCollection.h"
#include "ui/ButtonStyleAssetCollection.h"

namespace Korv {

void KorvButton::Awake() {
    UI::Button::Awake();
    // Records the starting state without styling or firing, so a transition counts as a change
    // only if the state has moved since.
    _wasInteractable = IsInteractable();
}

void KorvButton::DoStateTransition(UI::SelectionState state, bool instant) {
    UI::Button::DoStateTransition(state, instant);
    const bool interactable = IsInteractable();
    if (interactable == _wasInteractable) return;
    // The look is switched before the event fires, so handlers run with the new style applied.
    UpdateStyle();
    FireInteractableChangedEvent(interactable);
    _wasInteractable = interactable;
}

const KorvButton::ButtonSettings& KorvButton::GetButtonSettings() const {
    return IsInteractable() ? _interactableSettings : _uninteratableSettings;
}

void KorvButton::UpdateStyle() {
    const ButtonSettings& settings = GetButtonSettings();
    ApplyStyle(settings._buttonStyleType);
    ApplyMaterial(settings._materialType);
}

void KorvButton::ApplyStyle(ButtonStyleType buttonStyleType) {
    // None keeps whatever look is already there, including one left by the other state.
    if (buttonStyleType == ButtonStyleType::None) return;
    ButtonStyleAssetCollection* collection = ButtonStyleAssetCollection::Instance();
    if (!collection) return;
    if (ButtonStyleSettingsPtr style = collection->GetAsset(buttonStyleType)) ApplyStyle(*style);
}

void KorvButton::ApplyStyle(const ButtonStyleSettings& style) {
    if (UI::Image* image = ButtonImage()) image->SetSprite(style.ButtonImage());
    for (const auto& ref : _texts) {
        if (KorvText* text = ref.Get()) {
            text->ApplyStyle(style.TextStyleType());
            text->ApplyFontSize(style.FontSize());
        }
    }
}

void KorvButton::ApplyMaterial(MaterialType materialType) {
    if (materialType == MaterialType::None) return;
    MaterialAssetCollection* collection = MaterialAssetCollection::Instance();
    if (!collection) return;
    MaterialPtr material = collection->GetAsset(materialType);
    for (const auto& ref : _icons)
        if (UI::Image* icon = ref.Get()) icon->SetMaterial(material);
    for (const auto& ref : _texts)
        if (KorvText* text = ref.Get()) text->SetMaterial(material);
}

void KorvButton::SetInteractableStyle(ButtonStyleType type) {
    _interactableSettings._buttonStyleType = type;
    // Restyles for the live state, so on an uninteractable button the new type is stored but not
    // shown yet.
    UpdateStyle();
}

void KorvButton::SetUninteractableStyle(ButtonStyleType type) {
    _uninteratableSettings._buttonStyleType = type;
    UpdateStyle();
}

UI::Image* KorvButton::ButtonImage() const {
    if (UI::Image* image = _buttonImage.Get()) return image;
    return GetImage();
}

void KorvButton::SetTexts(const std::vector<KorvText*>& texts) {
    // The new labels are not styled here; they take the look at the next UpdateStyle.
    _texts.clear();
    for (KorvText* text : texts) _texts.emplace_back(text);
}

void KorvButton::SetIcons(const std::vector<UI::Image*>& icons) {
    _icons.clear();
    for (UI::Image* icon : icons) _icons.emplace_back(icon);
}

}  // namespace Korv
