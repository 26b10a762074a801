#pragma once
// The pieces the announcement popups are laid out from, on the kit's looks.
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvText.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv::AnnouncementLayout {

inline const Color TextColor{0.29f, 0.2f, 0.13f, 1};

inline GameObject* Object(GameObject* parent, const char* name, Vector2 size, Vector2 position) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

inline KorvText* Label(GameObject* parent, const char* name, Vector2 size, Vector2 position, int fontSize,
                       Color color = TextColor) {
    auto* label = Object(parent, name, size, position)->AddComponent<KorvText>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetLocalizedString(Translation::Localization::Literal(""));
    return label;
}

// A currency icon with its amount beside it.
inline CurrencyView* AmountView(GameObject* parent, const char* name, Vector2 position) {
    GameObject* object = Object(parent, name, {200, 48}, position);
    auto* view = object->AddComponent<CurrencyView>();
    auto* icon = Object(object, "Icon", {44, 44}, {-50, 0})->AddComponent<UI::Image>();
    icon->SetRaycastTarget(false);
    view->SetIcon(icon);
    view->SetAmountText(Label(object, "Amount", {120, 40}, {30, 0}, 30, TextColor));
    return view;
}

// A popup of type P on a stretched root, hidden until opened, laid out with
// the shared announcement parts.
template <typename P>
P* CreatePopup(GameObject* parent, const char* name, bool withTexts, bool withTimer) {
    GameObject* root = UI::Controls::CreateUIObject(name, parent);
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<P>();
    popup->BuildLayoutFor(root, withTexts, withTimer);
    return popup;
}

// A popup's root with the whole shared window: texts and timer.
template <typename P>
P* MakeRoot(GameObject* parent, const char* name) {
    return CreatePopup<P>(parent, name, true, true);
}

inline GameObject* WindowOf(GameObject* root) { return root->FindChild("Window"); }

}  // namespace Korv::AnnouncementLayout
