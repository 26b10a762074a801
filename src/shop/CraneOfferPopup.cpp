/*
 * Runs the crane offer's popup from building to purchase. Create builds the hidden widget tree
 * once and keeps weak references to the parts that change. Initialize stores the view model, and
 * Open looks up the services, takes the offer from the request and fills the widgets in.
 * OnItemClicked, reached from both the card and the buy button, then either spends in-game
 * currency or starts a store purchase, depending on the offer's concrete type. The offer is held
 * from Open until Closed, and without one a tap does nothing.
 */
#include "shop/CraneOfferPopup.h"

#include "analytics/Analytics.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/CraneOffer.h"
#include "shop/CraneOfferManager.h"
#include "shop/CraneOfferPopupRequest.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

// Defined here rather than in the request's header because typeid needs the complete
// CraneOfferPopup class, which that header does not include.
CraneOfferPopupRequest::CraneOfferPopupRequest(std::shared_ptr<Korv::CraneOffer> craneOffer)
    : PopupRequest(typeid(CraneOfferPopup), true, false, true, false, false, HUDRegionType::All),
      _craneOffer(std::move(craneOffer)) {}

// Keeps the view model so that Open can look the services up again each time. It is a raw pointer,
// so the view model has to outlive its use here.
void CraneOfferPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    IAPPopup::Initialize(model, popupViewModel);
    _popupViewModel = popupViewModel;
}

void CraneOfferPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    // Read at each opening: a new session (a loaded cloud save) brings new models.
    _craneOfferManager = _popupViewModel ? _popupViewModel->Get<CraneOfferManager>() : nullptr;
    // These two may be null. Without a game state a currency offer can't be tapped, and without
    // game stats the product's view is not counted.
    _gameState = _popupViewModel ? _popupViewModel->Get<GameState>() : nullptr;
    _gameStats = _popupViewModel ? _popupViewModel->Get<GameStats>() : nullptr;
    // Checked before anything is shown, since the offer may have ended between the request and the
    // opening. ForceClose comes after the base class's Open, so the popup closes as one that was
    // opened.
    if (!_craneOfferManager || !_craneOfferManager->HasCraneOffer()) {
        Log::Error("There is no crane offer active, so the crane offer popup can't be opened.");
        ForceClose();
        return;
    }
    // The offer shown is the one the request carries, not one asked from the manager. Sharing its
    // ownership keeps it alive while the popup uses it.
    _offer = GetRequest<CraneOfferPopupRequest>()->CraneOffer();
    if (!_offer) {
        ForceClose();
        return;
    }
    const int cranes = _offer->Cranes();
    if (KorvText* text = _craneCountText.Get())
        text->SetLocalizedString(
            Localization::Format(Localization::PluralKey("cranes", cranes), {Localization::Integer(cranes)}));
    // The offer's concrete type decides what the buy button shows: a store price as text or an
    // in-game price in the currency view. The two share the same place on the button, so both are
    // switched at each opening.
    auto* iap = dynamic_cast<CraneOfferIAP*>(_offer.get());
    auto* currency = dynamic_cast<CraneOfferCurrency*>(_offer.get());
    if (KorvText* price = _iapPriceText.Get()) price->GetGameObject()->SetActive(iap != nullptr);
    if (CurrencyView* view = _currencyView.Get()) view->GetGameObject()->SetActive(currency != nullptr);
    bool interactable = true;
    if (currency) {
        // A missing or empty price is shown as Currency::Invalid, so the view gets a defined value
        // instead of an access to an element that isn't there.
        const CurrenciesPtr price = currency->Price();
        const Currency shown = price && !price->IsEmpty() ? price->GetCurrency(0) : Currency::Invalid;
        if (CurrencyView* view = _currencyView.Get()) view->Initialize(shown);
        // The button stays usable when the player is short of the currency but more of it can be
        // offered. OnItemClicked then finds that the spending fails and leaves the popup open.
        interactable = _gameState && (_gameState->CanAfford(shown) || GameState::CanShowMoreCashGold(shown));
        Analytics::LogEvent("present_offer", {{"item_id", "crane_offer_currency"}});
    } else if (iap) {
        // The product may be null; the price is then an empty text and no view is counted.
        const auto product = iap->Product();
        if (KorvText* price = _iapPriceText.Get())
            price->SetLocalizedString(Localization::Literal(product ? product->FormattedPrice() : std::string()));
        Analytics::LogEvent("present_offer", {{"item_id", "crane_offer_iap"}});
        if (product && _gameStats) _gameStats->IAPViewed(product->Identifier());
    }
    if (KorvButton* buy = _buyButton.Get()) buy->SetInteractable(interactable);
    if (KorvButton* background = _backgroundButton.Get()) background->SetInteractable(interactable);
    // With 3 cranes the card shows one picture; with 4 the two side pictures join it.
    if (GameObject* many = _manyCranes.Get()) many->SetActive(cranes > 3);
    if (DateTimeTimerView* timer = _timer.Get()) timer->StartTimer(_offer->EndDateTime(), true);
}

