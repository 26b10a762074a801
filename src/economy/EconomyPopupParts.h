#pragma once
// The pieces the economy's popups are made of, in the game's kit: a cream
// window with a blue banner title, kit-styled buttons and texts, icons, a
// close button and a short fade. Each piece is a UI object under its parent,
// placed by its anchored position (the parent's centre is 0, 0).
#include <functional>
#include <string>

#include "content/localization/ILocalizedString.h"
#include "engine/Vector.h"
#include "engine/render/Sprite.h"
#include "ui/ButtonStyleType.h"
#include "ui/FontSize.h"
#include "ui/TextStyleType.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

class GameObject;
class KorvButton;
class KorvText;
class Popup;
namespace UI {
class Image;
}

namespace EconomyPopupParts {

GameObject* Object(GameObject* parent, const std::string& name, Vector2 size, Vector2 position = {0, 0});
KorvText* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
               int fontSize, Translation::ILocalizedStringPtr text);
KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr label, int fontSize = 30);
UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, SpritePtr sprite = nullptr);
// A flat rounded panel of a colour.
UI::Image* Panel(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, Color color);

// The popup's root (stretched, inactive until opened) with its component.
template <typename T>
T* Root(GameObject* parent, const std::string& name);
GameObject* RootObject(GameObject* parent, const std::string& name);

// The window: a cream panel with a darker rim and a blue title banner
// across its top; the banner's text is returned through title.
GameObject* Window(GameObject* root, Vector2 size, KorvText** title);
// The round close button at the window's upper-right corner.
KorvButton* CloseButton(GameObject* window, std::function<void()> onClick, const void* owner);
// A short fade of the root; set as the popup's open tweener.
::Tweening::Tweener* FadeIn(GameObject* root, Popup* popup);

// The game's currency picture of a type name at a size ("Medium", "Large",
// "Special"), or none.
SpritePtr CurrencySprite(const std::string& currencyName, int size);

}  // namespace EconomyPopupParts

template <typename T>
T* EconomyPopupParts::Root(GameObject* parent, const std::string& name) {
    return RootObject(parent, name)->template AddComponent<T>();
}

}  // namespace Korv
