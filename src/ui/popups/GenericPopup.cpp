/*
 * Fills one reusable message window from a request and builds that window's default template in
 * code. Create assembles the object tree, inactive, and stores the parts the other methods work
 * on. Open then writes the request's texts, buttons, icon and width into those parts and keeps its
 * actions in three fields. A click takes the matching action out of its field, closes the popup
 * through the base class and runs the action last. The parts are held so that each can be absent,
 * and the code checks them before use.
 */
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
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"
#include "ui/popups/GenericPopupImage.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupBuilders.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using UI::TextAnchor;

// ---- showing a request ---------------------------------------------------------

void GenericPopup::Open(const PopupRequestPtr& request) {
    // The base goes first: GetRequest, called next without an argument, relies on Popup::Open
    // having been given this request.
    Popup::Open(request);
    auto genericRequest = GetRequest<GenericPopupRequest>();
    _analyticsScreenName = genericRequest->AnalyticsScreenName();
    // Overwritten at every showing. A click clears just its own field, so the close action of a
    // request that was answered with the green button would otherwise still be here.
    _closeAction = genericRequest->CloseAction();

    // A request without a width writes -1, which replaces the width an earlier request may have
    // set.
    if (UI::LayoutElement* window = _windowLayoutElement.Get())
        window->SetPreferredWidth(genericRequest->WindowMaxWidth().value_or(-1.0f));

    if (KorvText* title = _titleLabel.Get()) title->SetLocalizedString(genericRequest->Title());
    // Subtitle and body are optional: a null string hides the label and is not passed to it, and
    // the next request that has one shows it again. The title has no such check and is set as it
    // comes.
    if (KorvText* subtitle = _subtitleLabel.Get()) {
        subtitle->GetGameObject()->SetActive(genericRequest->Subtitle() != nullptr);
        if (genericRequest->Subtitle()) subtitle->SetLocalizedString(genericRequest->Subtitle());
    }
    if (KorvText* body = _bodyLabel.Get()) {
        body->GetGameObject()->SetActive(genericRequest->Body() != nullptr);
        if (genericRequest->Body()) body->SetLocalizedString(genericRequest->Body());
    }

    // The pointer is null when the request has no such button. The action field is passed by
    // reference, and CloseAndRun later takes the action from it.
    _greenButton.SetButton(genericRequest->GreenButton().get(), _greenButtonAction);
    _redButton.SetButton(genericRequest->RedButton().get(), _redButtonAction);
    SetIcons(genericRequest->GetIconSettings().get());

    if (KorvButton* close = _closeButton.Get()) close->GetGameObject()->SetActive(genericRequest->Dismissable());
}

// Null settings are allowed. What counts is the answer of ApplySettings; without an image part the
// popup is laid out as if it had no icon.
void GenericPopup::SetIcons(const IconSettings* settings) {
    GenericPopupImage* image = _genericPopupImage.Get();
    const bool hasIcon = image ? image->ApplySettings(settings) : false;
    // Beside an icon the texts start where reading starts: at the right in a
    // right-to-left language, with the icon before them there too. The kit
    // mirrors no layout by itself; asked again at each showing, so a
    // language chosen since then holds.
    const bool rtl = LocalizedTextRules::IsCurrentCultureRightToLeft();
    // With an icon the texts are MiddleLeft, or MiddleRight in a right-to-left language; without
    // one they are MiddleCenter in both. The layout groups below follow the same choice with the
    // Upper anchors.
    const TextAnchor textAlignment =
        !hasIcon ? TextAnchor::MiddleCenter : rtl ? TextAnchor::MiddleRight : TextAnchor::MiddleLeft;
    if (KorvText* title = _titleLabel.Get()) title->SetAlignment(textAlignment);
    if (KorvText* body = _bodyLabel.Get()) body->SetAlignment(textAlignment);
    const TextAnchor childAlignment =
        !hasIcon ? TextAnchor::UpperCenter : rtl ? TextAnchor::UpperRight : TextAnchor::UpperLeft;
    // The row places its children in sibling order, so moving the image to the end puts it to the
    // right of the body. Both directions are set explicitly because an earlier showing may have
    // left the other order.
    if (image) {
        if (rtl)
            image->GetGameObject()->SetAsLastSibling();
        else
            image->GetGameObject()->SetAsFirstSibling();
    }
    for (const auto& group : _textLayoutGroups)
        if (UI::LayoutGroup* g = group.Get()) g->SetChildAlignment(childAlignment);
}

