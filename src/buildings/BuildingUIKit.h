#pragma once
// The few building blocks the building windows (popup, warehouse, shop
// list) are made of, all from the game's kit: text styles, button styles,
// frame and banner gradients. Scenes would author these; here code builds
// them once per window template.
#include <string>

#include "content/localization/ILocalizedString.h"
#include "engine/Vector.h"
#include "engine/ui/Text.h"
#include "ui/BannerGradientType.h"
#include "ui/ButtonStyleType.h"
#include "ui/FontSize.h"
#include "ui/FrameGradientType.h"
#include "ui/TextStyleType.h"

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;
class Popup;
namespace UI {
class Image;
}

namespace BuildingUIKit {

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {});
KorvText* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
               FontSize fontSize, UI::TextAnchor anchor = UI::TextAnchor::MiddleCenter,
               Translation::ILocalizedStringPtr text = nullptr);
// A kit button with one label over its face; grey while not interactable.
KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, FontSize fontSize = FontSize::Size30);
// A rounded panel coloured by a frame gradient preset.
UI::Image* Frame(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType type,
                 int radius = 18);
UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position);

// A popup window: a cream panel with a banner title and the round red close
// button bound to the popup's close. Answers the window; title and subtitle
// labels come back through the out parameters.
GameObject* Window(GameObject* root, Popup* popup, Vector2 size, BannerGradientType banner, KorvText** title,
                   KorvText** subtitle);

}  // namespace BuildingUIKit

}  // namespace Korv
