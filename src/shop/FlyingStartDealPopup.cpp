/*
 * Builds the deal's window, fills it from the manager at each opening and keeps a countdown
 * running while it is open. Create makes the widget tree and leaves weak references to the labels
 * in the popup; Initialize keeps the view model, through which Fill later finds the manager and
 * the statistics. Open must fill before it starts the timer routine, since that routine reads the
 * manager Fill has set, and Closed stops the routine again. A click on Buy goes to the purchase
 * handler taken by the base class. The validity test of the popup's request is here too.
 */
#include "shop/FlyingStartDealPopup.h"

#include "analytics/Analytics.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shop/FlyingStartDealManager.h"
#include "shop/FlyingStartDealPopupRequest.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {
// Built by exclusion: the request passes every HUD region of All except the four listed.
constexpr HUDRegionType Hidden = HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                                        HUDRegionType::PopulationBars | HUDRegionType::PresentsBar);
}  // namespace

FlyingStartDealPopupRequest::FlyingStartDealPopupRequest(FlyingStartDealManager* manager)
    : PopupRequest(typeid(FlyingStartDealPopup), true, true, true, false, false, Hidden), _manager(manager) {}

// All three must hold: a running deal whose product the store does not have is not shown, as there
// would be neither amounts nor a price to fill in.
bool FlyingStartDealPopupRequest::IsValid() const {
    return _manager && _manager->IsActive() && _manager->StoreProduct();
}

void FlyingStartDealPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    IAPPopup::Initialize(model, popupViewModel);
    _popupViewModel = popupViewModel;
}

// The lookups are repeated at each opening. Without a manager the labels keep the text they had.
void FlyingStartDealPopup::Fill() {
    _manager = _popupViewModel ? _popupViewModel->Get<FlyingStartDealManager>() : nullptr;
    _gameStats = _popupViewModel ? _popupViewModel->Get<GameStats>() : nullptr;
    if (!_manager) return;
    if (const auto product = _manager->StoreProduct()) {
        if (KorvText* gold = _goldText.Get())
            gold->SetLocalizedString(Localization::Integer(product->CurrencyAmount(CurrencyType::Gold)));
        if (KorvText* cash = _cashText.Get())
            cash->SetLocalizedString(Localization::Integer(product->CurrencyAmount(CurrencyType::Cash)));
        if (KorvText* buy = _buyText.Get()) buy->SetLocalizedString(Localization::Literal(product->FormattedPrice()));
    }
    if (KorvText* total = _totalValueText.Get()) {
        const auto alternative = _manager->AlternativeStoreProduct();
        // Set both ways, because the same popup can open again: an opening without a comparison
        // product hides the label, and a later one with it shows it again.
        total->GetGameObject()->SetActive(alternative != nullptr);
        if (alternative)
            total->SetLocalizedString(Localization::Format(
                Localization::Key("total_value_more_than"),
                // The label's own size: a size tag inside right-to-left text
                // is shown as text.
                {Localization::Literal(alternative->FormattedPrice())}));
    }
}

void FlyingStartDealPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    Fill();
    // At most one countdown runs: a routine left from an earlier opening is stopped before its
    // handle is overwritten.
    if (_timer.IsValid()) StopRoutine(_timer);
    _timer = StartRoutine(UpdateTimer(this));
    Analytics::LogEvent("present_offer", {{"item_id", "flying_start_deal"}});
    // The analytics event above is sent in any case, but a view is counted only when there is a
    // product to name.
    if (_manager && _gameStats)
        if (const auto product = _manager->StoreProduct()) _gameStats->IAPViewed(product->Identifier());
}

// The text is written before the first wait, so the time shows at once and then changes every
// second of real time, whatever the game's time scale. When the deal ends, the loop ends and the
// timer is hidden, but the popup itself stays open.
Routine FlyingStartDealPopup::UpdateTimer(FlyingStartDealPopup* popup) {
    if (GameObject* root = popup->_timerRoot.Get()) root->SetActive(true);
    while (popup->_manager && popup->_manager->IsActive()) {
        if (KorvText* text = popup->_timerText.Get())
            text->SetLocalizedString(Localization::TimeSpan(popup->_manager->TimeLeft(), true));
        co_yield WaitForSecondsRealtime{1.0};
    }
    if (GameObject* root = popup->_timerRoot.Get()) root->SetActive(false);
}

void FlyingStartDealPopup::OnBuyClicked() {
    if (!IsOpen() || !_manager || !_purchaseHandler) return;
    const auto product = _manager->StoreProduct();
    if (!product) return;
    // The purchase may be answered after this popup is gone, so the callback holds a weak
    // reference and closes the popup only if it still exists and is open.
    WeakRef<FlyingStartDealPopup> self(this);
    _purchaseHandler->InitiatePurchase(
        std::const_pointer_cast<Korv5StoreProduct>(product),
        [self] {
            if (FlyingStartDealPopup* popup = self.Get(); popup && popup->IsOpen()) popup->ForceClose();
        },
        nullptr);
}

void FlyingStartDealPopup::Closed() {
    if (_timer.IsValid()) StopRoutine(_timer);
    // The handle is cleared so that the next Open finds no routine to stop.
    _timer = {};
    IAPPopup::Closed();
}

FlyingStartDealPopup* FlyingStartDealPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("FlyingStartDealPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<FlyingStartDealPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {600, 460}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("flying_start_deal_title"));
    subtitle->SetLocalizedString(Localization::Key("flying_start_deal_subtitle"));

    auto* sprites = CurrencySpriteAssetCollection::Instance();
    // Makes one currency's frame, icon and amount label, and puts the label into the reference
    // passed in, which Fill writes to later. The cards are 220 wide and their positions 240 apart
    // (-120 and 120), which leaves a gap of 20.
    auto card = [&](const char* name, CurrencyType type, float x, WeakRef<KorvText>& amount) {
        GameObject* frame = Kit::Frame(window, name, {220, 170}, {x, 30},
                                       type == CurrencyType::Gold ? FrameGradientType::GoldInner
                                                                  : FrameGradientType::CashInner)
                                ->GetGameObject();
        Kit::Icon(frame, "Icon", {88, 88}, {0, 25},
                  sprites ? sprites->GetCurrencySprite(type, CurrencySpriteSize::Medium) : nullptr);
        amount = Kit::Text(frame, "Amount", {200, 50}, {0, -52}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    };
    card("Gold", CurrencyType::Gold, -120, popup->_goldText);
    card("Cash", CurrencyType::Cash, 120, popup->_cashText);
    popup->_totalValueText = Kit::Text(window, "TotalValue", {520, 40}, {0, -118}, TextStyleType::BlueDarkDefault,
                                       FontSize::Size30);
    GameObject* timerRoot = Kit::Node("Timer", window, {300, 40}, {0, -78});
    popup->_timerText = Kit::Text(timerRoot, "Time", {300, 40}, {0, 0}, TextStyleType::RedDefault, FontSize::Size30);
    popup->_timerRoot = timerRoot;
    KorvButton* buy = Kit::Button(window, "BuyButton", {260, 76}, {0, -176}, ButtonStyleType::ShopGreenIAP, nullptr);
    popup->_buyText = Kit::Text(buy->GetGameObject(), "Price", {230, 44}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                FontSize::Size30);
    buy->OnClick.Add([popup] { popup->OnBuyClicked(); }, popup);
    popup->_buyButton = buy;
    return popup;
}

}  // namespace Korv
