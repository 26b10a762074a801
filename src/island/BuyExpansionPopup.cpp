/*
 * Create builds the window's objects in code and hands their pointers to the popup through
 * SetParts. Open takes the block from the request, locks its two prices under this popup's address
 * and fills the parts from them. A click on a price goes to Buy, which starts the payment and
 * closes the popup; the block is unlocked in the payment's callback. Closed gives the locks back,
 * so an Open that took them has to be followed by a Closed.
 */
#include "island/BuyExpansionPopup.h"

#include "content/localization/Localization.h"
#include "core/Log.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionBlock.h"
#include "island/IslandsManagerView.h"
#include "liveops/ExpansionSaleCurrencyModificationEffector.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/AnimatedBannerWithTimer.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// A part left null in Parts is skipped, so a window without that decoration still opens.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void BuyExpansionPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // The game's state reaches the popups through the islands view, which the
    // game scene hands every popup.
    IslandsManagerView* islandsView = popupViewModel ? popupViewModel->GetIslandsManagerView() : nullptr;
    // A state set earlier through the other Initialize stays when the islands view has none to
    // offer.
    if (islandsView && islandsView->GetGameState()) _gameState = islandsView->GetGameState();
}

void BuyExpansionPopup::SetParts(const Parts& parts) {
    _parts = parts;
    _buyWithGoldMaskTransform = parts.buyWithGoldMask;
}

// The request has to be a BuyExpansionPopupRequest, as its block is read straight away. With no
// block Open stops before any lock is taken, and on a fresh or closed popup the price pointers
// stay null, so the buy buttons do nothing.
void BuyExpansionPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto buyRequest = GetRequest<BuyExpansionPopupRequest>();
    _block = buyRequest->Block();
    _expansionSaleEvent = buyRequest->ExpansionSaleEvent();
    if (_block == nullptr) return;
    // Both pointers refer to prices reached through the block and are not owned here, so the block
    // has to outlive the open popup.
    _cashPrice = &_block->CashPrice();
    _goldPrice = &_block->GoldPrice();
    // From here on what is shown is what is charged.
    _cashPrice->RequestLockCurrentCurrency(this);
    _goldPrice->RequestLockCurrentCurrency(this);
    const bool cashOnSale = _cashPrice->IsModified();
    const bool goldOnSale = _goldPrice->IsModified();
    if (!cashOnSale && !goldOnSale && _parts.eventBanner) _parts.eventBanner->Hide();
    // There is one banner for two prices: cash wins when both are on sale, and gold is used when
    // cash is not. The cast gives null for an effector of another kind, and then the badges and
    // old prices show without a banner.
    const ModifiableCurrency& bannerPrice = cashOnSale ? *_cashPrice : *_goldPrice;
    if (auto* sale = dynamic_cast<const ExpansionSaleCurrencyModificationEffector*>(
            bannerPrice.HighestPriorityModificationEffector())) {
        if (auto event = sale->LiveOpsEvent(); event && _parts.eventBanner) {
            _parts.eventBanner->Show(event->Title() ? event->Title() : Localization::Key("sale_badge"),
                                     event->EndDateTime(), false);
        }
    }
    // The rays need one reduced price, the badges and old prices their own. With cash alone on
    // sale, the rays, the cash badge and the old cash price show while the gold badge and old gold
    // price are switched off.
    SetActive(_parts.raysContainer, cashOnSale || goldOnSale);
    SetActive(_parts.cashSaleBadge, cashOnSale);
    SetActive(_parts.oldCashPriceRoot, cashOnSale);
    SetActive(_parts.goldSaleBadge, goldOnSale);
    SetActive(_parts.oldGoldPriceRoot, goldOnSale);
    if (cashOnSale && _parts.oldCashPrice) _parts.oldCashPrice->Initialize(_cashPrice->BaseCurrency());
    if (goldOnSale && _parts.oldGoldPrice) _parts.oldGoldPrice->Initialize(_goldPrice->BaseCurrency());
    if (_parts.cashPrice) _parts.cashPrice->Initialize(_cashPrice->CurrentCurrency());
    if (_parts.goldPrice) _parts.goldPrice->Initialize(_goldPrice->CurrentCurrency());
}

void BuyExpansionPopup::OnBuyWithCashClicked() {
    if (_cashPrice) Buy(*_cashPrice);
}

void BuyExpansionPopup::OnBuyWithGoldClicked() {
    if (_goldPrice) Buy(*_goldPrice);
}

