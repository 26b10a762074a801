/*
 * Holds one button's content and copies it into whichever widgets the caller passes, with the same
 * rules for both text classes.
 */
#include "ui/popups/ButtonSettings.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/LocalizedText.h"

namespace Korv {

namespace {

void ApplyIcon(UI::Image* icon, const SpritePtr& sprite) {
    // The object is switched on or off each time, so a reused button does not keep showing the
    // icon of an earlier request.
    if (!icon) return;
    icon->GetGameObject()->SetActive(sprite != nullptr);
    if (sprite) icon->SetSprite(sprite);
}

// Missing widgets are skipped. The main label is set even from a null string, while a null upper
// string hides its widget.
template <typename TText>
void ApplyLabels(TText* text, TText* upperText, const Translation::ILocalizedStringPtr& label,
                 const Translation::ILocalizedStringPtr& upper) {
    if (text) text->SetLocalizedString(label);
    if (upperText) {
        upperText->GetGameObject()->SetActive(upper != nullptr);
        if (upper) upperText->SetLocalizedString(upper);
    }
}

}  // namespace

ButtonSettings::ButtonSettings(Translation::ILocalizedStringPtr text, Translation::ILocalizedStringPtr upperText,
                               SpritePtr icon, PopupAction action)
    : _text(std::move(text)), _upperText(std::move(upperText)), _icon(std::move(icon)), _action(std::move(action)) {}

void ButtonSettings::ApplyTo(KorvText* text, KorvText* upperText, UI::Image* icon, PopupAction& action) const {
    ApplyLabels(text, upperText, _text, _upperText);
    // Copied, not moved, so these settings can be applied again.
    action = _action;
    ApplyIcon(icon, _icon);
}

void ButtonSettings::ApplyTo(LocalizedText* text, LocalizedText* upperText, UI::Image* icon,
                             PopupAction& action) const {
    ApplyLabels(text, upperText, _text, _upperText);
    action = _action;
    ApplyIcon(icon, _icon);
}

}  // namespace Korv
