#include "shop/MoreCashGoldPopup.h"

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shop/ShopPopupRequest.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// The rows, in the order they show.
const char* const RowCurrencies[] = {"Cash", "Gold"};

}  // namespace

void MoreCashGoldPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
}

void MoreCashGoldPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<MoreCashGoldPopupRequest>();
    _purchaseCallback = typed->GetPurchaseCallback();
    const CurrenciesPtr price = typed->PurchasePrice() ? typed->PurchasePrice() : std::make_shared<Currencies>();
    _missing = _gameState ? _gameState->Balance()->MissingCurrencies(*price) : price;
    const bool gold = _missing->GetValue(GameState::GoldCurrency) > 0;
    const bool cash = _missing->GetValue(GameState::CashCurrency) > 0;
    if (!gold && !cash) {
        // Nothing is short any more (something was earned meanwhile).
        Close(false);
        return;
    }
    if (KorvText* title = _title.Get())
        title->SetLocalizedString(
            Localization::Format(Localization::Key("not_enough_x"), {Localization::Key(gold ? "gold" : "cash")}));
    if (KorvText* body = _body.Get())
        body->SetLocalizedString(Localization::Key(gold && cash ? "you_need_more_gold_and_cash"
                                                   : gold       ? "you_need_more_gold"
                                                                : "you_need_more_cash"));
    for (std::size_t i = 0; i < _missingViews.size(); ++i) {
        CurrencyView* view = _missingViews[i].Get();
        if (!view) continue;
        const std::int64_t amount = _missing->GetValue(RowCurrencies[i]);
        view->GetGameObject()->SetActive(amount > 0);
        if (amount > 0) view->Initialize(Currency(RowCurrencies[i], amount));
    }
    if (KorvButton* bank = _bankButton.Get()) bank->GetGameObject()->SetActive(typed->ShowBankButton());
}

void MoreCashGoldPopup::OnGoToBankClicked() {
    if (!IsOpen() || !_popupManager) return;
    const bool gold = _missing && _missing->GetValue(GameState::GoldCurrency) > 0;
    _popupManager->RequestInSequence(Request()->ParentPopupSequence(),
                                     std::make_shared<ShopPopupRequest>(gold ? ShopMenuTabs::Gold : ShopMenuTabs::Cash));
    _popupManager->CloseAllOpenPopups(false);
}

void MoreCashGoldPopup::Finish(bool success) {
    PurchaseCallback callback = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    if (callback) callback(success, nullptr, nullptr);
}

void MoreCashGoldPopup::Closed() {
    // No purchase can be made here yet: every close is a failure.
    Finish(false);
    _missing = nullptr;
    Popup::Closed();
}

void MoreCashGoldPopup::OnDestroy() {
    _purchaseCallback = nullptr;
    Popup::OnDestroy();
}

MoreCashGoldPopup* MoreCashGoldPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("MoreCashGoldPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<MoreCashGoldPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 400}, BannerGradientType::Red, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    popup->_title = title;
    popup->_body = Kit::Text(window, "Body", {480, 80}, {0, 90}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                             UI::TextAnchor::MiddleCenter);
    // The missing amounts, side by side in one framed strip.
    GameObject* strip = Kit::Frame(window, "Missing", {420, 76}, {0, 0}, FrameGradientType::QuestInner)->GetGameObject();
    for (int i = 0; i < 2; ++i) {
        GameObject* row = Kit::Node(RowCurrencies[i], strip, {200, 60}, {i == 0 ? -100.0f : 100.0f, 0});
        auto* view = row->AddComponent<CurrencyView>();
        view->SetIcon(Kit::Icon(row, "Icon", {44, 44}, {-62, 0}));
        view->SetAmountText(Kit::Text(row, "Amount", {130, 50}, {30, 0}, TextStyleType::RedDefault,
                                      FontSize::Size40, UI::TextAnchor::MiddleLeft));
        popup->_missingViews.emplace_back(view);
    }
    KorvButton* ok = Kit::Button(window, "OkButton", {200, 76}, {-120, -120}, ButtonStyleType::RectangleGreen,
                                 Localization::Key("ok"));
    ok->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    KorvButton* bank = Kit::Button(window, "BankButton", {200, 76}, {120, -120}, ButtonStyleType::RectangleGold,
                                   Localization::Key("shop"));
    bank->OnClick.Add([popup] { popup->OnGoToBankClicked(); }, popup);
    popup->_bankButton = bank;
    return popup;
}

}  // namespace Korv
