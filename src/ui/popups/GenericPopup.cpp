#include "ui/popups/GenericPopup.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/DPTarget.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupBuilders.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using UI::TextAnchor;

// ---- showing a request ---------------------------------------------------------

void GenericPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto genericRequest = GetRequest<GenericPopupRequest>();
    _analyticsScreenName = genericRequest->AnalyticsScreenName();
    _closeAction = genericRequest->CloseAction();

    if (UI::LayoutElement* window = _windowLayoutElement.Get())
        window->SetPreferredWidth(genericRequest->WindowMaxWidth().value_or(-1.0f));

    if (KorvText* title = _titleLabel.Get()) title->SetLocalizedString(genericRequest->Title());
    if (KorvText* subtitle = _subtitleLabel.Get()) {
        subtitle->GetGameObject()->SetActive(genericRequest->Subtitle() != nullptr);
        if (genericRequest->Subtitle()) subtitle->SetLocalizedString(genericRequest->Subtitle());
    }
    if (KorvText* body = _bodyLabel.Get()) {
        body->GetGameObject()->SetActive(genericRequest->Body() != nullptr);
        if (genericRequest->Body()) body->SetLocalizedString(genericRequest->Body());
    }

    _greenButton.SetButton(genericRequest->GreenButton().get(), _greenButtonAction);
    _redButton.SetButton(genericRequest->RedButton().get(), _redButtonAction);
    SetIcons(genericRequest->GetIconSettings().get());

    if (KorvButton* close = _closeButton.Get()) close->GetGameObject()->SetActive(genericRequest->Dismissable());
}

void GenericPopup::SetIcons(const IconSettings* settings) {
    GenericPopupImage* image = _genericPopupImage.Get();
    const bool hasIcon = image ? image->ApplySettings(settings) : false;
    const TextAnchor textAlignment = hasIcon ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter;
    if (KorvText* title = _titleLabel.Get()) title->SetAlignment(textAlignment);
    if (KorvText* body = _bodyLabel.Get()) body->SetAlignment(textAlignment);
    const TextAnchor childAlignment = hasIcon ? TextAnchor::UpperLeft : TextAnchor::UpperCenter;
    for (const auto& group : _textLayoutGroups)
        if (UI::LayoutGroup* g = group.Get()) g->SetChildAlignment(childAlignment);
}

// ---- clicks ----------------------------------------------------------------------

void GenericPopup::CloseAndRun(PopupAction& field) {
    // Taken and cleared first, so a second click during the close animation
    // runs nothing; run after the close, so the request has left the open
    // list when the action runs (it may request the next popup).
    PopupAction action = std::move(field);
    field = nullptr;
    Popup::OnCloseClicked();
    if (action) action();
}

void GenericPopup::OnCloseClicked() { CloseAndRun(_closeAction); }

void GenericPopup::OnGreenButtonClicked() { CloseAndRun(_greenButtonAction); }

void GenericPopup::OnRedButtonClicked() { CloseAndRun(_redButtonAction); }

void GenericPopup::ClosePopup() { Popup::OnCloseClicked(); }

// ---- design data -------------------------------------------------------------------

void GenericPopup::SetTextLayoutGroups(const std::vector<UI::LayoutGroup*>& groups) {
    _textLayoutGroups.clear();
    for (auto* g : groups) _textLayoutGroups.emplace_back(g);
}

std::vector<UI::LayoutGroup*> GenericPopup::TextLayoutGroups() const {
    std::vector<UI::LayoutGroup*> out;
    for (const auto& g : _textLayoutGroups) out.push_back(g.Get());
    return out;
}

KorvButton* GenericPopup::GreenClickTarget() const {
    KorvButton* withIcon = _greenWithIcon.Get();
    return withIcon && withIcon->GetGameObject()->ActiveSelf() ? withIcon : _greenWithoutIcon.Get();
}

KorvButton* GenericPopup::RedClickTarget() const {
    KorvButton* withIcon = _redWithIcon.Get();
    return withIcon && withIcon->GetGameObject()->ActiveSelf() ? withIcon : _redWithoutIcon.Get();
}

// ---- the default template ------------------------------------------------------------

