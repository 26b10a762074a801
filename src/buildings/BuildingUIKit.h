#pragma once
// The few building blocks the building windows (popup, warehouse, shop
// list) are made of, all from the game's kit: text styles, button styles,
// frame and banner gradients. Scenes would author these; here code builds
// them once per window template.
#include <functional>
#include <string>

#include "content/localization/ILocalizedString.h"
#include "engine/Vector.h"
#include "engine/GameObject.h"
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
class LayoutGroup;
class RectTransform;
class ScrollRect;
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

// A recycling list as a scene lays it out: a scroll view over a masked
// viewport whose content carries a horizontal layout group and a size
// fitter; `makeView` builds one card under the content.
struct ScrollListParts {
    UI::ScrollRect* scroll = nullptr;
    UI::RectTransform* viewport = nullptr;
    UI::RectTransform* content = nullptr;
    UI::LayoutGroup* layoutGroup = nullptr;
    GameObject* object = nullptr;
};
ScrollListParts ScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing);

template <typename List, typename View>
List* MakeScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing,
                     std::function<View*(GameObject* parent)> makeView) {
    ScrollListParts parts = ScrollList(parent, name, size, position, spacing);
    GameObject* templateObject = Node(name + "Template", parts.object, {10, 10});
    templateObject->SetActive(false);
    View* templateView = makeView(templateObject);
    auto* list = parts.object->template AddComponent<List>();
    list->GetObjectPool().SetTemplate(templateView, [makeView](View&, UI::RectTransform* content) {
        return makeView(content->GetGameObject());
    });
    list->SetSpacing(spacing);
    list->SetViewport(parts.viewport);
    list->SetContent(parts.content);
    list->SetScrollRect(parts.scroll);
    list->SetLayoutGroup(parts.layoutGroup);
    return list;
}

}  // namespace BuildingUIKit

}  // namespace Korv
