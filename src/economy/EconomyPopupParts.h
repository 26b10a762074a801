#pragma once
// The pieces the economy's popups are made of, in the game's kit: a cream
// window with a blue banner title, a close button, a short fade and the
// masked reward strip; objects, texts, buttons and icons are the kit's own
// (ui/KitWidgets.h), in the economy's argument order. Each piece is a UI
// object under its parent, placed by its anchored position (the parent's
// centre is 0, 0).
#include <functional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "ui/ButtonStyleType.h"
#include "ui/FontSize.h"
#include "ui/types/TextStyleType.h"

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

// A reward strip: a tinted panel masking a content row that starts at its
// left edge, with the strip component (a RewardsScrollRectBase) on the
// panel, its content and viewport set.
template <typename Strip>
Strip* MaskedStrip(GameObject* window, Vector2 size, Vector2 position);
struct StripParts {
    GameObject* mask = nullptr;
    UI::RectTransform* content = nullptr;
};
StripParts MaskedStripObjects(GameObject* window, Vector2 size, Vector2 position);

// The game's currency picture of a type name at a size ("Medium", "Large",
// "Special"), or none.
SpritePtr CurrencySprite(const std::string& currencyName, int size);

}  // namespace EconomyPopupParts

template <typename T>
T* EconomyPopupParts::Root(GameObject* parent, const std::string& name) {
    return RootObject(parent, name)->template AddComponent<T>();
}

template <typename Strip>
Strip* EconomyPopupParts::MaskedStrip(GameObject* window, Vector2 size, Vector2 position) {
    StripParts parts = MaskedStripObjects(window, size, position);
    auto* strip = parts.mask->template AddComponent<Strip>();
    strip->SetContent(parts.content);
    strip->SetViewport(UI::RectTransform::Of(parts.mask));
    return strip;
}

}  // namespace Korv