// The price is copied before anything closes, because Closed releases the lock and clears the
// pointers. With a base price of 1000 on sale for 800, 800 is charged, passed to Unlock and, on a
// refusal, paid back.
void BuyExpansionPopup::Buy(ModifiableCurrency& price) {
    if (!IsOpen() || _block == nullptr) return;
    const Currency currency = price.CurrentCurrency();
    ExpansionBlock* block = _block;
    GameState* gameState = _gameState;
    // A second popup for the same block (a double tap queued two) finds it
    // bought already: nothing is charged for it.
    if (!block->CanUnlock()) {
        Log::Warning("The expansion block is no longer for sale; nothing is charged.");
        OnCloseClicked();
        return;
    }
    // The callback captures copies and not the popup, so it does not matter whether the popup is
    // still open when it runs. The block and the game state are raw pointers and must still be
    // alive then. Without a game state nothing is charged or unlocked, and the popup just closes.
    if (gameState) {
        gameState->SpendCurrencies(currency, CurrenciesSpentReason::Expansion,
                                   [block, gameState, currency](bool success, CurrenciesPtr, StorePurchasePtr) {
                                       // A failed payment took nothing, so the block stays as it
                                       // is and there is nothing to pay back.
                                       if (!success) return;
                                       if (!block->Unlock(currency)) {
                                           // Paid but refused: the player gets the price back.
                                           gameState->EarnCurrencies(currency, CurrenciesEarnedReason::Unknown,
                                                                     FlyingCurrenciesData());
                                       }
                                   });
    }
    OnCloseClicked();
}

// The locks are released under the same address that Open used to take them. Clearing the pointers
// makes a second call do nothing and turns later clicks on the buy buttons into no-ops. The block
// pointer is kept, so Block() still answers after closing.
void BuyExpansionPopup::ReleaseLocks() {
    if (_cashPrice) _cashPrice->RequestUnlockCurrentCurrency(this);
    if (_goldPrice) _goldPrice->RequestUnlockCurrentCurrency(this);
    _cashPrice = _goldPrice = nullptr;
}

void BuyExpansionPopup::Closed() {
    if (_parts.eventBanner) _parts.eventBanner->Hide();
    ReleaseLocks();
    Popup::Closed();
}

// ---- the window -------------------------------------------------------------

namespace {

const Color WindowColor{0.98f, 0.94f, 0.84f, 1};
const Color TextColor{0.29f, 0.2f, 0.13f, 1};
const Color CashColor{0.36f, 0.72f, 0.27f, 1};
const Color GoldColor{0.96f, 0.69f, 0.15f, 1};
const Color BadgeColor{0.88f, 0.2f, 0.2f, 1};

// Returns the object so that creating and placing can be nested in one expression.
GameObject* Place(GameObject* object, Vector2 position) {
    UI::RectTransform::Of(object)->SetAnchoredPosition(position);
    return object;
}

// Text ignores raycasts, so a press on a label reaches the button face behind it. A null text
// leaves the label empty for its owner to fill, as the currency views and the banner do.
KorvText* Label(GameObject* parent, const char* name, Vector2 size, Vector2 position, int fontSize, Color color,
                Translation::ILocalizedStringPtr text) {
    GameObject* object = Place(UI::Controls::CreateUIObject(name, parent, size), position);
    auto* label = object->AddComponent<KorvText>();
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    label->SetLocalizedString(std::move(text));
    return label;
}

// Slicing keeps a sprite's borders unstretched, which lets one button sprite serve shapes from a
// 48 by 48 square to the 420 by 56 banner.
UI::Image* Panel(GameObject* object, const SpritePtr& sprite, Color color) {
    auto* image = object->AddComponent<UI::Image>();
    image->SetSprite(sprite);
    image->SetType(UI::Image::Type::Sliced);
    image->SetColor(color);
    return image;
}

// Offsets count from the parent's centre. In the 200 wide box the icon covers -90 to -50 and the
// amount -51 to 99, so the two sit side by side.
CurrencyView* Price(GameObject* parent, const char* name, Vector2 position, int fontSize) {
    GameObject* object = Place(UI::Controls::CreateUIObject(name, parent, {200, 48}), position);
    auto* view = object->AddComponent<CurrencyView>();
    GameObject* icon = Place(UI::Controls::CreateUIObject("Icon", object, {40, 40}), {-70, 0});
    auto* image = icon->AddComponent<UI::Image>();
    image->SetRaycastTarget(false);
    view->SetIcon(image);
    view->SetAmountText(Label(object, "Amount", {150, 44}, {24, 0}, fontSize, Color::White(), nullptr));
    return view;
}

}  // namespace

