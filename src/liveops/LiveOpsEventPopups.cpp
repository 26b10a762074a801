/*
 * Builds two event popups in code and drives them while they are open. Create lays out the widgets
 * and keeps pointers to them on the popup; Open then fills them from the request. In the exchange
 * popup the slider's value is the single input: OnSliderValueChanged previews both amounts from it
 * and OnTradeClicked hands it to the event. Closed drops the slider subscription and the event
 * pointer that Open took.
 */
#include "liveops/AnnouncementLayout.h"
#include "liveops/LiveOpsEventPopups.h"

#include "content/assets/MaterialAssetCollection.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "liveops/CurrencyExchangeLiveOpsEvent.h"
#include "liveops/ExtraXPEvent.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

using AnnouncementLayout::AmountView;
using AnnouncementLayout::CreatePopup;
using AnnouncementLayout::Label;
using AnnouncementLayout::Object;
using AnnouncementLayout::TextColor;
using AnnouncementLayout::WindowOf;

}  // namespace

ExtraXPEventAnnouncementPopup* ExtraXPEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = CreatePopup<ExtraXPEventAnnouncementPopup>(parent, "ExtraXPEventAnnouncementPopup", true, true);
    GameObject* window = WindowOf(popup->GetGameObject());
    GameObject* badge = Object(window, "MultiplierBadge", {120, 120}, {200, 200});
    auto* face = badge->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().knob);
    face->SetColor(Color(0.95f, 0.55f, 0.1f, 1));
    // The text is a child of the badge at offset 0, so it moves with the badge.
    popup->_multiplierText = Label(badge, "Multiplier", {120, 60}, {0, 0}, 40, Color::White());
    return popup;
}

// Expects an ExtraXPEventAnnouncementPopupRequest, whose multiplier goes into the localized
// "Xtimes" text.
void ExtraXPEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    auto typed = GetRequest<ExtraXPEventAnnouncementPopupRequest>();
    if (_multiplierText) {
        _multiplierText->SetLocalizedString(
            Localization::Format(Localization::Key("Xtimes"), {Localization::Float(typed->Multiplier(), 1, false)}));
    }
}

CurrencyExchangeAnnouncementPopup* CurrencyExchangeAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = CreatePopup<CurrencyExchangeAnnouncementPopup>(parent, "CurrencyExchangeAnnouncementPopup", true, true);
    GameObject* window = WindowOf(popup->GetGameObject());
    // The description area holds the trade instead.
    if (popup->_parts.descriptionText) popup->_parts.descriptionText->GetGameObject()->SetActive(false);
    // The rows step down the window by their y: amounts and arrow at -120, slider at -162,
    // countdown at -200, trade button at -262. Moving one means checking its neighbours.
    popup->_fromCurrencyView = AmountView(window, "FromCurrency", {-150, -120});
    popup->_toCurrencyView = AmountView(window, "ToCurrency", {150, -120});
    KorvText* arrow = Label(window, "Arrow", {60, 40}, {0, -120}, 34, TextColor);
    arrow->SetLocalizedString(Localization::Literal(">"));
    GameObject* slider = UI::Controls::CreateSlider(window);
    UI::RectTransform::Of(slider)->SetSizeDelta({420, 30});
    UI::RectTransform::Of(slider)->SetAnchoredPosition({0, -162});
    popup->_slider = slider->GetComponent<UI::Slider>();
    popup->_sliderImage = slider->GetComponent<UI::Image>();
    // The image that Open switches between normal and greyscale is the slider's own if it has one,
    // else that of its "Background" child. With neither it stays null and Open skips the material.
    if (!popup->_sliderImage) {
        if (GameObject* background = slider->FindChild("Background")) popup->_sliderImage = background->GetComponent<UI::Image>();
    }
    // The countdown sits between the slider and the trade button.
    for (KorvText* timerLabel : {popup->_parts.timerPrefixText, popup->_parts.timerText}) {
        auto* rect = UI::RectTransform::Of(timerLabel->GetGameObject());
        // Changes y alone; each label keeps its x, so the prefix and the time stay side by side.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -200});
    }
    GameObject* trade = Object(window, "TradeButton", {240, 60}, {0, -262});
    auto* face = trade->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    face->SetColor(Color(0.36f, 0.72f, 0.27f, 1));
    auto* button = trade->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(ButtonStyleType::RectangleGreen);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    KorvText* label = Label(trade, "Label", {230, 40}, {0, 0}, 28, Color::White());
    label->SetLocalizedString(Localization::Key("liveops_trade"));
    button->SetTexts({label});
    button->OnClick.Add([popup] { popup->OnTradeClicked(); }, popup);
    popup->_tradeButton = button;
    return popup;
}

void CurrencyExchangeAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    auto typed = GetRequest<CurrencyExchangeAnnouncementPopupRequest>();
    _currencyExchangeLiveOpsEvent = typed->CurrencyExchangeLiveOpsEvent();
    // With no event the pointer stays null, and both the slider and the trade handler return
    // early.
    if (!_currencyExchangeLiveOpsEvent) return;
    const std::int64_t max = _currencyExchangeLiveOpsEvent->MaxFromCurrencyAmount();
    // The source side starts at the full maximum, because at slider zero nothing is given up yet;
    // the target side starts at 0.
    if (_fromCurrencyView) _fromCurrencyView->Initialize(_currencyExchangeLiveOpsEvent->FromCurrency(), max);
    if (_toCurrencyView) _toCurrencyView->Initialize(_currencyExchangeLiveOpsEvent->ToCurrency(), 0);
    if (_slider) {
        // The old subscription goes before the value is put back to 0, and the new one comes last,
        // so resetting the slider does not run the handler.
        _sliderChanged.Reset();
        _slider->SetValueWithoutNotify(0.0f);
        _slider->SetInteractable(max > 0);
        _sliderChanged = _slider->OnValueChanged.Subscribe([this](float) { OnSliderValueChanged(); });
    }
    // Trading stays off until the slider moves to a spot where both amounts are above zero.
    if (_tradeButton) _tradeButton->SetInteractable(false);
    if (_sliderImage) {
        // A maximum of 0 greys the slider out, matching the disabled state set above. Without a
        // material collection the image keeps the material it has.
        if (MaterialAssetCollection* materials = MaterialAssetCollection::Instance())
            _sliderImage->SetMaterial(
                materials->GetAsset(max > 0 ? MaterialType::UITransparent : MaterialType::UITransparentGreyscale));
    }
}

void CurrencyExchangeAnnouncementPopup::OnSliderValueChanged() {
    if (!_currencyExchangeLiveOpsEvent || !_slider) return;
    const Decimal percent = Decimal::FromFloat(_slider->Value());
    const std::int64_t fromAmount = _currencyExchangeLiveOpsEvent->GetFromAmount(percent);
    // Worked out from the whole-number fromAmount rather than from the slider's fraction, so the
    // two amounts shown belong together.
    const std::int64_t toAmount = _currencyExchangeLiveOpsEvent->GetToAmount(fromAmount);
    // Shows what would be left, not what is given: with a maximum of 100 and a fromAmount of 30
    // the view reads 70.
    if (_fromCurrencyView) _fromCurrencyView->SetAmount(_currencyExchangeLiveOpsEvent->MaxFromCurrencyAmount() - fromAmount);
    if (_toCurrencyView) _toCurrencyView->SetAmount(toAmount);
    // A small fromAmount can yield a toAmount of 0; the button is then off, so nothing can be
    // given up for no return.
    if (_tradeButton) _tradeButton->SetInteractable(fromAmount > 0 && toAmount > 0);
}

void CurrencyExchangeAnnouncementPopup::OnTradeClicked() {
    if (!_currencyExchangeLiveOpsEvent || !_slider) return;
    // Passes the slider's value, not the amounts on display, and closes the popup when the trade
    // succeeds. If it fails, the popup stays open with the slider where it was.
    if (_currencyExchangeLiveOpsEvent->TradeCurrencies(Decimal::FromFloat(_slider->Value()))) OnCloseClicked();
}

void CurrencyExchangeAnnouncementPopup::Closed() {
    // Both are released before the base class closes, so no slider change reaches the event
    // afterwards.
    _sliderChanged.Reset();
    _currencyExchangeLiveOpsEvent = nullptr;
    BaseLiveOpsEventAnnouncementWithTimerPopup::Closed();
}

}  // namespace Korv
