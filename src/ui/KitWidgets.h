#pragma once
// The building blocks the game's windows (building popup, warehouse, shop,
// the economy's popups) are made of, all from the game's kit: text styles,
// button styles, frame and banner gradients. Scenes would author these; here
// code builds them once per window template. Each piece is a UI object under
// its parent, placed by its anchored position (the parent's centre is 0, 0).
#include <functional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/math/Vector.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/BannerGradientType.h"
#include "ui/ButtonStyleType.h"
#include "ui/FontSize.h"
#include "ui/FrameGradientType.h"
#include "ui/KorvText.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class GameObject;
class KorvButton;
class BasePopup;
class ProgressBar;
class BannerGradient;
class Popup;
namespace UI {
class Image;
class LayoutGroup;
class RectTransform;
class InputField;
class ScrollRect;
}

namespace Kit {

// The kit's text: best fit between a smallest and a largest size, so a long
// translation, or a button style that brings its own (larger) size when the
// button changes state, stays inside the label's box. The largest size is
// the one the window asked for; the style's size does not raise it.
// Whether a text laid out at the size stays inside its box: no line beyond
// its height or width, no word broken across lines.
bool TextFits(const KorvText& text, int size);

class Label : public KorvText {
public:
    static constexpr int DefaultMinimumSize = 12;

    void SetBestFit(int maximumSize, int minimumSize = DefaultMinimumSize);
    int MaximumSize() const { return _maximumSize; }
    int MinimumSize() const { return _minimumSize; }
    // Whether the text laid out at the size stays inside the box: no line
    // beyond its height, no word broken across lines.
    bool Fits(int size) const;

protected:
    int ChooseFontSize() override;

private:
    int _maximumSize = 0;  // 0: no fitting, the text's own size
    int _minimumSize = DefaultMinimumSize;
};

GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position = {});
// A label of the kit, fitted to its box with the size as its largest. Set up
// before it first wakes, so it records the alignment asked for here.
Label* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
            FontSize fontSize, UI::TextAnchor anchor = UI::TextAnchor::MiddleCenter,
            Translation::ILocalizedStringPtr text = nullptr);
Label* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
            int fontSize, UI::TextAnchor anchor = UI::TextAnchor::MiddleCenter,
            Translation::ILocalizedStringPtr text = nullptr);
// A kit button in a style, grey while not interactable, with one label over
// its face (none without a text) fitted to the face with the size as its largest.
KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, FontSize fontSize = FontSize::Size30);
KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, int fontSize);
// A tab of a tab bar: a selected tab cannot be pressed again, so its
// selected look is the button's look while not interactable.
KorvButton* TabButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                      Translation::ILocalizedStringPtr text, FontSize fontSize,
                      ButtonStyleType deselected = ButtonStyleType::StorageTabClosed,
                      ButtonStyleType selected = ButtonStyleType::StorageTabOpen);
// The label a kit button was made with, or none.
Label* ButtonLabel(KorvButton* button);
// A one-line text field of the kit: a white box with a blue rim (the
// packaged "Account/TextField" frame), the text
// at the left, the placeholder in grey while it is empty. Masked fields
// show a star per character; a limit of 0 is none.
UI::InputField* TextField(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                          Translation::ILocalizedStringPtr placeholder, bool masked = false, int characterLimit = 0,
                          FontSize fontSize = FontSize::Size30);
// A rounded panel coloured by a frame gradient preset.
UI::Image* Frame(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType type,
                 int radius = 18);
UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                SpritePtr sprite = nullptr);
// A picture of the packaged art by name ("Account/Link"), or none when the
// art has no such picture. The manifest is read once.
SpritePtr PackagedArt(const std::string& name);
// An emblem of the packaged art at the left of a text, which is narrowed to
// make room for it; nothing when the art lacks the picture.
UI::Image* EmblemBeside(KorvText* text, const std::string& art, float size = 88);
// A fill bar of the kit: a dark track and a fill in the gradient, left to
// right, or round like a clock hand's sweep when `radial`.
ProgressBar* Bar(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType fill,
                 bool radial = false);

// Soft golden rays from the centre, fading outwards: behind a rare
// building's picture or a gift that is ready.
SpritePtr RaysSprite();

// The generated art the windows look up (interface pictures, surfaces,
// building properties, currencies), added under `owner` for each kind the
// scene has none of yet.
void EnsureArt(GameObject* owner);

// A rounded banner coloured by a banner gradient preset (a window's title
// banner, a list's group heading). Answers its gradient.
BannerGradient* Banner(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                       BannerGradientType type);
// The parts of a popup window, placed from the window's centre by its size
// as it is now. The panel: cream with a brown rim.
void WindowPanel(GameObject* window);
// The banner across the top edge, 30 px in from each side, in the gradient;
// answers its title label.
KorvText* TitleBanner(GameObject* window, BannerGradientType banner);
// The round red close button at the top right corner, bound to the popup's close.
KorvButton* WindowCloseButton(GameObject* window, BasePopup* popup);

// A popup window: a cream panel with a banner title and the round red close
// button bound to the popup's close. Answers the window; title and subtitle
// labels come back through the out parameters.
GameObject* Window(GameObject* root, BasePopup* popup, Vector2 size, BannerGradientType banner, KorvText** title,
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
// Runs sideways, or downwards when vertical.
ScrollListParts ScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing,
                           bool vertical = false);

template <typename List, typename View>
List* MakeScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing,
                     std::function<View*(GameObject* parent)> makeView, bool vertical = false) {
    ScrollListParts parts = ScrollList(parent, name, size, position, spacing, vertical);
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

}  // namespace Kit

}  // namespace Korv
