#pragma once
// The game's button: the toolkit's button that also reports when its
// interactable state changes and then switches between two authored looks
// (a button style and a material each for interactable and not).
#include <vector>

#include "content/assets/MaterialType.h"
#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "ui/ButtonStyleSettings.h"
#include "ui/ButtonStyleType.h"
#include "ui/KorvText.h"

namespace Korv {

class KorvButton : public UI::Button {
public:
    struct ButtonSettings {
        ButtonStyleType _buttonStyleType = ButtonStyleType::None;
        MaterialType _materialType = MaterialType::None;
    };
    using InteractableChangedEventHandler = Event<bool>::Handler;

    // Raised with the new state when the interactable state changes.
    Event<bool> InteractableChangedEvent;
    void FireInteractableChangedEvent(bool isInteractable) { InteractableChangedEvent.Fire(isInteractable); }

    // The look of the current state: its style, then its material.
    void UpdateStyle();
    // None does nothing; otherwise the background takes the style's sprite
    // and every label its text style and font size.
    void ApplyStyle(ButtonStyleType buttonStyleType);
    void ApplyStyle(const ButtonStyleSettings& style);
    // None does nothing; otherwise every icon and label takes the material.
    void ApplyMaterial(MaterialType materialType);

    void SetInteractableStyle(ButtonStyleType type);
    void SetUninteractableStyle(ButtonStyleType type);
    ButtonStyleType InteractableStyleType() const { return _interactableSettings._buttonStyleType; }
    ButtonStyleType UninteractableStyleType() const { return _uninteratableSettings._buttonStyleType; }
    const ButtonSettings& GetButtonSettings() const;

    // Authored settings.
    void SetInteractableSettings(ButtonSettings settings) { _interactableSettings = settings; }
    void SetUninteractableSettings(ButtonSettings settings) { _uninteratableSettings = settings; }
    // The background image; the button's target image unless set.
    UI::Image* ButtonImage() const;
    void SetButtonImage(UI::Image* image) { _buttonImage = image; }
    void SetTexts(const std::vector<KorvText*>& texts);
    void SetIcons(const std::vector<UI::Image*>& icons);

protected:
    void Awake() override;
    void DoStateTransition(UI::SelectionState state, bool instant) override;

private:
    ButtonSettings _interactableSettings;
    ButtonSettings _uninteratableSettings;
    WeakRef<UI::Image> _buttonImage;
    std::vector<WeakRef<KorvText>> _texts;
    std::vector<WeakRef<UI::Image>> _icons;
    bool _wasInteractable = false;
};

}  // namespace Korv
