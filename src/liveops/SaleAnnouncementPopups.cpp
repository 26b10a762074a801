/*
 * Builds the sale announcement windows and carries a request's data into them. Request
 * constructors name their popup class by typeid; a static Create lays out the objects, Initialize
 * looks up services in the view model, and Open copies what the typed request holds into texts and
 * fields. Click handlers work with those services and fields, so they must cope with a service
 * that was not found. Handlers that lead elsewhere take the parent sequence from the request first
 * and close the popup last.
 */
#include "liveops/SaleAnnouncementPopups.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/AnnouncementLayout.h"
#include "liveops/ILiveOpsSaleActions.h"
#include "quests/QuestActionUtilities.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/VIPGameManager.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSequence.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

using AnnouncementLayout::AmountView;
using AnnouncementLayout::Label;
using AnnouncementLayout::MakeRoot;
using AnnouncementLayout::Object;
using AnnouncementLayout::TextColor;
using AnnouncementLayout::WindowOf;

// The action button's row, under the countdown (a row higher covers it).
constexpr float ButtonRow = -270.0f;

// A kit button with one label; returns the button, the label through label.
KorvButton* KitButton(GameObject* parent, const char* name, Vector2 position, ButtonStyleType style,
                      KorvText*& label) {
    // The label must exist before SetTexts hands it to the button. Its text is still unset on
    // return: each caller fills it, either once in Create or on each Open.
    GameObject* object = Object(parent, name, {260, 64}, position);
    auto* face = object->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().button);
    face->SetType(UI::Image::Type::Sliced);
    auto* button = object->AddComponent<KorvButton>();
    button->SetTargetGraphic(face);
    button->SetInteractableStyle(style);
    button->SetUninteractableStyle(ButtonStyleType::RectangleGrey);
    label = Label(object, "Label", {250, 40}, {0, 0}, 28, Color::White());
    button->SetTexts({label});
    return button;
}

// A round badge carrying one text, as the sale's eye-catcher.
KorvText* Badge(GameObject* window, const char* name, Color color) {
    GameObject* badge = Object(window, name, {130, 130}, {200, 200});
    auto* face = badge->AddComponent<UI::Image>();
    face->SetSprite(UI::Controls::Resources::Default().knob);
    face->SetColor(color);
    return Label(badge, "Text", {130, 60}, {0, 0}, 38, Color::White());
}

// Shows the first currency only: amounts of 500 and 20 show the 500. A null product or an empty
// currency list hides the view instead, and because SetActive gets either value, a view hidden by
// one call comes back with a later product that has currencies.
void ShowFirstCurrency(CurrencyView* view, const StoreProductPtr& product) {
    if (!view) return;
    const bool has = product && !product->Currencies().empty();
    view->GetGameObject()->SetActive(has);
    if (has) view->Initialize(product->Currencies().front().type, product->Currencies().front().amount);
}

const Color SaleRed(0.86f, 0.2f, 0.2f, 1);

}  // namespace

// Requests.

RegularSaleEventAnnouncementPopupRequest::RegularSaleEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    float discountMultiplier, std::string analyticsScreenName)
    : AnnouncementWithTimerPopupRequest(typeid(RegularSaleEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime),
      _discountMultiplier(discountMultiplier),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

// The two products share one type, so swapped arguments would compile unnoticed: the regular one
// comes first and stays in this class, the sale one comes second and goes to the base, whose popup
// sells it.
IAPSaleEventAnnouncementPopupRequest::IAPSaleEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    StoreProductPtr storeProduct, StoreProductPtr saleEventStoreProduct)
    : BaseIAPSaleEventAnnouncementPopupRequest(typeid(IAPSaleEventAnnouncementPopup), std::move(loadedAsset),
                                               std::move(closeCallback), endTime, std::move(saleEventStoreProduct)),
      _storeProduct(std::move(storeProduct)) {}

// The single product goes to the base as the sale product, so the shared price text and purchase
// work without an override of Open.
GoldProfitBuildingSaleEventPopupRequest::GoldProfitBuildingSaleEventPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    StoreProductPtr storeProduct)
    : BaseIAPSaleEventAnnouncementPopupRequest(typeid(GoldProfitBuildingSaleEventAnnouncementPopup),
                                               std::move(loadedAsset), std::move(closeCallback), endTime,
                                               std::move(storeProduct)) {}

