/*
 * Builds ready-made UI objects under a given parent and hands back the component or object the
 * caller works with next. The two text-bearing builders are layered: a button makes its face
 * first, then creates its caption through the label builder, and finally gives both to one style
 * view. Sizes and positions are in the parent's UI units, and objects are placed by their anchored
 * position.
 */
#include "game/SceneWidgets.h"

#include <algorithm>

#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/ButtonStyleView.h"
#include "ui/KorvButton.h"
#include "ui/KitWidgets.h"
#include "ui/KorvText.h"
#include "ui/TextStyleView.h"

namespace Korv::SceneWidgets {

namespace {

// Below this a label on the start-up screens is no longer read at a glance.
constexpr int MinimumFontSize = 16;

}  // namespace

KorvText* Label(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, int fontSize,
                TextStyleType style, Translation::ILocalizedStringPtr text) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    // Set up before it wakes, so the centred alignment is the one it keeps.
    object->SetActive(false);
    // The kit's fitting: a long translation shrinks to stay inside its box.
    auto* label = object->AddComponent<Kit::Label>();
    label->SetFontSize(fontSize);
    // The lower limit never exceeds the asked size: 30 gives a range of 16 to 30, while 12 gives
    // 12 to 12 and so no shrinking.
    label->SetBestFit(fontSize, std::min(fontSize, MinimumFontSize));
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    // Text stays out of raycasts, so a tap on a button's caption lands on the face behind it.
    label->SetRaycastTarget(false);
    label->SetLocalizedString(std::move(text));
    object->SetActive(true);
    auto* styleView = object->AddComponent<TextStyleView>();
    styleView->SetInitialTextStyle(style);
    styleView->ApplyStyle(style);
    return label;
}

KorvButton* Button(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, ButtonStyleType style,
                   Translation::ILocalizedStringPtr text, int fontSize) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    // The caption is 16 narrower and 8 lower than the button and sits 2 above centre: a 200 by 80
    // button gets a 184 by 72 caption, with 8 free at each side, 2 above and 6 below.
    KorvText* label = Label(object, "Label", {size.x - 16, size.y - 8}, {0, 2}, fontSize, TextStyleType::None,
                            std::move(text));
    auto* styleView = object->AddComponent<ButtonStyleView>();
    styleView->SetButtonImage(face);
    // Label has already added this TextStyleView, so the caption must be built before this lookup.
    styleView->SetTexts({label->GetGameObject()->GetComponent<TextStyleView>()});
    styleView->SetInitialButtonStyle(style);
    styleView->ApplyStyle(style);
    return button;
}

UI::Slider* LoadingBar(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* object = UI::Controls::CreateSlider(parent);
    UI::RectTransform* rect = UI::RectTransform::Of(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    auto* slider = object->GetComponent<UI::Slider>();
    slider->SetInteractable(false);
    // A bar, not a control: no handle to drag.
    for (GameObject* child : object->Children())
        if (child->Name() == "Handle Slide Area") child->SetActive(false);
    // Starts empty without telling value listeners.
    slider->SetValueWithoutNotify(0);
    return slider;
}

GameObject* Backdrop(GameObject* parent, const SpritePtr& sprite, Color color) {
    GameObject* object = UI::Controls::CreateUIObject("Backdrop", parent);
    UI::RectTransform::Of(object)->Stretch();
    auto* image = object->AddComponent<UI::Image>();
    image->SetSprite(sprite);
    // White leaves the picture's own colours untinted; the colour argument counts only without a
    // sprite.
    image->SetColor(sprite ? Color::White() : color);
    image->SetRaycastTarget(false);
    return object;
}

}  // namespace Korv::SceneWidgets
