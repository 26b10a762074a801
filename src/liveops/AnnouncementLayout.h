#pragma once
// The pieces the announcement popups are laid out from, on the kit's looks.
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvText.h"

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

}  // namespace Korv::AnnouncementLayout