// typeid needs the complete popup class. The popup header already includes the request header, so
// these constructors are defined here, where both are known.
IslandSaleEventAnnouncementPopupRequest::IslandSaleEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime)
    : AnnouncementWithTimerPopupRequest(typeid(IslandSaleEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime) {}

BuildingSaleEventAnnouncementPopupRequest::BuildingSaleEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    Korv::BuildingType buildingType)
    : AnnouncementWithTimerPopupRequest(typeid(BuildingSaleEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime),
      _buildingType(buildingType) {}

// The end time comes before the callback here, unlike in the other requests; the base still gets
// the callback first.
KeyToSuccessEventAnnouncementPopupRequest::KeyToSuccessEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, DateTime endTime, CloseCallback closeCallback)
    : AnnouncementWithTimerPopupRequest(typeid(KeyToSuccessEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime) {}

// Regular sale.

RegularSaleEventAnnouncementPopup* RegularSaleEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<RegularSaleEventAnnouncementPopup>(parent, "RegularSaleEventAnnouncementPopup");
    popup->_discountText = Badge(WindowOf(popup->GetGameObject()), "DiscountBadge", SaleRed);
    return popup;
}

void RegularSaleEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    auto typed = GetRequest<RegularSaleEventAnnouncementPopupRequest>();
    _analyticsScreenName = typed->AnalyticsScreenName();
    // The multiplier is the share of the price still paid: 0.75 gives -(1 - 0.75) = -0.25, the
    // negative change handed to Percentage. A multiplier of 1 gives zero.
    if (_discountText)
        _discountText->SetLocalizedString(Localization::Percentage(-(1.0f - typed->DiscountMultiplier()), 0));
}

// Store product sales.

void BaseIAPSaleEventAnnouncementPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Initialize(model, popupViewModel);
    _actions = popupViewModel ? popupViewModel->Get<ILiveOpsSaleActions>() : nullptr;
}

// Meant for a subclass's Create: it fills both button fields, the label through KitButton's
// reference parameter, and hooks the click to this popup.
void BaseIAPSaleEventAnnouncementPopup::BuildBuyButton(GameObject* window) {
    _buyButton = KitButton(window, "BuyButton", {0, ButtonRow}, ButtonStyleType::RectangleGreen, _buyButtonText);
    _buyButton->OnClick.Add([this] { OnBuyButtonPressed(); }, this);
}

void BaseIAPSaleEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    _saleEventStoreProduct = GetRequest<BaseIAPSaleEventAnnouncementPopupRequest>()->SaleEventStoreProduct();
    // The product supplies a finished price text, so it is shown as a literal and not looked up as
    // a key. Without a product the label is emptied, which also clears a price left by an earlier
    // Open.
    if (_buyButtonText)
        _buyButtonText->SetLocalizedString(
            Localization::Literal(_saleEventStoreProduct ? _saleEventStoreProduct->FormattedPrice() : std::string()));
}

void BaseIAPSaleEventAnnouncementPopup::OnBuyButtonPressed() {
    // With either one missing the press is ignored and the popup stays open.
    if (!_actions || !_saleEventStoreProduct) return;
    // Only a collected purchase closes; a failed one leaves the offer open.
    _actions->InitiatePurchase(_saleEventStoreProduct, [this] {
        // The popup may have been closed by the time the purchase reports back, and a second close
        // would then follow.
        if (IsOpen()) OnCloseClicked();
    });
}

IAPSaleEventAnnouncementPopup* IAPSaleEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<IAPSaleEventAnnouncementPopup>(parent, "IAPSaleEventAnnouncementPopup");
    GameObject* window = WindowOf(popup->GetGameObject());
    // Old and new amounts sit at x -150 and 150 on row -150 with the arrow between them at 0; the
    // buy button is 120 units lower, on row -270.
    popup->_oldValueCurrencyView = AmountView(window, "OldValue", {-150, -150});
    popup->_newValueCurrencyView = AmountView(window, "NewValue", {150, -150});
    KorvText* arrow = Label(window, "Arrow", {60, 40}, {0, -150}, 34, TextColor);
    arrow->SetLocalizedString(Localization::Literal(">"));
    popup->BuildBuyButton(window);
    return popup;
}

void IAPSaleEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseIAPSaleEventAnnouncementPopup::Open(request);
    auto typed = GetRequest<IAPSaleEventAnnouncementPopupRequest>();
    // The regular product fills the old view and the sale product the new one. Each view is hidden
    // by itself, so one product without currencies does not hide the other amount.
    ShowFirstCurrency(_oldValueCurrencyView, typed->StoreProduct());
    ShowFirstCurrency(_newValueCurrencyView, typed->SaleEventStoreProduct());
}

GoldProfitBuildingSaleEventAnnouncementPopup* GoldProfitBuildingSaleEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup =
        MakeRoot<GoldProfitBuildingSaleEventAnnouncementPopup>(parent, "GoldProfitBuildingSaleEventAnnouncementPopup");
    popup->BuildBuyButton(WindowOf(popup->GetGameObject()));
    return popup;
}

// Island sale.

