/*
 * Builds the announcement popups' object trees in code, fills them from a loaded asset when they
 * open and reports back when they close. A Create call passes two flags down to BuildLayout, which
 * records what it made in _parts; text and timer parts that were not requested stay null, and the
 * filling code skips them. Layout has to come before Open, since Open only fills existing parts.
 * Each Open override calls its base first, because the base stores _loadedAsset, from which
 * picture, texts and timer are then read. Closed drops the asset and hands control to the close
 * callback.
 */
#include "liveops/AnnouncementLayout.h"
#include "liveops/AnnouncementPopups.h"

#include "content/assets/LoadedAsset.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

namespace {

using AnnouncementLayout::CreatePopup;
using AnnouncementLayout::Label;
using AnnouncementLayout::Object;
using AnnouncementLayout::TextColor;

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
// Largest area a picture may fill, and the size the background has until SetBackground runs.
constexpr Vector2 BackgroundSize{520, 300};

// Accepts a null label, as popups built without texts have none. A null text is swapped for a
// literal so the label is not handed a null string, and style None leaves the label's current
// style alone.
void SetText(KorvText* label, Translation::ILocalizedStringPtr text, TextStyleType style) {
    if (!label) return;
    label->SetLocalizedString(text ? std::move(text) : Localization::Literal(""));
    if (style != TextStyleType::None) label->ApplyStyle(style);
}

// Looks up a text and its style together. The style is reset before the lookup and again after a
// miss, so a null result, including the one for a null asset, comes with style None.
Translation::ILocalizedStringPtr AssetText(const LoadedAsset* asset, const char* key, TextStyleType& style) {
    style = TextStyleType::None;
    Translation::ILocalizedStringPtr text;
    if (asset && asset->TryGetText(key, text, style)) return text;
    style = TextStyleType::None;
    return nullptr;
}

}  // namespace

LiveOpsEventTimerTextData GetTimerTextData(const LoadedAsset* loadedAsset) {
    LiveOpsEventTimerTextData data;
    data.prefixText = AssetText(loadedAsset, "TimerPrefix", data.prefixStyle);
    if (!data.prefixText) {
        data.prefixText = Localization::Key("ends_in");
        data.prefixStyle = TextStyleType::None;
    }
    TextStyleType timerStyle = TextStyleType::None;
    // Only the style of "Timer" is used; its text just shows that the entry exists. An entry with
    // style None therefore gives None, not the prefix's style. The prefix has to be resolved first
    // because it is the fallback.
    data.timerStyle = AssetText(loadedAsset, "Timer", timerStyle) ? timerStyle : data.prefixStyle;
    return data;
}

void LiveOpsEventTimerView::StartTimer(const LoadedAsset* loadedAsset, DateTime endTime) {
    if (_timerView) _timerView->StartTimer(endTime, true);
    const LiveOpsEventTimerTextData data = GetTimerTextData(loadedAsset);
    SetText(_timerPrefixText, data.prefixText, data.prefixStyle);
    // Only a style is applied here: the digits in this label belong to the countdown component.
    if (_timerText && data.timerStyle != TextStyleType::None) _timerText->ApplyStyle(data.timerStyle);
}

void LiveOpsEventTimerView::StopTimer() {
    if (_timerView) _timerView->StopTimer();
}

void AnnouncementPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<AnnouncementPopupRequest>();
    // The request has to be an AnnouncementPopupRequest, as the typed pointer is used without a
    // check.
    _closeCallback = typed->GetCloseCallback();
    _loadedAsset = typed->LoadedAsset();
    SetBackground(_loadedAsset.get());
}

