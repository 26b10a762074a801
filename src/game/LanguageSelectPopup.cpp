/*
 * Builds the language window and fills it with a button for each available culture. Create
 * assembles the object tree and hands the popup its text, scroll view, container and button
 * factory; the scene loader overload of Initialize then makes the buttons. Open passes the popup
 * sequence on to them and requests an unlimited frame rate, which Closed and OnDestroy give back.
 */
#include "game/LanguageSelectPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Fitters.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/popups/FPSLimiter.h"

namespace Korv::Translation {

void LanguageSelectPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _model = model;
}

// The model overload has to run before this one: _model goes to the buttons as it stands, and with
// null they get no popup manager.
void LanguageSelectPopup::Initialize(SceneLoader* sceneLoader) {
    if (KorvText* current = _currentLanguageText.Get())
        if (auto culture = Localization::CurrentCulture()) current->SetLocalizedString(culture->NativeName());
    _languageSelectButtonViews.clear();
    GameObject* container = _languageItemContentContainer.Get();
    if (!container || !_languageSelectButtonViewTemplate) return;
    for (const auto& culture : Localization::AvailableCultures()) {
        LanguageSelectButtonView* button = _languageSelectButtonViewTemplate(container);
        if (button) button->Initialize(_model, sceneLoader, culture);
        // A null button is stored too, which keeps positions and cultures in step: if the second
        // of three cultures gets no button, the third is still at index 2.
        _languageSelectButtonViews.emplace_back(button);
    }
}

void LanguageSelectPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // The sequence comes with the request, so the buttons receive it at each opening and not when
    // they are built. Without a request it is null and replaces the earlier one.
    const PopupSequencePtr sequence = request ? request->ParentPopupSequence() : nullptr;
    for (const auto& ref : _languageSelectButtonViews)
        if (LanguageSelectButtonView* button = ref.Get()) button->SetPopupSequence(sequence);
    if (UI::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1);
    // The list scrolls: smooth while the popup is open.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
}

void LanguageSelectPopup::Closed() {
    PopUnlimitedFPS();
    Popup::Closed();
}

void LanguageSelectPopup::OnDestroy() {
    // A popup can be destroyed while it is open, so the frame rate request is taken back here as
    // well as in Closed.
    PopUnlimitedFPS();
    _languageSelectButtonViews.clear();
    Popup::OnDestroy();
}

void LanguageSelectPopup::PopUnlimitedFPS() {
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
}

// An entry is null where no button was made or where the button has since been destroyed, so
// callers must check each pointer.
std::vector<LanguageSelectButtonView*> LanguageSelectPopup::LanguageSelectButtonViews() const {
    std::vector<LanguageSelectButtonView*> out;
    for (const auto& ref : _languageSelectButtonViews) out.push_back(ref.Get());
    return out;
}

namespace {

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
const Color TextColor{0.29f, 0.2f, 0.13f, 1};

KorvText* Label(GameObject* parent, const char* name, Vector2 size, int fontSize, Color color) {
    GameObject* object = UI::Controls::CreateUIObject(name, parent, size);
    auto* text = object->AddComponent<KorvText>();
    text->SetFontSize(fontSize);
    text->SetColor(color);
    text->SetAlignment(UI::TextAnchor::MiddleCenter);
    // The label takes no pointer hits, so a tap on the text reaches the button behind it.
    text->SetRaycastTarget(false);
    return text;
}

LanguageSelectButtonView* BuildButton(GameObject* parent) {
    GameObject* object = UI::Controls::CreateUIObject("LanguageButton", parent, {300, 56});
    object->AddComponent<UI::LayoutElement>()->SetPreferredHeight(56);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(Color(0.35f, 0.62f, 0.85f, 1));
    auto* button = object->AddComponent<UI::Button>();
    button->SetTargetGraphic(face);
    KorvText* name = Label(object, "Name", {290, 52}, 24, Color::White());
    UI::RectTransform::Of(name->GetGameObject())->Stretch();
    auto* view = object->AddComponent<LanguageSelectButtonView>();
    view->SetNameText(name);
    button->OnClick.Add([view] { view->OnClicked(); }, view);
    return view;
}

}  // namespace

LanguageSelectPopup* LanguageSelectPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("LanguageSelectPopup", parent);
    // Deactivated before any part is added, so the half-built window does not show. Create returns
    // it still inactive.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    GameObject* window = UI::Controls::CreateUIObject("Window", root, {380, 460});
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(WindowColor);
    KorvText* current = Label(window, "CurrentLanguage", {340, 44}, 30, TextColor);
    UI::RectTransform::Of(current->GetGameObject())->SetAnchoredPosition({0, 190});

    GameObject* scrollObject = UI::Controls::CreateScrollView(window);
    auto* scrollRect = UI::RectTransform::Of(scrollObject);
    scrollRect->SetSizeDelta({320, 360});
    // Measured from the window's centre, the label covers y 168 to 212 and the scroll view -210 to
    // 150, which leaves 18 units between them.
    scrollRect->SetAnchoredPosition({0, -30});
    auto* scroll = scrollObject->GetComponent<UI::ScrollRect>();
    GameObject* content = scroll->Content()->GetGameObject();
    auto* column = content->AddComponent<UI::VerticalLayoutGroup>();
    column->SetSpacing(8);
    column->SetChildForceExpandHeight(false);
    auto* fitter = content->AddComponent<UI::ContentSizeFitter>();
    // The content grows with its buttons: ten of them ask for 10 × 56 + 9 × 8 = 632 units without
    // padding, more than the 360 of the scroll view, so the list scrolls.
    fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);

    auto* popup = root->AddComponent<LanguageSelectPopup>();
    popup->SetCurrentLanguageText(current);
    popup->SetScrollRect(scroll);
    popup->SetLanguageItemContentContainer(content);
    popup->SetLanguageSelectButtonViewTemplate(BuildButton);
    return popup;
}

}  // namespace Korv::Translation
