#pragma once
// One button of the generic message popup: its label, an optional small
// line above it, an optional icon and what a click does.
#include <functional>

#include "content/types/ILocalizedString.h"
#include "engine/render/Sprite.h"

namespace Korv {

class KorvText;
class LocalizedText;
namespace UI {
class Image;
}

using PopupAction = std::function<void()>;

class ButtonSettings {
public:
    ButtonSettings(Translation::ILocalizedStringPtr text, Translation::ILocalizedStringPtr upperText, SpritePtr icon,
                   PopupAction action);

    const Translation::ILocalizedStringPtr& Text() const { return _text; }
    const Translation::ILocalizedStringPtr& UpperText() const { return _upperText; }
    const SpritePtr& Icon() const { return _icon; }
    const PopupAction& Action() const { return _action; }
    bool HasIcon() const { return _icon != nullptr; }

    // Puts the label's text, shows the upper label only with an upper text
    // and the icon only with an icon, and hands back the action.
    void ApplyTo(KorvText* text, KorvText* upperText, UI::Image* icon, PopupAction& action) const;
    void ApplyTo(LocalizedText* text, LocalizedText* upperText, UI::Image* icon, PopupAction& action) const;

private:
    Translation::ILocalizedStringPtr _text;
    Translation::ILocalizedStringPtr _upperText;
    SpritePtr _icon;
    PopupAction _action;
};

}  // namespace Korv