// Can be called with a null asset or one without the picture; both clear the sprite and collapse
// the area.
void AnnouncementPopup::SetBackground(const LoadedAsset* loadedAsset) {
    SpritePtr picture;
    if (loadedAsset) loadedAsset->TryGetImage(BackgroundImageKey, picture);
    _backgroundShown = picture != nullptr;
    _aspectRatio = 0.0f;
    // The height check avoids a division by zero; such a picture keeps ratio 0.
    if (picture && picture->Rect().height > 0) _aspectRatio = picture->Rect().width / picture->Rect().height;
    if (UI::Image* image = _parts.image) {
        image->SetSprite(picture);
        Vector2 size{0, 0};
        if (picture) {
            // The area's own ratio is 520 / 300, about 1.73. A 1040x400 picture has ratio 2.6, so
            // the width stays 520 and the height becomes 200; a square one has ratio 1 and becomes
            // 300x300.
            size = BackgroundSize;
            // Fit the picture's aspect into the area.
            if (_aspectRatio > size.x / size.y) size.y = size.x / _aspectRatio;
            else size.x = size.y * _aspectRatio;
        }
        UI::RectTransform::Of(image->GetGameObject())->SetSizeDelta(size);
        // Without a picture the window keeps the size it had.
        if (_windowFitsPicture && picture) FitWindowTo(size);
    }
}

void AnnouncementPopup::Closed() {
    _loadedAsset.reset();
    // The callback is moved to a local and the member cleared before the call, so a nested or
    // repeated Closed finds nothing left to run.
    auto callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    Popup::Closed();
}

namespace {
constexpr float PictureMargin = 30.0f;
// Distance of the close button's centre from the window's right and top edges.
constexpr float CloseButtonInset = 28.0f;
}  // namespace

// Wraps the window around the fitted picture: 520x200 gives a 580x260 window with the close button
// at (262, 102). The picture is moved to the centre because BuildLayout places it off centre.
// Needs window, image and close button to exist.
void AnnouncementPopup::FitWindowTo(Vector2 pictureSize) {
    const Vector2 windowSize{pictureSize.x + 2 * PictureMargin, pictureSize.y + 2 * PictureMargin};
    UI::RectTransform::Of(_parts.window)->SetSizeDelta(windowSize);
    UI::RectTransform::Of(_parts.image->GetGameObject())->SetAnchoredPosition({0, 0});
    UI::RectTransform::Of(_parts.closeButton)
        ->SetAnchoredPosition({windowSize.x / 2 - CloseButtonInset, windowSize.y / 2 - CloseButtonInset});
}

void AnnouncementPopup::BuildLayout(GameObject* root, bool withTexts, bool withTimer) {
    // Set here and read by SetBackground, so a popup with texts or a timer keeps its fixed window
    // size.
    _windowFitsPicture = !withTexts && !withTimer;
    GameObject* window = Object(root, "Window", {580, withTexts ? 620.0f : 400.0f}, {0, 0});
    _parts.window = window;
    auto* panel = window->AddComponent<UI::Image>();
    panel->SetSprite(UI::Controls::Resources::Default().panel);
    panel->SetType(UI::Image::Type::Sliced);
    panel->SetColor(WindowColor);
    // Under the title when there are texts.
    const float top = withTexts ? 100.0f : 10.0f;
    auto* background = Object(window, "Background", BackgroundSize, {0, top})->AddComponent<UI::Image>();
    // The picture is decoration and must not catch pointer input.
    background->SetRaycastTarget(false);
    _parts.image = background;
    if (withTexts) {
        _parts.titleText = Label(window, "Title", {460, 48}, {0, 278}, 34);
        _parts.subtitleText = Label(window, "Subtitle", {520, 34}, {0, -80}, 26);
        _parts.descriptionText = Label(window, "Description", {520, 80}, {0, -140}, 22);
    }
    if (withTimer) {
        // Prefix and countdown side by side in the middle.
        _parts.timerPrefixText = Label(window, "TimerPrefix", {240, 32}, {-100, -222}, 22);
        _parts.timerText = Label(window, "Timer", {160, 32}, {90, -222}, 24);
        // The countdown sits on the label's own object and writes into that label.
        auto* timer = _parts.timerText->GetGameObject()->AddComponent<DateTimeTimerView>();
        timer->SetTimerLabel(_parts.timerText);
        _parts.timerView = timer;
    }
    // These positions follow CloseButtonInset by hand: 580 / 2 - 28 = 262, 620 / 2 - 28 = 282 and
    // 400 / 2 - 28 = 172. Change them together with the window size.
    GameObject* close = Object(window, "CloseButton", {52, 52}, {262, withTexts ? 282.0f : 172.0f});
    auto* face = close->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(Color(0.85f, 0.25f, 0.2f, 1));
    auto* button = close->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(ButtonStyleType::RoundedRed);
    KorvText* x = Label(close, "Label", {48, 48}, {0, 0}, 26);
    x->SetColor(Color::White());
    x->SetLocalizedString(Localization::Literal("X"));
    button->SetTexts({x});
    // The handler captures the popup itself, so the popup has to be alive whenever the button can
    // be clicked.
    button->OnClick.Add([this] { OnCloseClicked(); }, this);
    _parts.closeButton = close;
}

void BaseLiveOpsEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    AnnouncementPopup::Open(request);
    // One variable serves all three texts, which works because AssetText resets it on each call.
    TextStyleType style = TextStyleType::None;
    auto title = AssetText(_loadedAsset.get(), "Title", style);
    SetText(_parts.titleText, title, style);
    auto subtitle = AssetText(_loadedAsset.get(), "Subtitle", style);
    SetText(_parts.subtitleText, subtitle, style);
    auto description = GetDescriptionText(style);
    SetText(_parts.descriptionText, description, style);
}

// An override has to write the style as well; otherwise the subtitle's style carries over to the
// description.
Translation::ILocalizedStringPtr BaseLiveOpsEventAnnouncementPopup::GetDescriptionText(TextStyleType& style) {
    return AssetText(_loadedAsset.get(), "Description", style);
}

void BaseLiveOpsEventAnnouncementWithTimerPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementPopup::Open(request);
    // Created on the first Open, when the layout parts are known, and reused on later ones.
    if (!_timer) _timer = std::make_unique<LiveOpsEventTimerView>(_parts.timerView, _parts.timerPrefixText, _parts.timerText);
    // A request without an end time is accepted and simply starts no countdown.
    if (auto timed = std::dynamic_pointer_cast<AnnouncementWithTimerPopupRequest>(request))
        _timer->StartTimer(_loadedAsset.get(), timed->EndTime());
}

void BaseLiveOpsEventAnnouncementWithTimerPopup::Closed() {
    // The countdown stops before the base class runs the close callback.
    if (_timer) _timer->StopTimer();
    AnnouncementPopup::Closed();
}


BasicAnnouncementPopup* BasicAnnouncementPopup::Create(GameObject* parent) {
    // Neither texts nor timer, which is what makes the window wrap the picture.
    return CreatePopup<BasicAnnouncementPopup>(parent, "BasicAnnouncementPopup", false, false);
}

AnnouncementWithTimerPopup* AnnouncementWithTimerPopup::Create(GameObject* parent) {
    return CreatePopup<AnnouncementWithTimerPopup>(parent, "AnnouncementWithTimerPopup", true, true);
}

// ---- Requests ----

AnnouncementPopupRequest::AnnouncementPopupRequest(const std::type_info& popupType,
                                                   std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                                   CloseCallback closeCallback)
    : PopupRequest(popupType, true, true, true, false, true,
                   static_cast<HUDRegionType>(static_cast<std::int32_t>(HUDRegionType::All) &
                                              ~static_cast<std::int32_t>(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                                                         HUDRegionType::PopulationBars |
                                                                         HUDRegionType::PresentsBar))),
      _loadedAsset(std::move(loadedAsset)),
      _closeCallback(std::move(closeCallback)) {}

bool AnnouncementPopupRequest::IsValid() const {
    // The null check has to precede the call on the asset.
    return PopupRequest::IsValid() && _loadedAsset && _loadedAsset->IsValid();
}

// The type id passed on ties this request to the popup class that shows it.
BasicAnnouncementPopupRequest::BasicAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                                             CloseCallback closeCallback)
    : AnnouncementPopupRequest(typeid(BasicAnnouncementPopup), std::move(loadedAsset), std::move(closeCallback)) {}

}  // namespace Korv
