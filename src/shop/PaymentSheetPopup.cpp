/*
 * Asks the player to confirm one purchase and passes the choice back through the request's
 * callback. Open fills the labels from the request's sheet and clears the old choice; Buy records
 * the new one and then takes the same closing path as Cancel. Closed turns the recorded choice
 * into the answer, so every way of closing ends in one place.
 */
#include "shop/PaymentSheetPopup.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;

PaymentSheetPopupRequest::PaymentSheetPopupRequest(Sheet sheet, AnswerCallback answer)
    // Not queued: it opens at once over the loading popup. Dismissable: the
    // background and the back button cancel, as on a device.
    : PopupRequest(typeid(PaymentSheetPopup), false, true), _sheet(std::move(sheet)), _answer(std::move(answer)) {}

// The callback is moved out and the member cleared before the call, so a second Answer made from
// inside the callback finds nothing to run. The explicit null matters: a moved-from std::function
// is not guaranteed to be empty.
void PaymentSheetPopupRequest::Answer(bool buy) {
    auto answer = std::move(_answer);
    _answer = nullptr;
    if (answer) answer(buy);
}

void PaymentSheetPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    _buyChosen = false;
    // The request must be a PaymentSheetPopupRequest, since its sheet is read straight away.
    const auto typed = GetRequest<PaymentSheetPopupRequest>();
    const PaymentSheetPopupRequest::Sheet& sheet = typed->GetSheet();
    if (Kit::Label* product = _product.Get()) product->SetLocalizedString(sheet.product);
    if (Kit::Label* contents = _contents.Get()) {
        // Set both ways on each opening, so a row hidden for one product comes back for the next.
        contents->GetGameObject()->SetActive(sheet.contents != nullptr);
        if (sheet.contents) contents->SetLocalizedString(sheet.contents);
    }
    if (Kit::Label* price = _price.Get()) price->SetLocalizedString(Localization::Literal(sheet.formattedPrice));
    if (Kit::Label* renewal = _renewal.Get()) {
        // With renewalDays 30 the row shows and the text receives "30"; with 0 the row is hidden
        // and keeps its old text.
        renewal->GetGameObject()->SetActive(sheet.renewalDays > 0);
        if (sheet.renewalDays > 0)
            renewal->SetLocalizedString(Localization::Format(
                Localization::Key("payment_sheet.renews"), {Localization::Literal(std::to_string(sheet.renewalDays))}));
    }
}

void PaymentSheetPopup::OnBuyClicked() {
    // A click that arrives when the popup is not open must not leave a choice behind.
    if (!IsOpen()) return;
    // Must be set before closing, because Closed reads it to decide the answer.
    _buyChosen = true;
    OnCloseClicked();
}

void PaymentSheetPopup::Closed() {
    // The request and the choice are copied before the base class closes, so the answer does not
    // depend on what the base leaves in place.
    const auto request = std::dynamic_pointer_cast<PaymentSheetPopupRequest>(Request());
    const bool buy = _buyChosen;
    _buyChosen = false;
    Popup::Closed();
    if (request) request->Answer(buy);
}

PaymentSheetPopup* PaymentSheetPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("PaymentSheetPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<PaymentSheetPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 470}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("payment_sheet.title"));
    subtitle->GetGameObject()->SetActive(false);
    GameObject* card = Kit::Frame(window, "Card", {480, 250}, {0, 45}, FrameGradientType::QuestInner)->GetGameObject();
    popup->_product = Kit::Text(card, "Product", {440, 50}, {0, 85}, TextStyleType::BlueDarkDefault, FontSize::Size30);
    popup->_contents = Kit::Text(card, "Contents", {440, 46}, {0, 35}, TextStyleType::BlueDarkDefault, FontSize::Size30);
    popup->_price = Kit::Text(card, "Price", {440, 64}, {0, -25}, TextStyleType::GreenDefault, FontSize::Size40);
    popup->_renewal = Kit::Text(card, "Renewal", {440, 40}, {0, -85}, TextStyleType::BlueDarkDefault, FontSize::Size22);
    KorvButton* cancel = Kit::Button(window, "CancelButton", {200, 76}, {-120, -160}, ButtonStyleType::RectangleRed,
                                     Localization::Key("cancel"));
    cancel->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    KorvButton* buy = Kit::Button(window, "BuyButton", {200, 76}, {120, -160}, ButtonStyleType::RectangleGreen,
                                  Localization::Key("buy"));
    buy->OnClick.Add([popup] { popup->OnBuyClicked(); }, popup);
    popup->_cancel = cancel;
    popup->_buy = buy;
    return popup;
}

}  // namespace Korv