namespace {

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
const Color TextColor{0.29f, 0.2f, 0.13f, 1};
const Color GreenColor{0.35f, 0.72f, 0.25f, 1};
const Color RedColor{0.85f, 0.27f, 0.22f, 1};
constexpr float TextWidth = 420;
constexpr float ButtonWidth = 200;
constexpr float ButtonHeight = 64;

GameObject* UIObject(const std::string& name, GameObject* parent, Vector2 size = {100, 100}) {
    return UI::Controls::CreateUIObject(name, parent, size);
}

UI::LayoutElement* Element(GameObject* object, float preferredWidth, float preferredHeight = -1) {
    auto* element = object->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    return element;
}

KorvText* Label(GameObject* parent, const std::string& name, int fontSize, Color color, TextAnchor alignment,
                Vector2 size = {TextWidth, 30}) {
    GameObject* object = UIObject(name, parent, size);
    auto* text = object->AddComponent<KorvText>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// One variant of a button: a coloured face with its label (and an icon).
KorvButton* ButtonVariant(GameObject* parent, const std::string& name, Color color, bool withIcon, KorvText*& label,
                          UI::Image*& icon) {
    const auto& res = UI::Controls::Resources::Default();
    GameObject* object = UIObject(name, parent, {ButtonWidth, ButtonHeight});
    Element(object, ButtonWidth, ButtonHeight);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(res.button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(color);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    icon = nullptr;
    if (withIcon) {
        GameObject* iconObject = UIObject("Icon", object, {40, 40});
        auto* rect = UI::RectTransform::Of(iconObject);
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({34, 0});
        icon = iconObject->AddComponent<UI::Image>();
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
    }
    label = Label(object, "Label", 26, Color::White(), TextAnchor::MiddleCenter, {ButtonWidth - 16, ButtonHeight});
    UI::RectTransform::Of(label->GetGameObject())->Stretch(withIcon ? Vector2{56, 0} : Vector2{8, 0}, {-8, 0});
    label->AddShadow(Color(0, 0, 0, 0.35f), {1, -2});
    return button;
}

void BuildButton(GameObject* parent, const std::string& name, Color color, GenericPopupButton& button,
                 KorvButton*& withIcon, KorvButton*& withoutIcon) {
    GameObject* root = UIObject(name, parent, {ButtonWidth, ButtonHeight + 24});
    auto* column = root->AddComponent<UI::VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildAlignment(TextAnchor::LowerCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    KorvText* upper = Label(root, "UpperLabel", 18, TextColor, TextAnchor::LowerCenter, {ButtonWidth, 20});
    Element(upper->GetGameObject(), ButtonWidth, 20);
    KorvText* iconLabel = nullptr;
    KorvText* plainLabel = nullptr;
    UI::Image* icon = nullptr;
    UI::Image* unused = nullptr;
    withIcon = ButtonVariant(root, "WithIcon", color, true, iconLabel, icon);
    withoutIcon = ButtonVariant(root, "WithoutIcon", color, false, plainLabel, unused);
    button.SetRoot(root);
    button.SetUpperLabel(upper);
    button.SetButtonWithIconRoot(withIcon->GetGameObject());
    button.SetButtonWithIconLabel(iconLabel);
    button.SetIcon(icon);
    button.SetButtonWithoutIconRoot(withoutIcon->GetGameObject());
    button.SetButtonWithoutIconLabel(plainLabel);
}

}  // namespace

GenericPopup* GenericPopup::Create(GameObject* parent) {
    const auto& res = UI::Controls::Resources::Default();
    GameObject* root = UIObject("GenericPopup", parent);
    // Built inactive, so every part records its authored look when it first shows.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* group = root->AddComponent<UI::CanvasGroup>();

    GameObject* window = UIObject("Window", root, {TextWidth + 64, 300});
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(res.panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(WindowColor);
    auto* column = window->AddComponent<UI::VerticalLayoutGroup>();
    column->SetPadding({32, 32, 28, 28});
    column->SetSpacing(18);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    auto* fitter = window->AddComponent<UI::ContentSizeFitter>();
    fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* windowElement = window->AddComponent<UI::LayoutElement>();
    windowElement->SetMinWidth(TextWidth + 64);

    KorvText* title = Label(window, "Title", 34, TextColor, TextAnchor::MiddleCenter, {TextWidth, 44});
    Element(title->GetGameObject(), TextWidth);
    KorvText* subtitle = Label(window, "Subtitle", 24, TextColor, TextAnchor::MiddleCenter, {TextWidth, 30});
    Element(subtitle->GetGameObject(), TextWidth);

    GameObject* content = UIObject("Content", window, {TextWidth, 100});
    auto* row = content->AddComponent<UI::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    row->SetChildAlignment(TextAnchor::UpperCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    GenericPopupImage* icon = GenericPopupImage::Create(content);
    KorvText* body = Label(content, "Body", 24, TextColor, TextAnchor::MiddleCenter, {TextWidth, 60});
    Element(body->GetGameObject(), TextWidth - 80)->SetFlexibleWidth(1);

    GameObject* buttons = UIObject("Buttons", window, {TextWidth, ButtonHeight + 24});
    auto* buttonRow = buttons->AddComponent<UI::HorizontalLayoutGroup>();
    buttonRow->SetSpacing(24);
    buttonRow->SetChildAlignment(TextAnchor::LowerCenter);
    buttonRow->SetChildForceExpandWidth(false);
    buttonRow->SetChildForceExpandHeight(false);

    auto* popup = root->AddComponent<GenericPopup>();
    KorvButton *greenWithIcon = nullptr, *greenWithoutIcon = nullptr, *redWithIcon = nullptr, *redWithoutIcon = nullptr;
    BuildButton(buttons, "GreenButton", GreenColor, popup->_greenButton, greenWithIcon, greenWithoutIcon);
    BuildButton(buttons, "RedButton", RedColor, popup->_redButton, redWithIcon, redWithoutIcon);
    for (KorvButton* b : {greenWithIcon, greenWithoutIcon})
        b->OnClick.Add([popup] { popup->OnGreenButtonClicked(); }, popup);
    for (KorvButton* b : {redWithIcon, redWithoutIcon})
        b->OnClick.Add([popup] { popup->OnRedButtonClicked(); }, popup);

    // The close button at the window's upper-right corner, with a touch
    // area of at least 48 dp.
    GameObject* closeObject = UIObject("CloseButton", window, {44, 44});
    closeObject->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
    auto* closeRect = UI::RectTransform::Of(closeObject);
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetAnchoredPosition({-14, -14});
    auto* closeFace = closeObject->AddComponent<UI::Image>();
    closeFace->SetSprite(UI::Controls::MakeRoundedSprite(44, 22, 0, Color::White(), Color::White(), "CloseButton"));
    closeFace->SetColor(RedColor);
    auto* closeButton = closeObject->AddComponent<KorvButton>();
    closeButton->SetTargetGraphic(closeFace);
    closeButton->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    KorvText* cross = Label(closeObject, "Cross", 26, Color::White(), TextAnchor::MiddleCenter, {44, 44});
    UI::RectTransform::Of(cross->GetGameObject())->Stretch();
    GameObject* touchObject = UIObject("TouchArea", closeObject, {44, 44});
    auto* touch = touchObject->AddComponent<UI::Image>();
    touch->SetColor(Color(1, 1, 1, 0));
    auto* dpTarget = touchObject->AddComponent<DPTarget>();
    dpTarget->SetSelfTransform(UI::RectTransform::Of(touchObject));
    dpTarget->SetTargetTransform(closeRect);

    // A short fade in; played backwards it is the fade out.
    auto* fade = root->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.15f);
    auto* tweener = root->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(fade);

    popup->SetOpenTweener(tweener);
    popup->AddDPTarget(dpTarget);
    popup->_window = window;
    popup->SetCloseButton(closeButton);
    popup->SetTitleLabel(title);
    popup->SetSubtitleLabel(subtitle);
    popup->SetBodyLabel(body);
    popup->SetGenericPopupImage(icon);
    popup->SetTextLayoutGroups({row});
    popup->SetWindowLayoutElement(windowElement);
    popup->_greenWithIcon = greenWithIcon;
    popup->_greenWithoutIcon = greenWithoutIcon;
    popup->_redWithIcon = redWithIcon;
    popup->_redWithoutIcon = redWithoutIcon;
    cross->SetLocalizedString(Translation::Localization::Literal("X"));
    return popup;
}

}  // namespace Korv