void CraneOfferPopup::OnItemClicked() {
    if (!_offer || !Interactable()) return;
    if (auto* currency = dynamic_cast<CraneOfferCurrency*>(_offer.get())) {
        // The reward follows only a successful spending. A failure returns before it, with the
        // offer and the popup unchanged.
        if (!_gameState || !_gameState->SpendCurrencies(currency->Price(), CurrenciesSpentReason::CraneOffer)) return;
        // This copy keeps the offer alive through RewardOffer and ForceClose, even if the popup is
        // closed meanwhile and Closed drops the member.
        auto offer = _offer;
        static_cast<CraneOfferCurrency*>(offer.get())->RewardOffer();
        ForceClose();
        return;
    }
    if (auto* iap = dynamic_cast<CraneOfferIAP*>(_offer.get())) {
        const auto product = iap->Product();
        // The manager grants the cranes as the product's consumer and closes
        // this popup when it is on top.
        if (product && _purchaseHandler) _purchaseHandler->InitiatePurchase(product, nullptr, nullptr);
    }
}

void CraneOfferPopup::Closed() {
    IAPPopup::Closed();
    // Lets go of the offer, after which a late tap ends at the first check of OnItemClicked.
    _offer.reset();
}

CraneOfferPopup* CraneOfferPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("CraneOfferPopup", parent, {0, 0});
    // Starts inactive, so the half-built popup is not displayed while the parts are added.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<CraneOfferPopup>();
    // Kit::Window hands its two labels back through these pointers. The popup uses the title and
    // hides the subtitle.
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {560, 460}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("crane_offer_title"));
    subtitle->GetGameObject()->SetActive(false);

    // The card: a tap anywhere on it buys, as the button does.
    UI::Image* card = Kit::Frame(window, "Card", {440, 250}, {0, 20}, FrameGradientType::GoldInner);
    KorvButton* background = card->GetGameObject()->AddComponent<KorvButton>();
    background->OnClick.Add([popup] { popup->OnItemClicked(); }, popup);
    popup->_backgroundButton = background;
    GameObject* cardObject = card->GetGameObject();
    popup->_craneCountText = Kit::Text(cardObject, "CraneCount", {400, 54}, {0, 85}, TextStyleType::BlueDarkDefault,
                                       FontSize::Size30);
    // Gives null when the sprite collection is not there, so the popup can still be built.
    auto craneSprite = [] {
        auto* sprites = CurrencySpriteAssetCollection::Instance();
        return sprites ? sprites->GetCurrencySprite(CurrencyType::Crane, CurrencySpriteSize::Medium) : nullptr;
    };
    Kit::Icon(cardObject, "Crane", {110, 110}, {0, 0}, craneSprite());
    // More than three cranes: two more behind the first.
    GameObject* many = Kit::Node("ManyCranes", cardObject, {300, 110});
    Kit::Icon(many, "Left", {80, 80}, {-110, -10}, craneSprite());
    Kit::Icon(many, "Right", {80, 80}, {110, -10}, craneSprite());
    popup->_manyCranes = many;
    GameObject* timerGroup = Kit::Node("Timer", cardObject, {400, 40}, {0, -92});
    KorvText* time = Kit::Text(timerGroup, "Time", {400, 40}, {0, 0}, TextStyleType::RedDefault, FontSize::Size30);
    auto* timer = timerGroup->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    popup->_timer = timer;

    // The button gets no label of its own, because the price text and the currency view below take
    // that place.
    KorvButton* buy = Kit::Button(window, "BuyButton", {260, 76}, {0, -150}, ButtonStyleType::ShopGreenIAP, nullptr);
    popup->_iapPriceText = Kit::Text(buy->GetGameObject(), "Price", {230, 44}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                     FontSize::Size30);
    GameObject* price = Kit::Node("Currency", buy->GetGameObject(), {230, 44});
    auto* view = price->AddComponent<CurrencyView>();
    view->SetIcon(Kit::Icon(price, "Icon", {36, 36}, {-40, 0}));
    view->SetAmountText(Kit::Text(price, "Amount", {120, 44}, {24, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30));
    popup->_currencyView = view;
    buy->OnClick.Add([popup] { popup->OnItemClicked(); }, popup);
    popup->_buyButton = buy;
    return popup;
}

}  // namespace Korv