// ---- clicks ----------------------------------------------------------------------

void GenericPopup::CloseAndRun(PopupAction& field) {
    // Taken and cleared first, so a second click during the close animation
    // runs nothing; run after the close, so the request has left the open
    // list when the action runs (it may request the next popup).
    PopupAction action = std::move(field);
    // A moved-from std::function is valid but may still hold something, so the field has to be
    // emptied by hand.
    field = nullptr;
    // Named with its class on purpose: the virtual call would come back through
    // GenericPopup::OnCloseClicked and run the close action as well. The action is held in a
    // local, so it survives even if closing leads to these fields being filled again.
    Popup::OnCloseClicked();
    if (action) action();
}

// BasePopup sends the back key and clicks on the modal background here too, so they run the close
// action just as the close button's handler does.
void GenericPopup::OnCloseClicked() { CloseAndRun(_closeAction); }

void GenericPopup::OnGreenButtonClicked() { CloseAndRun(_greenButtonAction); }

void GenericPopup::OnRedButtonClicked() { CloseAndRun(_redButtonAction); }

// Closes without running any of the three stored actions.
void GenericPopup::ClosePopup() { Popup::OnCloseClicked(); }

// ---- design data -------------------------------------------------------------------

void GenericPopup::SetTextLayoutGroups(const std::vector<UI::LayoutGroup*>& groups) {
    _textLayoutGroups.clear();
    for (auto* g : groups) _textLayoutGroups.emplace_back(g);
}

// Keeps the order and count of the stored groups; a group that no longer exists appears as null.
std::vector<UI::LayoutGroup*> GenericPopup::TextLayoutGroups() const {
    std::vector<UI::LayoutGroup*> out;
    for (const auto& g : _textLayoutGroups) out.push_back(g.Get());
    return out;
}

// Picks the variant that is switched on, with the plain one as the fallback; the result can be
// null if the parts were not set. ActiveSelf looks at the button's own switch, so the answer does
// not depend on whether the popup itself is showing.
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

// The column's rhythm is the one the sessions' taps were measured on: the
// buttons stay where they were when the look changed.
constexpr float TextWidth = 420;
constexpr float ButtonWidth = 200;
// A whole button block is 88 high: 64 for the button, 20 for the line above it and 4 of spacing,
// which is where the ButtonHeight + 24 below comes from.
constexpr float ButtonHeight = 64;
constexpr float TitleSlotHeight = 40;
constexpr int BodyFontSize = 24;

GameObject* UIObject(const std::string& name, GameObject* parent, Vector2 size = {100, 100}) {
    return UI::Controls::CreateUIObject(name, parent, size);
}

// The default height of -1 sets no fixed height, which lets the subtitle and body take theirs from
// the wrapped text.
UI::LayoutElement* Element(GameObject* object, float preferredWidth, float preferredHeight = -1) {
    auto* element = object->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(preferredWidth);
    element->SetPreferredHeight(preferredHeight);
    return element;
}

