#pragma once
// The pieces the start-up screens are made of, in the game's own kit: text
// in the kit's text styles, buttons painted in its button styles, the
// progress bar of the splash and the loading screen, and a picture that
// fills the screen.
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "ui/ButtonStyleType.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class KorvButton;
class KorvText;
namespace UI {
class Slider;
}

namespace SceneWidgets {

KorvText* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize,
                TextStyleType style, Translation::ILocalizedStringPtr text);
KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, int fontSize = 30);
// A bar of `size` whose fill runs 0 to 1, not draggable.
UI::Slider* LoadingBar(GameObject* parent, Vector2 size, Vector2 position);
// A picture stretched over the parent; a plain colour when there is none.
GameObject* Backdrop(GameObject* parent, const SpritePtr& sprite, Color color);

}  // namespace SceneWidgets
}  // namespace Korv
