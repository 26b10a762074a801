#include "game/QuitGamePopupLayout.h"

#include "content/localization/Localization.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;
using UI::TextAnchor;

namespace {

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
const Color TextColor{0.29f, 0.2f, 0.13f, 1};

KorvText* Text(GameObject* parent, const char* name, Vector2 size, Vector2 position, int fontSize, Color color,
               Translation::ILocalizedStringPtr text) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    auto* label = object->AddComponent<KorvText>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetLocalizedString(std::move(text));
    return label;
}

KorvButton* Button(GameObject* parent, const char* name, Vector2 size, Vector2 position, Color color) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(color);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    return button;
}

}  // namespace

QuitGamePopupLayout QuitGamePopupLayout::Build(GameObject* parent, const std::string& name) {
    QuitGamePopupLayout layout;
    layout.root = UI::Controls::CreateUIObject(name, parent);
    layout.root->SetActive(false);
    UI::RectTransform::Of(layout.root)->Stretch();

    GameObject* window = UI::Controls::CreateUIObject("Window", layout.root, {460, 260});
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(WindowColor);
    Text(window, "Title", {400, 44}, {0, 80}, 32, TextColor, Localization::Key("quit_game_title"));
    Text(window, "Body", {400, 60}, {0, 20}, 22, TextColor, Localization::Key("quit_game_body"));

    layout.quitButton = Button(window, "QuitButton", {200, 60}, {0, -70}, Color(0.85f, 0.27f, 0.22f, 1));
    Text(layout.quitButton->GetGameObject(), "Label", {190, 56}, {0, 0}, 26, Color::White(), Localization::Key("quit"));
    layout.closeButton = Button(window, "CloseButton", {44, 44}, {208, 108}, Color(0.85f, 0.27f, 0.22f, 1));
    Text(layout.closeButton->GetGameObject(), "Cross", {44, 44}, {0, 0}, 26, Color::White(), Localization::Literal("X"));
    return layout;
}

}  // namespace Korv
