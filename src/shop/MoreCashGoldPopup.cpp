/*
 * Offers ways out when a price cannot be paid: a store pack, the cash held topped up with gold, or
 * gold alone. Open works out what is missing from the request and the balance, builds the options
 * and gives each button its callback. Both kinds of option end in FinishAndClose, which closes the
 * popup and then answers the caller's purchase callback or has the game state spend the price with
 * it. Any other way of closing ends in Closed, which reports a failure. The callback is moved out
 * of its field before use, so one opening answers at most once.
 */
#include "shop/MoreCashGoldPopup.h"

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "economy/GoldCostUtility.h"
#include "economy/MoreCashGoldPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shop/PurchaseHandler.h"
#include "shop/ShopManager.h"
#include "shop/ShopPopupRequest.h"
#include "shop/StoreProductGrant.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

constexpr Vector2 OptionSize{400, 64};
// The step from one option to the next, not the space between them: with buttons 64 high, 10
// remain free.
constexpr float OptionGap = 74;

// Any name other than the gold currency's counts as cash.
CurrencyType TypeOf(const std::string& currency) {
    return currency == GameState::GoldCurrency ? CurrencyType::Gold : CurrencyType::Cash;
}

}  // namespace

void MoreCashGoldPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
    _shopManager = popupViewModel ? popupViewModel->Get<ShopManager>() : nullptr;
    _purchaseHandler = popupViewModel ? popupViewModel->Get<PurchaseHandler>() : nullptr;
    // Looked up only if it is not set yet, so an existing manager is kept.
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
}

// Finds the smallest pack that more than covers the shortage. With 100 missing and packs of 80,
// 100, 150 and 500, the result is the one of 150; of two equal packs the first stays. The result
// is null without a shop manager, without bundles for the currency, or when no pack is big enough.
std::shared_ptr<Korv5StoreProduct> MoreCashGoldPopup::FindStoreOffer(const ShopManager* shopManager,
                                                                     const std::string& currency,
                                                                     std::int64_t missing) {
    const ShopManager::Bundles* bundles = shopManager ? shopManager->GetShopBundles(currency) : nullptr;
    if (!bundles) return nullptr;
    std::shared_ptr<Korv5StoreProduct> best;
    std::int64_t bestAmount = 0;
    for (const auto& bundle : *bundles) {
        const auto& product = bundle ? bundle->ActiveProduct() : nullptr;
        if (!product) continue;
        const std::int64_t amount = product->CurrencyAmount(TypeOf(currency));
        // Strictly more: a pack of exactly the shortage is not offered.
        if (amount > missing && (!best || amount < bestAmount)) {
            best = product;
            bestAmount = amount;
        }
    }
    return best;
}

void MoreCashGoldPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<MoreCashGoldPopupRequest>();
    _showBankButton = typed->ShowBankButton();
    if (KorvButton* bank = _bankButton.Get()) bank->GetGameObject()->SetActive(_showBankButton);
    // A request without a price gets an empty one, so the code below can dereference it.
    _purchasePrice = typed->PurchasePrice() ? typed->PurchasePrice() : std::make_shared<Currencies>();
    _maxGoldPrice = typed->MaxGoldPrice();
    _purchaseCallback = typed->GetPurchaseCallback();
    _spentByBalanceOption = nullptr;
    // Without a game state there is no balance to compare with, and the whole price counts as
    // missing.
    _missing = _gameState ? _gameState->Balance()->MissingCurrencies(*_purchasePrice) : _purchasePrice;
    const std::int64_t missingGold = _missing->GetValue(GameState::GoldCurrency);
    const std::int64_t missingCash = _missing->GetValue(GameState::CashCurrency);
    if (missingGold <= 0 && missingCash <= 0) {
        // Nothing is short any more (something was earned meanwhile).
        Close(false);
        return;
    }

    std::vector<Option> options;
    // Gold comes before cash: if both are short, the pack offered is one for the missing gold, and
    // the options paid from the balance are left out.
    const bool gold = missingGold > 0;
    _storeOffer = gold ? FindStoreOffer(_shopManager, GameState::GoldCurrency, missingGold)
                       : FindStoreOffer(_shopManager, GameState::CashCurrency, missingCash);
    if (_storeOffer) {
        Option offer;
        offer.StoreProduct = _storeOffer;
        offer.Currency = StoreProductCurrencies(*_storeOffer);
        offer.Price = Localization::Format(" ({0})", Localization::Literal(_storeOffer->FormattedPrice()));
        offer.Callback = [this](const Option& o) { OnStoreOptionPressed(o); };
        options.push_back(std::move(offer));
    }
    // Only cash short: it may be paid from the balance, for a caller that
    // hears of the spend (one without a callback would get nothing for it).
    if (!gold && _purchaseCallback && _gameState) {
        const std::int64_t cash = _gameState->Balance()->GetValue(GameState::CashCurrency);
        const std::int64_t goldHeld = _gameState->Balance()->GetValue(GameState::GoldCurrency);
        const std::int64_t goldForMissingCash = GoldCostUtility::GetGoldCostForMissingCash(
            cash, _purchasePrice->GetValue(GameState::CashCurrency), _maxGoldPrice);
        // All the cash held plus gold for the rest. For a price of 1000 cash with 600 held, if the
        // utility asks 4 gold, the option costs 600 cash and 4 gold and appears only when at least
        // 4 gold are held.
        if (cash > 0 && goldForMissingCash > 0 && goldHeld >= goldForMissingCash) {
            Option mixed;
            mixed.Currency = std::make_shared<Currencies>();
            mixed.Currency->SetValue(GameState::CashCurrency, cash);
            mixed.Currency->SetValue(GameState::GoldCurrency, goldForMissingCash);
            mixed.Price = Localization::Literal("");
            mixed.Callback = [this](const Option& o) { OnBalanceOptionPressed(o); };
            options.push_back(std::move(mixed));
        }
        // Paying in gold alone leaves the cash untouched; a maximum gold price of zero or less
        // turns this option off.
        if (_maxGoldPrice > 0 && goldHeld >= _maxGoldPrice) {
            Option allGold;
            allGold.Currency = std::make_shared<Currencies>();
            allGold.Currency->SetValue(GameState::GoldCurrency, _maxGoldPrice);
            allGold.Price = Localization::Literal("");
            allGold.Callback = [this](const Option& o) { OnBalanceOptionPressed(o); };
            options.push_back(std::move(allGold));
        }
    }

    if (KorvText* title = _title.Get())
        title->SetLocalizedString(
            Localization::Format(Localization::Key("not_enough_x"), {Localization::Key(gold ? "gold" : "cash")}));
    if (KorvText* body = _body.Get())
        body->SetLocalizedString(Localization::Key(gold && missingCash > 0 ? "you_need_more_gold_and_cash"
                                                   : gold                  ? "you_need_more_gold"
                                                                           : "you_need_more_cash"));
    BuildOptions(std::move(options));
}

void MoreCashGoldPopup::BuildOptions(std::vector<Option> options) {
    // Each opening computes its own options, so the buttons of the last one are destroyed first; a
    // reference whose button is already gone is skipped.
    for (auto& ref : _optionButtons)
        if (BuyMoreCurrencyButton* button = ref.Get()) GameObject::Destroy(button->GetGameObject());
    _optionButtons.clear();
    GameObject* container = _optionsContainer.Get();
    if (!container) return;
    // Centres the column around zero: three options sit at 74, 0 and -74, two at 37 and -37, a
    // single one at 0.
    const float top = (static_cast<float>(options.size()) - 1) * OptionGap / 2;
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto* button = BuyMoreCurrencyButton::Create(container, "Option" + std::to_string(i + 1), OptionSize,
                                                     {0, top - OptionGap * static_cast<float>(i)});
        button->SetData(std::move(options[i]));
        _optionButtons.emplace_back(button);
    }
}

// Leaves out buttons that no longer exist, so the list can be shorter than the number of options
// built.
std::vector<BuyMoreCurrencyButton*> MoreCashGoldPopup::OptionButtons() const {
    std::vector<BuyMoreCurrencyButton*> buttons;
    for (const auto& ref : _optionButtons)
        if (BuyMoreCurrencyButton* button = ref.Get()) buttons.push_back(button);
    return buttons;
}

void MoreCashGoldPopup::OnStoreOptionPressed(const Option& option) {
    if (!IsOpen() || !_purchaseHandler || !option.StoreProduct) return;
    // The answer belongs to this opening only: a popup closed meanwhile (the
    // bank, a back press) has already reported its outcome.
    WeakRef<MoreCashGoldPopup> self(this);
    // The popup object is reused, so the request tells one opening from another. The callback's
    // copy keeps the request alive, which means a later one cannot turn up at the same address.
    const PopupRequestPtr opening = Request();
    _purchaseHandler->InitiatePurchase(
        option.StoreProduct,
        [self, opening](const PurchaseHandler::PurchasePtr& purchase) {
            MoreCashGoldPopup* popup = self.Get();
            if (!popup || popup->Request() != opening) return;
            // The pack has only filled the balance; the second true makes FinishAndClose spend the
            // original price as well.
            popup->FinishAndClose(true, true, purchase);
        },
        nullptr);
}