// A text of the window in a kit style. It wraps and grows with its text (no
// best fit), so the window grows with it.
KorvText* Label(GameObject* parent, const std::string& name, int fontSize, TextStyleType style, TextAnchor alignment,
                Vector2 size) {
    GameObject* object = UIObject(name, parent, size);
    auto* text = object->AddComponent<KorvText>();
    text->SetFontSize(fontSize);
    text->SetColor(Color(0.16f, 0.24f, 0.4f, 1));  // the style's blue where no style is loaded
    text->ApplyStyle(style);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// One variant of a button: a kit button in the style, its label, and an
// icon at the left of the label.
KorvButton* ButtonVariant(GameObject* parent, const std::string& name, ButtonStyleType style, bool withIcon,
                          KorvText*& label, UI::Image*& icon) {
    // The label starts empty; its text arrives with each request through the button settings.
    KorvButton* button = Kit::Button(parent, name, {ButtonWidth, ButtonHeight}, {0, 0}, style,
                                     Translation::Localization::Literal(""), 26);
    Element(button->GetGameObject(), ButtonWidth, ButtonHeight);
    label = Kit::ButtonLabel(button);
    // Cleared first, so the caller gets null for the variant without an icon.
    icon = nullptr;
    if (withIcon) {
        icon = Kit::Icon(button->GetGameObject(), "Icon", {40, 40}, {0, 2});
        UI::RectTransform* rect = icon->GetRectTransform();
        // The icon hangs on the button's left edge at mid height. The label is then inset by 58 on
        // the left against 8 on the right, so that its text starts beyond the icon.
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetAnchoredPosition({34, 2});
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        UI::RectTransform::Of(label->GetGameObject())->Stretch({58, 6}, {-8, -2});
    }
    return button;
}

// Builds both variants under one root and registers them with the button, which can then switch
// between them per request. The two buttons are also handed back, because the caller connects the
// clicks.
void BuildButton(GameObject* parent, const std::string& name, ButtonStyleType style, GenericPopupButton& button,
                 KorvButton*& withIcon, KorvButton*& withoutIcon) {
    GameObject* root = UIObject(name, parent, {ButtonWidth, ButtonHeight + 24});
    auto* column = root->AddComponent<UI::VerticalLayoutGroup>();
    column->SetSpacing(4);
    // Aligned to the bottom, so a button keeps its place whether or not the line above it is
    // shown.
    column->SetChildAlignment(TextAnchor::LowerCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    KorvText* upper = Label(root, "UpperLabel", 18, TextStyleType::BlueDarkDefault, TextAnchor::LowerCenter,
                            {ButtonWidth, 20});
    Element(upper->GetGameObject(), ButtonWidth, 20);
    KorvText* iconLabel = nullptr;
    KorvText* plainLabel = nullptr;
    UI::Image* icon = nullptr;
    UI::Image* unused = nullptr;
    withIcon = ButtonVariant(root, "WithIcon", style, true, iconLabel, icon);
    withoutIcon = ButtonVariant(root, "WithoutIcon", style, false, plainLabel, unused);
    button.SetRoot(root);
    button.SetUpperLabel(upper);
    button.SetButtonWithIconRoot(withIcon->GetGameObject());
    button.SetButtonWithIconLabel(iconLabel);
    button.SetIcon(icon);
    button.SetButtonWithoutIconRoot(withoutIcon->GetGameObject());
    button.SetButtonWithoutIconLabel(plainLabel);
}

}  // namespace

// The popup comes back inactive and not yet initialized. BasePopup::Initialize must follow, since
// it subscribes to the tweener that is set here.
GenericPopup* GenericPopup::Create(GameObject* parent) {
    GameObject* root = UIObject("GenericPopup", parent);
    // Built inactive, so every part records its authored look when it first shows.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    Kit::EnsureArt(parent ? parent : root);
    auto* group = root->AddComponent<UI::CanvasGroup>();
    auto* popup = root->AddComponent<GenericPopup>();

    // The kit's window, sized by its column: the banner and the close button
    // are pinned to its top edge, so they stay there as it grows with its text.
    GameObject* window = UIObject("Window", root, {TextWidth + 64, 300});
    Kit::WindowPanel(window);
    auto* column = window->AddComponent<UI::VerticalLayoutGroup>();
    // The side padding of 32 + 32 is the 64 added to TextWidth: a window of 484 leaves 420 for the
    // texts.
    column->SetPadding({32, 32, 28, 28});
    column->SetSpacing(18);
    column->SetChildAlignment(TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    // The window takes its size from its content in both directions, while the layout element
    // below keeps it at least 484 wide. That same element receives the request's width in Open.
    auto* fitter = window->AddComponent<UI::ContentSizeFitter>();
    fitter->SetHorizontalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(UI::ContentSizeFitter::FitMode::PreferredSize);
    auto* windowElement = window->AddComponent<UI::LayoutElement>();
    windowElement->SetMinWidth(TextWidth + 64);

    KorvText* title = Kit::TitleBanner(window, BannerGradientType::Blue);
    GameObject* banner = title->GetGameObject()->Parent();
    // Left out of the column, or the layout would place the banner as a row and override the
    // anchors set below.
    banner->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
    UI::RectTransform* bannerRect = UI::RectTransform::Of(banner);
    // Anchored along the whole top edge, so its width follows the window: 484 - 60 = 424. The
    // title inside is another 100 narrower, 324.
    bannerRect->SetAnchors({0, 1}, {1, 1});
    bannerRect->SetSizeDelta({-60, 78});
    bannerRect->SetAnchoredPosition({0, -10});
    UI::RectTransform* titleRect = title->GetRectTransform();
    titleRect->SetAnchors({0, 0.5f}, {1, 0.5f});
    titleRect->SetSizeDelta({-100, 60});
    // The banner's lower half lies over the window's top: the column keeps room for it.
    Element(UIObject("TitleSlot", window, {TextWidth, TitleSlotHeight}), TextWidth, TitleSlotHeight);
    KorvText* subtitle =
        Label(window, "Subtitle", 24, TextStyleType::BlueDefault, TextAnchor::MiddleCenter, {TextWidth, 30});
    Element(subtitle->GetGameObject(), TextWidth);

    GameObject* content = UIObject("Content", window, {TextWidth, 100});
    auto* row = content->AddComponent<UI::HorizontalLayoutGroup>();
    row->SetSpacing(20);
    row->SetChildAlignment(TextAnchor::UpperCenter);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // Created before the body, so the icon starts on the left; SetIcons reorders it at each
    // showing.
    GenericPopupImage* icon = GenericPopupImage::Create(content);
    KorvText* body = Label(content, "Body", BodyFontSize, TextStyleType::BlueDarkDefault, TextAnchor::MiddleCenter,
                           {TextWidth, 60});
    // Asks for 340, which leaves room for an icon beside it, and stretches over the spare width of
    // the row.
    Element(body->GetGameObject(), TextWidth - 80)->SetFlexibleWidth(1);

    GameObject* buttons = UIObject("Buttons", window, {TextWidth, ButtonHeight + 24});
    auto* buttonRow = buttons->AddComponent<UI::HorizontalLayoutGroup>();
    buttonRow->SetSpacing(24);
    // Bottom alignment keeps both buttons on one line when just one of them has an upper label.
    buttonRow->SetChildAlignment(TextAnchor::LowerCenter);
    buttonRow->SetChildForceExpandWidth(false);
    buttonRow->SetChildForceExpandHeight(false);

    KorvButton *greenWithIcon = nullptr, *greenWithoutIcon = nullptr, *redWithIcon = nullptr, *redWithoutIcon = nullptr;
    BuildButton(buttons, "GreenButton", ButtonStyleType::RectangleGreen, popup->_greenButton, greenWithIcon,
                greenWithoutIcon);
    BuildButton(buttons, "RedButton", ButtonStyleType::RectangleRed, popup->_redButton, redWithIcon, redWithoutIcon);
    // Both variants lead to the same handler, so a click works the same whichever one the request
    // shows.
    for (KorvButton* b : {greenWithIcon, greenWithoutIcon})
        b->OnClick.Add([popup] { popup->OnGreenButtonClicked(); }, popup);
    for (KorvButton* b : {redWithIcon, redWithoutIcon})
        b->OnClick.Add([popup] { popup->OnRedButtonClicked(); }, popup);

    // Last, so it draws over the banner's end.
    KorvButton* closeButton = Kit::WindowCloseButton(window, popup);
    closeButton->GetGameObject()->AddComponent<UI::LayoutElement>()->SetIgnoreLayout(true);
    UI::RectTransform* closeRect = UI::RectTransform::Of(closeButton->GetGameObject());
    // Pinned to the window's top right corner, so it follows that corner when the request changes
    // the width.
    closeRect->SetAnchors({1, 1}, {1, 1});
    closeRect->SetAnchoredPosition({-14, -14});

    // A short fade in; played backwards it is the fade out.
    auto* fade = root->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.15f);
    auto* tweener = root->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(fade);

    // No close tweener is set, so PlayCloseAnimation falls back to this one in reverse, and
    // OnOpenTweenerFinishedPlaying handles the end of both directions.
    popup->SetOpenTweener(tweener);
    popup->_window = window;
    popup->SetCloseButton(closeButton);
    popup->SetTitleLabel(title);
    popup->SetSubtitleLabel(subtitle);
    popup->SetBodyLabel(body);
    popup->SetGenericPopupImage(icon);
    // Just the row with icon and body is listed: its alignment changes with the icon and the
    // language, while the window's column stays centred.
    popup->SetTextLayoutGroups({row});
    popup->SetWindowLayoutElement(windowElement);
    // Kept for GreenClickTarget and RedClickTarget, which choose between the variants.
    popup->_greenWithIcon = greenWithIcon;
    popup->_greenWithoutIcon = greenWithoutIcon;
    popup->_redWithIcon = redWithIcon;
    popup->_redWithoutIcon = redWithoutIcon;
    return popup;
}

}  // namespace Korv
