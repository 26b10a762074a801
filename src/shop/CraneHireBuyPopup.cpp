/*
 * Runs the popup that offers a crane for gold or a crane pack from the store, and reports the
 * outcome through two callbacks taken from its request. Create builds the widgets, Initialize
 * looks up the services, and Open copies the callbacks and fills in the texts that depend on the
 * store product. Each way out moves its callback into a local and clears both members before
 * calling it, so one opening reports one outcome at most. Hiring and buying also lock the buttons
 * first, and a failed purchase unlocks them again.
 */
#include "shop/CraneHireBuyPopup.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shop/CraneHireBuyPopupRequest.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

// _purchaseHandler belongs to the base, so the base's Initialize runs before the handler is asked
// for its store. The store and the stats may both end up null, and the methods that use them check
// for that.
void CraneHireBuyPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    IAPPopup::Initialize(model, popupViewModel);
    _store = _purchaseHandler ? _purchaseHandler->Store() : nullptr;
    _gameStats = popupViewModel ? popupViewModel->Get<GameStats>() : nullptr;
}

// Looked up anew on each call instead of being cached, so Open and a later click each see what the
// store offers at that moment. Both the category and the game product name must match.
std::shared_ptr<Korv5StoreProduct> CraneHireBuyPopup::StoreProduct() const {
    if (!_store) return nullptr;
    return _store->FindProduct(
        [](const Korv5StoreProduct& p) {
            return p.Category() == StoreProductCategory::CraneBuy && p.GameProductName() == IAPGameProductName;
        },
        false);
}

void CraneHireBuyPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    auto typed = GetRequest<CraneHireBuyPopupRequest>();
    // These are copies, so Forget clears the popup's callbacks and leaves those of the request as
    // they were.
    _onSuccess = typed->OnSuccess();
    _onCancel = typed->OnCancel();
    const auto product = StoreProduct();
    // With no product the header is formatted for 0 cranes, the price is blank and no view is
    // recorded; the hire option still works.
    const int cranes = product ? product->CraneCount() : 0;
    if (KorvText* header = _headerText.Get())
        header->SetLocalizedString(
            Localization::Format(Localization::PluralKey("iap.title.cranes", cranes), {Localization::Integer(cranes)}));
    if (KorvText* price = _priceText.Get())
        price->SetLocalizedString(Localization::Literal(product ? product->FormattedPrice() : std::string()));
    if (product && _gameStats) _gameStats->IAPViewed(product->Identifier());
}

// Also needed after a std::move from one of the members, because a moved-from std::function is not
// guaranteed to be empty.
void CraneHireBuyPopup::Forget() {
    _onSuccess = nullptr;
    _onCancel = nullptr;
}

// OnCloseClicked refuses to act while the buttons are locked, as they are after a hire or a
// purchase, so this closes by force. The IsOpen check covers a callback that has already closed
// the popup.
void CraneHireBuyPopup::Finish() {
    if (IsOpen()) ForceClose();
}

void CraneHireBuyPopup::OnHireClicked() {
    if (!IsOpen() || !Interactable()) return;
    // Locked before the callback runs, so a second click cannot hire twice.
    SetInteractable(false);
    auto onSuccess = std::move(_onSuccess);
    Forget();
    if (onSuccess) onSuccess(HirePrice());
    Finish();
}

void CraneHireBuyPopup::OnBuyIAPClicked() {
    if (!IsOpen() || !Interactable()) return;
    const auto product = StoreProduct();
    // Leaves before the lock, so a missing pack does not leave the popup stuck with dead buttons.
    if (!product || !_purchaseHandler) return;
    SetInteractable(false);
    // The purchase may finish after the popup has been destroyed, so both handlers hold a weak
    // reference and look the popup up when they run.
    WeakRef<CraneHireBuyPopup> self(this);
    _purchaseHandler->InitiatePurchase(
        product,
        [self] {
            CraneHireBuyPopup* popup = self.Get();
            if (!popup) return;
            auto onSuccess = std::move(popup->_onSuccess);
            popup->Forget();
            // Currency::Invalid tells the caller that no gold price is due, as the cranes come
            // from the purchase itself.
            if (onSuccess) onSuccess(Currency::Invalid);
            // Looked up again because the callback may have destroyed the popup.
            if ((popup = self.Get())) popup->Finish();
        },
        [self] {
            // The callbacks were not cleared on this path, so the player can try again, hire for
            // gold or close as before.
            if (CraneHireBuyPopup* popup = self.Get(); popup && popup->IsOpen()) popup->SetInteractable(true);
        });
}