void MoreCashGoldPopup::OnBalanceOptionPressed(const Option& option) {
    if (!IsOpen() || !_gameState || !option.Currency) return;
    // A spend the balance no longer covers would open this popup again, for
    // nobody: it is refused here instead.
    const bool spent = _gameState->CanAfford(option.Currency) &&
                       _gameState->SpendCurrencies(option.Currency, _maxGoldPrice, _showBankButton,
                                                   CurrenciesSpentReason::CashExchange, nullptr);
    // Kept for FinishAndClose, which passes it to the caller as what was really paid.
    if (spent) _spentByBalanceOption = option.Currency;
    // No further spending here, as the option's currencies have already left the balance. A
    // refused spend closes the popup too and reports a failure.
    FinishAndClose(spent, false);
}

void MoreCashGoldPopup::FinishAndClose(bool success, bool spend, const StorePurchasePtr& purchase) {
    // Everything needed later is taken into locals before Close, because Closed clears these
    // fields and would report a failure to a callback still in place. The field is also set to
    // null by hand, since a move alone need not empty it. After Close no member is read.
    PurchaseCallback callback = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    CurrenciesPtr spent = std::move(_spentByBalanceOption);
    _spentByBalanceOption = nullptr;
    const CurrenciesPtr price = _purchasePrice;
    GameState* gameState = _gameState;
    // Closed first: paying may open this popup again for what is still short,
    // and that opening must not be closed by this one.
    Close(false);
    if (!callback) return;
    if (success && spend) {
        // The callback goes along with the spend instead of being called here, so the caller's
        // answer comes from the game state.
        if (gameState) gameState->SpendCurrencies(price, CurrenciesSpentReason::CashExchange, callback, purchase);
        else callback(false, nullptr, nullptr);
    } else if (success) {
        callback(true, spent, nullptr);
    } else {
        callback(false, nullptr, nullptr);
    }
}

void MoreCashGoldPopup::OnGoToBankClicked() {
    if (!IsOpen() || !_popupManager) return;
    const bool gold = _missing && _missing->GetValue(GameState::GoldCurrency) > 0;
    // The shop is requested before the popups are closed, while this popup's request can still
    // name the sequence to continue. Closing then reaches this popup as well, and its caller is
    // told of a failure.
    _popupManager->RequestInSequence(Request()->ParentPopupSequence(),
                                     std::make_shared<ShopPopupRequest>(gold ? ShopMenuTabs::Gold : ShopMenuTabs::Cash));
    _popupManager->CloseAllOpenPopups(false);
}

void MoreCashGoldPopup::Closed() {
    // Closed without an outcome: the caller hears of the failure once.
    PurchaseCallback callback = std::move(_purchaseCallback);
    _purchaseCallback = nullptr;
    _spentByBalanceOption = nullptr;
    _storeOffer = nullptr;
    _missing = nullptr;
    Popup::Closed();
    // Called last, when the fields are cleared and the base class has finished closing, so the
    // caller may ask for this popup again from inside the callback. After FinishAndClose the
    // callback is already gone and nothing is reported twice.
    if (callback) callback(false, nullptr, nullptr);
}

void MoreCashGoldPopup::OnDestroy() {
    // A popup being destroyed drops its callback without calling it.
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
    GameObject* window = Kit::Window(root, popup, {600, 480}, BannerGradientType::Red, &title, &subtitle);
    // The window helper also makes a subtitle, which this popup does not use.
    subtitle->GetGameObject()->SetActive(false);
    popup->_title = title;
    popup->_body = Kit::Text(window, "Body", {520, 70}, {0, 140}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                             UI::TextAnchor::MiddleCenter);
    // Up to three options (a pack, gold with the cash held, all gold), centred.
    popup->_optionsContainer = Kit::Node("Options", window, {OptionSize.x, 3 * OptionGap}, {0, 10});
    KorvButton* bank = Kit::Button(window, "BankButton", {240, 72}, {0, -170}, ButtonStyleType::RectangleGold,
                                   Localization::Key("shop"));
    bank->OnClick.Add([popup] { popup->OnGoToBankClicked(); }, popup);
    popup->_bankButton = bank;
    return popup;
}

}  // namespace Korv