IslandSaleEventAnnouncementPopup* IslandSaleEventAnnouncementPopup::Create(GameObject* parent) {
    // No button or text is added: the window has just what MakeRoot and the base class supply.
    return MakeRoot<IslandSaleEventAnnouncementPopup>(parent, "IslandSaleEventAnnouncementPopup");
}

// Building sale.

BuildingSaleEventAnnouncementPopup* BuildingSaleEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<BuildingSaleEventAnnouncementPopup>(parent, "BuildingSaleEventAnnouncementPopup");
    KorvText* label = nullptr;
    popup->_goToStoreButton = KitButton(WindowOf(popup->GetGameObject()), "GoToStoreButton", {0, ButtonRow},
                                        ButtonStyleType::RectangleGreen, label);
    label->SetLocalizedString(Localization::Key("liveops_go_to_store"));
    popup->_goToStoreButton->OnClick.Add([popup] { popup->OnGoToStoreClicked(); }, popup);
    return popup;
}

void BuildingSaleEventAnnouncementPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Initialize(model, popupViewModel);
    // A manager that is already set is kept; the view model is asked only when there is none.
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _actions = popupViewModel ? popupViewModel->Get<ILiveOpsSaleActions>() : nullptr;
}

void BuildingSaleEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    _buildingType = GetRequest<BuildingSaleEventAnnouncementPopupRequest>()->BuildingType();
}

// As a static coroutine it has no popup pointer in its frame, and its copy of the shared pointer
// keeps the sequence alive. The actions are kept by reference, so they must outlive the routine.
Routine BuildingSaleEventAnnouncementPopup::OpenOnIslandRoutine(ILiveOpsSaleActions& actions, PopupManager* popupManager,
                                                                BuildingType buildingType,
                                                                std::shared_ptr<PopupSequence> sequence) {
    IslandId island = actions.LastOpenedIsland();
    if (island == IslandId::None) island = IslandId::Island01;
    co_yield QuestActionUtilities::OpenIslandRoutine(actions.World(), island);
    // Without a manager the island still opens, just with no shop after it.
    if (popupManager) popupManager->RequestInSequence(sequence, actions.ShopOnTabOf(buildingType));
}

void BuildingSaleEventAnnouncementPopup::OnGoToStoreClicked() {
    if (_actions) {
        const PopupRequestPtr& request = Request();
        // The sequence is read from the request while the popup is still open; a null request
        // gives a null sequence.
        _actions->StartRoutine(OpenOnIslandRoutine(*_actions, _popupManager, _buildingType,
                                                   request ? request->ParentPopupSequence() : nullptr));
    }
    // Closing is the last step in either case, so without actions the button simply closes the
    // popup.
    OnCloseClicked();
}

// Key to success.

KeyToSuccessEventAnnouncementPopup* KeyToSuccessEventAnnouncementPopup::Create(GameObject* parent) {
    auto* popup = MakeRoot<KeyToSuccessEventAnnouncementPopup>(parent, "KeyToSuccessEventAnnouncementPopup");
    // Open switches this container, and with it the button inside, so the button needs no field of
    // its own.
    GameObject* container = Object(WindowOf(popup->GetGameObject()), "WhatIsVIP", {300, 70}, {0, ButtonRow});
    KorvText* label = nullptr;
    KorvButton* button = KitButton(container, "WhatIsVIPButton", {0, 0}, ButtonStyleType::RectangleGreen, label);
    label->SetLocalizedString(Localization::Key("liveops_what_is_vip"));
    button->OnClick.Add([popup] { popup->OnWhatIsVIPClicked(); }, popup);
    popup->_whatIsVIPContainer = container;
    return popup;
}

void KeyToSuccessEventAnnouncementPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Initialize(model, popupViewModel);
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _vipGameManager = popupViewModel ? popupViewModel->Get<VIPGameManager>() : nullptr;
    _actions = popupViewModel ? popupViewModel->Get<ILiveOpsSaleActions>() : nullptr;
}

void KeyToSuccessEventAnnouncementPopup::Open(const PopupRequestPtr& request) {
    BaseLiveOpsEventAnnouncementWithTimerPopup::Open(request);
    // Hidden only when a manager is there and reports VIP; with no manager the button is shown.
    // The state is read once per Open, so becoming VIP meanwhile does not hide it until the next
    // Open.
    if (_whatIsVIPContainer) _whatIsVIPContainer->SetActive(!_vipGameManager || !_vipGameManager->IsVIP());
}

void KeyToSuccessEventAnnouncementPopup::OnWhatIsVIPClicked() {
    // Both are needed, the actions to supply the VIP popup and the manager to queue it; otherwise
    // the click just closes.
    if (_actions && _popupManager) {
        const PopupRequestPtr& request = Request();
        _popupManager->RequestInSequence(request ? request->ParentPopupSequence() : nullptr, _actions->VIPPopup());
    }
    OnCloseClicked();
}

}  // namespace Korv
