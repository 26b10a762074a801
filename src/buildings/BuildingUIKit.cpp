/*
 * Assembles the UI pieces used by building windows, from single labels and buttons up to a framed
 * window and a horizontal scroll list. The other builders start from Node, which creates a sized
 * object under a parent, and then add and configure components on it. Window and ScrollList are
 * put together from the smaller pieces. Nothing is remembered between calls; the returned pointers
 * are the caller's only direct handle on the new objects.
 */
#include "buildings/BuildingUIKit.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "ui/BannerGradient.h"
#include "ui/FrameGradient.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/Popup.h"

namespace Korv::BuildingUIKit {

namespace {

const Color WindowFill = Color::FromBytes(0xFB, 0xF4, 0xE4);
const Color WindowBorder = Color::FromBytes(0x8A, 0x5A, 0x2B);

}  // namespace

// Position is an offset from the anchors that CreateUIObject gave the object; callers that need
// other anchors change them afterwards.
GameObject* Node(const std::string& name, GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* o = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(o)->SetAnchoredPosition(position);
    return o;
}

KorvText* Text(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, TextStyleType style,
               FontSize fontSize, UI::TextAnchor anchor, Translation::ILocalizedStringPtr text) {
    auto* label = Node(name, parent, size, position)->AddComponent<KorvText>();
    label->ApplyStyle(style);
    label->ApplyFontSize(fontSize);
    label->SetAlignment(anchor);
    // Labels do not take taps, so a tap on the text reaches the control behind it.
    label->SetRaycastTarget(false);
    // A null text is replaced by a literal, so the label is not handed a null string.
    label->SetLocalizedString(text ? std::move(text) : Translation::Localization::Literal(""));
    return label;
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, FontSize fontSize) {
    GameObject* o = Node(name, parent, size, position);
    auto* face = o->AddComponent<UI::Image>();
    face->SetType(UI::Image::Type::Sliced);
    auto* button = o->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    KorvText* label = nullptr;
    // A null text means no label object at all, as for the close button in Window.
    if (text) {
        GameObject* labelObject = Node("Label", o, size);
        // The label follows the button's size with margins of 10 at the sides and 4 above and
        // below: a button of 190 by 64 leaves 170 by 56 for the text.
        UI::RectTransform::Of(labelObject)->Stretch({10, 4}, {-10, -4});
        label = labelObject->AddComponent<KorvText>();
        label->ApplyFontSize(fontSize);
        label->SetAlignment(UI::TextAnchor::MiddleCenter);
        label->SetRaycastTarget(false);
        label->SetLocalizedString(std::move(text));
        // The button has to know its label before ApplyStyle below, because the style also dresses
        // the text.
        button->SetTexts({label});
    }
    button->SetInteractableStyle(style);
    // Disabled buttons turn grey whatever style the caller chose.
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    button->ApplyStyle(style);
    // The style brings its own text size; the window decides.
    if (label) label->ApplyFontSize(fontSize);
    return button;
}

UI::Image* Frame(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, FrameGradientType type,
                 int radius) {
    GameObject* o = Node(name, parent, size, position);
    auto* image = o->AddComponent<UI::Image>();
    // The side is twice the radius plus 8: radius 22 gives 52, two corners of 22 with 8 between
    // them to stretch when sliced. The sprite is plain white so that the gradient alone sets the
    // colour, and its name carries the radius because the shape depends on it.
    image->SetSprite(UI::Controls::MakeRoundedSprite(radius * 2 + 8, radius, 0, Color::White(), Color::White(),
                                                     "KitFrame" + std::to_string(radius)));
    image->SetType(UI::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    o->AddComponent<FrameGradient>()->ApplyStyle(type);
    return image;
}

// Comes without a sprite, which the caller or an owning view supplies; the aspect is preserved, so
// a picture of another shape is not distorted to fill the box.
UI::Image* Icon(GameObject* parent, const std::string& name, Vector2 size, Vector2 position) {
    auto* image = Node(name, parent, size, position)->AddComponent<UI::Image>();
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// title and subtitle are optional outputs: both texts are created in any case, and null only means
// that the caller gets no pointer to them.
GameObject* Window(GameObject* root, Popup* popup, Vector2 size, BannerGradientType banner, KorvText** title,
                   KorvText** subtitle) {
    GameObject* window = Node("Window", root, size);
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::MakeRoundedSprite(64, 26, 5, WindowFill, WindowBorder, "KitWindow"));
    panel->SetType(UI::Image::Type::Sliced);

    // The banner's centre lies 10 below the window's top edge, so at a height of 78 it rises 29
    // above the window.
    GameObject* bannerObject = Node("TitleBanner", window, {size.x - 60, 78}, {0, size.y / 2 - 10});
    auto* bannerImage = bannerObject->AddComponent<UI::Image>();
    bannerImage->SetSprite(UI::Controls::MakeRoundedSprite(48, 20, 3, Color::White(), Color(1, 1, 1, 0.9f), "KitBanner"));
    bannerImage->SetType(UI::Image::Type::Sliced);
    bannerObject->AddComponent<BannerGradient>()->ApplyStyle(banner);
    KorvText* t = Text(bannerObject, "Title", {size.x - 160, 60}, {0, 2}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    if (title) *title = t;
    KorvText* s = Text(window, "Subtitle", {size.x - 80, 36}, {0, size.y / 2 - 72}, TextStyleType::BlueDefault,
                       FontSize::Size30);
    if (subtitle) *subtitle = s;

    // The centre sits 14 inside the top right corner; with a half size of 36 the button reaches 22
    // beyond both edges.
    KorvButton* close = Button(window, "CloseButton", {72, 72}, {size.x / 2 - 14, size.y / 2 - 14},
                               ButtonStyleType::Close01, nullptr);
    // The popup is captured as a plain pointer, so it must not be null and has to live as long as
    // the button can be clicked.
    close->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    return window;
}

ScrollListParts ScrollList(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing) {
    ScrollListParts parts;
    parts.object = Node(name, parent, size, position);
    parts.scroll = parts.object->AddComponent<UI::ScrollRect>();
    parts.scroll->SetMovementType(UI::ScrollRect::MovementType::Elastic);
    parts.scroll->SetVertical(false);
    parts.scroll->SetHorizontal(true);
    GameObject* viewport = Node("Viewport", parts.object, size);
    parts.viewport = UI::RectTransform::Of(viewport);
    // Ties the viewport to the list object, so resizing the list also resizes the clipped area.
    parts.viewport->Stretch();
    viewport->AddComponent<UI::RectMask2D>();
    // The viewport catches drags between the cards.
    viewport->AddComponent<UI::Image>()->SetColor(Color(1, 1, 1, 0));
    GameObject* content = Node("Content", viewport, {0, size.y});
    parts.content = UI::RectTransform::Of(content);
    // Anchored to the viewport's left edge over its full height, with the pivot on the left, so
    // the content grows to the right as cards are added.
    parts.content->SetAnchors({0, 0}, {0, 1});
    parts.content->SetPivot({0, 0.5f});
    // With vertically stretched anchors a zero delta means the viewport's own height; it replaces
    // the size given to Node. The width comes from the fitter below.
    parts.content->SetSizeDelta({0, 0});
    parts.content->SetAnchoredPosition({0, 0});
    auto* row = content->AddComponent<UI::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    row->SetChildAlignment(UI::TextAnchor::MiddleLeft);
    // Without this the row would hand spare room to its children instead of leaving it at the end.
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    parts.layoutGroup = row;
    auto* fitter = content->AddComponent<UI::ContentSizeFitter>();
    // The content becomes as wide as its cards and gaps, which sets how far the list scrolls:
    // three cards of 240 with a spacing of 10 make 740. The height is not fitted and stays with
    // the viewport.
    fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    parts.scroll->SetContent(parts.content);
    parts.scroll->SetViewport(parts.viewport);
    return parts;
}

}  // namespace Korv::BuildingUIKit