BuyExpansionPopup* BuyExpansionPopup::Create(GameObject* parent) {
    const auto& look = UI::Controls::Resources::Default();
    GameObject* root = UI::Controls::CreateUIObject("BuyExpansionPopup", parent);
    // Switched off before anything is added, so the half-built window does not show.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    GameObject* window = UI::Controls::CreateUIObject("Window", root, {560, 360});
    Panel(window, look.panel, WindowColor);
    Parts parts;
    parts.raysContainer = Place(UI::Controls::CreateUIObject("Rays", window, {600, 400}), {0, 0});
    Panel(parts.raysContainer, look.background, Color(1.0f, 0.93f, 0.5f, 0.35f));
    // First among the window's children, the rays are drawn under the texts and buttons that
    // follow. At 600 by 400 against 560 by 360 they stick out 20 units on each side.
    parts.raysContainer->SetSiblingIndex(0);
    Label(window, "Title", {500, 48}, {0, 130}, 34, TextColor, Localization::Key("buy_expansion_title"));
    Label(window, "Body", {500, 40}, {0, 80}, 22, TextColor, Localization::Key("buy_expansion_body"));

    auto button = [&](const char* name, Vector2 position, Color color) {
        GameObject* object = Place(UI::Controls::CreateUIObject(name, window, {220, 72}), position);
        auto* face = Panel(object, look.button, color);
        auto* b = object->AddComponent<KorvButton>();
        b->SetTargetGraphic(face);
        return b;
    };
    // At 220 wide and centred on -125 and 125, the buttons cover -235 to -15 and 15 to 235,
    // leaving a gap of 30.
    KorvButton* cashButton = button("BuyWithCash", {-125, -60}, CashColor);
    KorvButton* goldButton = button("BuyWithGold", {125, -60}, GoldColor);
    parts.cashPrice = Price(cashButton->GetGameObject(), "CashPrice", {0, 0}, 28);
    parts.goldPrice = Price(goldButton->GetGameObject(), "GoldPrice", {0, 0}, 28);
    parts.buyWithGoldMask = UI::RectTransform::Of(goldButton->GetGameObject());

    // Returns the root and hands the view back through the reference, so hiding the root hides
    // price and strike together. The strike has the amount's width and offset, which leaves the
    // icon uncrossed, and it is created after the price to be drawn over it.
    auto oldPrice = [&](const char* name, Vector2 position, CurrencyView*& view) {
        GameObject* object = Place(UI::Controls::CreateUIObject(name, window, {200, 36}), position);
        view = Price(object, "Price", {0, 0}, 20);
        // The crossed-out line over the old price.
        Panel(Place(UI::Controls::CreateUIObject("Strike", object, {150, 4}), {24, 0}), look.button, BadgeColor);
        return object;
    };
    parts.oldCashPriceRoot = oldPrice("OldCashPrice", {-125, 0}, parts.oldCashPrice);
    parts.oldGoldPriceRoot = oldPrice("OldGoldPrice", {125, 0}, parts.oldGoldPrice);
    auto badge = [&](const char* name, Vector2 position) {
        GameObject* object = Place(UI::Controls::CreateUIObject(name, window, {90, 36}), position);
        Panel(object, look.button, BadgeColor);
        Label(object, "Label", {86, 32}, {0, 0}, 18, Color::White(), Localization::Key("sale_badge"));
        return object;
    };
    // The badges overlap the top left corners of their buttons and are created after them, so they
    // are drawn on top.
    parts.cashSaleBadge = badge("CashSaleBadge", {-200, -20});
    parts.goldSaleBadge = badge("GoldSaleBadge", {50, -20});

    GameObject* bannerObject = Place(UI::Controls::CreateUIObject("EventBanner", window, {420, 56}), {0, 200});
    Panel(bannerObject, look.button, BadgeColor);
    parts.eventBanner = bannerObject->AddComponent<AnimatedBannerWithTimer>();
    parts.eventBanner->SetText(Label(bannerObject, "Title", {400, 30}, {0, 8}, 22, Color::White(), nullptr));
    // Stays hidden until Open finds a sale event to show.
    bannerObject->SetActive(false);

    GameObject* closeObject = Place(UI::Controls::CreateUIObject("CloseButton", window, {48, 48}), {256, 156});
    auto* closeButton = closeObject->AddComponent<KorvButton>();
    closeButton->SetTargetGraphic(Panel(closeObject, look.button, BadgeColor));
    Label(closeObject, "Cross", {48, 48}, {0, 0}, 26, Color::White(), Localization::Literal("X"));

    auto* popup = root->AddComponent<BuyExpansionPopup>();
    // The parts are set before the buttons are wired, so a click handler finds the popup complete.
    popup->SetParts(parts);
    cashButton->OnClick.Add([popup] { popup->OnBuyWithCashClicked(); }, popup);
    goldButton->OnClick.Add([popup] { popup->OnBuyWithGoldClicked(); }, popup);
    closeButton->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    return popup;
}

}  // namespace Korv