void CraneHireBuyPopup::OnCloseClicked() {
    // Locked while hiring or buying: the back key and the background would
    // otherwise cancel the waiting job under a purchase that later succeeds.
    if (!IsOpen() || !Interactable()) return;
    // The cancel callback runs while the popup is still open; the base closes it afterwards.
    auto onCancel = std::move(_onCancel);
    Forget();
    if (onCancel) onCancel();
    IAPPopup::OnCloseClicked();
}

CraneHireBuyPopup* CraneHireBuyPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("CraneHireBuyPopup", parent, {0, 0});
    // The popup is built inactive and returned that way.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<CraneHireBuyPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {640, 420}, BannerGradientType::Blue, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("crane_hire_title"));
    subtitle->GetGameObject()->SetActive(false);
    Kit::Text(window, "Body", {560, 70}, {0, 105}, TextStyleType::BlueDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("crane_hire_body"));

    // Left: hire one for this job.
    GameObject* hireCard = Kit::Frame(window, "HireCard", {270, 220}, {-145, -50}, FrameGradientType::NormalOuter)
                               ->GetGameObject();
    Kit::Text(hireCard, "Header", {240, 50}, {0, 70}, TextStyleType::BlueDarkDefault, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("crane_hire_one"));
    UI::Image* crane = Kit::Icon(hireCard, "Crane", {72, 72}, {0, 10});
    if (auto* sprites = CurrencySpriteAssetCollection::Instance())
        crane->SetSprite(sprites->GetCurrencySprite(CurrencyType::Crane, CurrencySpriteSize::Medium));
    KorvButton* hire = Kit::Button(hireCard, "HireButton", {220, 70}, {0, -65}, ButtonStyleType::RectangleGreen, nullptr);
    GameObject* face = hire->GetGameObject();
    Kit::Text(face, "Label", {110, 40}, {-40, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("hire"));
    UI::Image* gold = Kit::Icon(face, "Gold", {32, 32}, {40, 0});
    if (auto* sprites = CurrencySpriteAssetCollection::Instance())
        gold->SetSprite(sprites->GetCurrencySprite(CurrencyType::Gold, CurrencySpriteSize::Medium));
    // The label shows HireGoldPrice from the request, while OnHireClicked passes on HirePrice()
    // from this class. Both are 1 and must be changed together.
    Kit::Text(face, "Price", {40, 40}, {76, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Integer(CraneHireBuyPopupRequest::HireGoldPrice));
    hire->OnClick.Add([popup] { popup->OnHireClicked(); }, popup);
    popup->_hireButton = hire;

    // Right: the crane pack for real money.
    GameObject* packCard = Kit::Frame(window, "PackCard", {270, 220}, {145, -50}, FrameGradientType::GoldInner)
                               ->GetGameObject();
    // Header and price get no text here, since both depend on the store product; Open sets them
    // each time.
    popup->_headerText = Kit::Text(packCard, "Header", {240, 50}, {0, 70}, TextStyleType::BlueDarkDefault,
                                   FontSize::Size30);
    UI::Image* cranes = Kit::Icon(packCard, "Cranes", {72, 72}, {0, 10});
    if (auto* sprites = CurrencySpriteAssetCollection::Instance())
        cranes->SetSprite(sprites->GetCurrencySprite(CurrencyType::Crane, CurrencySpriteSize::Medium));
    KorvButton* buy = Kit::Button(packCard, "BuyButton", {220, 70}, {0, -65}, ButtonStyleType::ShopGreenIAP, nullptr);
    popup->_priceText = Kit::Text(buy->GetGameObject(), "Price", {190, 44}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                  FontSize::Size30);
    buy->OnClick.Add([popup] { popup->OnBuyIAPClicked(); }, popup);
    popup->_buyButton = buy;
    popup->SetButtons({hire, buy});
    return popup;
}

}  // namespace Korv
