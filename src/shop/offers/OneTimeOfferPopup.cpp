// The one-time offer's popup; it pictures the building and the chest, which
// the shop's own folder may not include.
#include "shop/OneTimeOfferPopup.h"

#include "analytics/Analytics.h"
#include "buildings/BuildingImage.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestProperties.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/NumberTweenHelper.h"
#include "island/BuildingProperties.h"
#include "shop/OneTimeOfferBuilding.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "shop/OneTimeOfferTreasureChest.h"
#include "shop/PurchaseHandler.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

// One request type carries either kind of offer; Open finds out which by casting. The offer is
// handed over as a pointer and is read again when the popup is closed by its button, so it has to
// live that long.
OneTimeOfferPopupRequest::OneTimeOfferPopupRequest(OneTimeOfferBase* oneTimeOffer, bool enqueue)
    : PopupRequest(typeid(OneTimeOfferPopup), enqueue, true, true, false, false, HUDRegionType::All),
      _oneTimeOffer(oneTimeOffer) {}

namespace {

// Grows an object to its size from `from` of it along x and y (or x only).
Tweening::Tweener* OneTimeOfferPop(GameObject* o, Vector3 from, float seconds) {
    // Callers keep the tweener and play it when its turn comes. A `from` of {0.2f, 1, 1} starts at
    // a fifth of the width and full height; values above 1 make the object shrink to its size
    // instead.
    return Tweening::ScaleTweener(o, from, {1, 1, 1}, seconds);
}

void OneTimeOfferStopAndReset(const WeakRef<Tweening::Tweener>& tweener) {
    if (Tweening::Tweener* t = tweener.Get()) t->StopAndReset(false);
}

// A tweener that no longer exists counts as finished, so a routine waiting on it moves on instead
// of looping forever.
bool OneTimeOfferPlaying(const WeakRef<Tweening::Tweener>& tweener) {
    Tweening::Tweener* t = tweener.Get();
    return t && t->IsPlaying();
}

// A price with a red line through it that grows from its middle.
KorvText* OneTimeOfferStruckPrice(GameObject* parent, Vector2 position, WeakRef<Tweening::Tweener>& strike) {
    KorvText* text = Kit::Text(parent, "OriginalPrice", {220, 40}, position, TextStyleType::GrayDarkDefault,
                               FontSize::Size30);
    // The line is a child of the text, so it moves and hides with the price. It starts at zero
    // width and reaches its 150 in 0.3 seconds once the content plays the tweener handed back
    // through `strike`.
    UI::Image* line = Kit::Frame(text->GetGameObject(), "StrikeThrough", {150, 6}, {0, 0},
                                 FrameGradientType::PersonalSaleInner, 3);
    strike = OneTimeOfferPop(line->GetGameObject(), {0, 1, 1}, 0.3f);
    return text;
}

}  // namespace

// ---- the badge shared by both contents ----

void OneTimeOfferPopupContentBase::BuildBadge(GameObject* parent, Vector2 position) {
    // The art's scalloped sticker; the kit's round one without it.
    SpritePtr sticker = Kit::PackagedArt("Shop/OfferBadge");
    // The two looks differ in size: 124 for the sticker, 110 for the frame, whose corner value of
    // 55 is half its side and so makes it round.
    GameObject* badge =
        (sticker ? Kit::Icon(parent, "DiscountBadge", {124, 124}, position, sticker)
                 : Kit::Frame(parent, "DiscountBadge", {110, 110}, position, FrameGradientType::PersonalSaleInner, 55))
            ->GetGameObject();
    _badgeText = Kit::Text(badge, "Text", {96, 60}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    _badgeTweener = OneTimeOfferPop(badge, {0.2f, 0.2f, 1}, 0.3f);
    _discountBadge = badge;
    // Hidden until ShowBadge, so the discount is not given away before the old price has been
    // struck through.
    badge->SetActive(false);
}

// Activated before the tween plays, so the pop is seen. Playing from the start lets the badge pop
// again each time the popup is reopened.
void OneTimeOfferPopupContentBase::ShowBadge() {
    if (GameObject* badge = _discountBadge.Get()) badge->SetActive(true);
    if (Tweening::Tweener* t = _badgeTweener.Get()) t->PlayFromStart();
}

// The tweener is stopped and reset before the badge is hidden, so a pop cut short does not carry
// on into the next opening.
void OneTimeOfferPopupContentBase::HideBadge() {
    OneTimeOfferStopAndReset(_badgeTweener);
    if (GameObject* badge = _discountBadge.Get()) badge->SetActive(false);
}

// ---- the building ----

void OneTimeOfferBuildingPopupContent::Initialize(OneTimeOfferBuilding* offer, std::function<void()> onPurchaseStarted,
                                                  std::function<void()> onClose,
                                                  std::function<void()> onPurchaseCancelled) {
    // Must come before the texts are set: a price count still running from an earlier opening
    // would write over the new discounted price.
    StopAnimation();
    _offer = offer;
    _onPurchaseStarted = std::move(onPurchaseStarted);
    _onClose = std::move(onClose);
    _onPurchaseCancelled = std::move(onPurchaseCancelled);
    // The properties are used without a check here; Open calls this only after finding them
    // present.
    const auto& building = offer->BuildingProperties();
    if (BuildingImage* picture = _picture.Get())
        picture->Initialize(building.get(), MaterialType::UIClip, 200, false, true);
    if (KorvText* name = _nameText.Get()) name->SetLocalizedString(building->LocalizedName());
    const std::int64_t normal = offer->NormalPrice();
    // The discounted price is worked out from the same normal price that is shown struck through,
    // and AnimateInRoutine derives its pair the same way, so the count ends on the figure set
    // here.
    const std::int64_t discounted = offer->GetDiscountedPrice(normal);
    if (KorvText* text = _originalPriceText.Get()) text->SetLocalizedString(Localization::Integer(normal));
    if (KorvText* text = _discountedPriceText.Get()) text->SetLocalizedString(Localization::Integer(discounted));
    // The discount is negated so that a positive value shows on the badge as a reduction.
    if (KorvText* text = _badgeText.Get())
        text->SetLocalizedString(Localization::Percentage(-offer->CurrentDiscountPercentage(), 0));
}

// The steps run one after another: the strike takes 0.3 seconds, the pause 0.2 and the price count
// 0.6, so the badge turns up roughly 1.1 seconds after the routine begins.
Routine OneTimeOfferBuildingPopupContent::AnimateInRoutine() {
    if (Tweening::Tweener* strike = _strikeThroughTweener.Get()) strike->PlayFromStart();
    while (OneTimeOfferPlaying(_strikeThroughTweener)) co_yield nullptr;
    co_yield WaitForSeconds{0.2};
    // Without the number helper or an offer the count is skipped, and the text keeps the
    // discounted price from Initialize. The wait below fetches the helper anew at each pass, since
    // it may be destroyed while the routine is suspended.
    if (NumberTweenHelper* number = _discountNumber.Get(); number && _offer) {
        const std::int64_t normal = _offer->NormalPrice();
        number->TweenTo(Decimal(normal), Decimal(_offer->GetDiscountedPrice(normal)));
        while (_discountNumber.Get() && _discountNumber.Get()->Running()) co_yield nullptr;
    }
    ShowBadge();
    // Neither this pop nor the badge's is waited for; the routine ends while both are still
    // playing.
    if (Tweening::Tweener* t = _discountedTweener.Get()) t->PlayFromStart();
}

// Stops the tweens but not the routine that drives them. That one belongs to the popup, which has
// to stop it separately.
void OneTimeOfferBuildingPopupContent::StopAnimation() {
    OneTimeOfferStopAndReset(_strikeThroughTweener);
    if (NumberTweenHelper* number = _discountNumber.Get()) number->StopTweening();
    OneTimeOfferStopAndReset(_discountedTweener);
    HideBadge();
}

void OneTimeOfferBuildingPopupContent::OnBuyClicked() {
    if (!_offer) return;
    // The popup is locked before the purchase begins. In the other order, a purchase that failed
    // at once would unlock first and then leave the popup locked.
    if (_onPurchaseStarted) _onPurchaseStarted();
    // Success closes the popup and a cancelled purchase unlocks it, as these are the callbacks
    // Open passed in.
    _offer->Purchase(_onClose, _onPurchaseCancelled);
}

// ---- the chest ----

void OneTimeOfferTreasureChestPopupContent::Initialize(OneTimeOfferTreasureChest* offer,
                                                       PurchaseHandler* purchaseHandler,
                                                       std::function<void()> onPurchaseStarted,
                                                       std::function<void()> onPurchaseSuccess,
                                                       std::function<void()> onPurchaseCancelled,
                                                       const std::string& originalPrice, const std::string& newPrice,
                                                       float discount, GameState* gameState) {
    _offer = offer;
    _purchaseHandler = purchaseHandler;
    _onPurchaseStarted = std::move(onPurchaseStarted);
    _onPurchaseSuccess = std::move(onPurchaseSuccess);
    _onPurchaseCancelled = std::move(onPurchaseCancelled);
    // Clears what an earlier opening left behind, so the badge is hidden again and the strike can
    // be replayed.
    StopAnimation();
    if (KorvText* text = _badgeText.Get()) text->SetLocalizedString(Localization::Percentage(-discount, 0));
    if (UI::Image* picture = _chestPicture.Get()) {
        auto* sprites = UISpriteAssetCollection::Instance();
        // Without the sprite collection the picture is set to null, so the chest of an earlier
        // offer does not stay on show.
        picture->SetSprite(sprites ? sprites->GetChestSprite(offer->ChestType()) : nullptr);
    }
    // Store prices arrive as finished text with their formatting, so they are shown literally,
    // unlike the building's prices, which are whole numbers.
    if (KorvText* text = _originalPriceText.Get()) text->SetLocalizedString(Localization::Literal(originalPrice));
    if (KorvText* text = _newPriceText.Get()) text->SetLocalizedString(Localization::Literal(newPrice));
    TreasureChest* chest = offer->OfferedChest();
    if (KorvText* name = _nameText.Get()) name->SetLocalizedString(chest ? chest->Name() : nullptr);
    // The cost depends on whether diamond keys are enabled, which only the game state can tell, so
    // without it the key price is not filled in.
    if (CurrencyView* keys = _keyPriceView.Get(); keys && chest && gameState)
        keys->Initialize(chest->Properties().GetCost(gameState->DiamondKeysEnabled()));
}

// All the strikes start together and the badge waits for the last of them. With the 0.3 second
// strike and the 0.15 pause it appears after about 0.45 seconds. There is no count here, as the
// prices are text and not numbers.
Routine OneTimeOfferTreasureChestPopupContent::AnimateInRoutine() {
    for (const auto& strike : _strikeThroughTweeners)
        if (Tweening::Tweener* t = strike.Get()) t->PlayFromStart();
    auto anyPlaying = [this] {
        for (const auto& strike : _strikeThroughTweeners)
            if (OneTimeOfferPlaying(strike)) return true;
        return false;
    };
    while (anyPlaying()) co_yield nullptr;
    co_yield WaitForSeconds{0.15};
    ShowBadge();
}

void OneTimeOfferTreasureChestPopupContent::StopAnimation() {
    HideBadge();
    for (const auto& strike : _strikeThroughTweeners) OneTimeOfferStopAndReset(strike);
}

void OneTimeOfferTreasureChestPopupContent::OnBuyClicked() {
    // Unlike the building, which carries out its own purchase, the chest needs the purchase
    // handler, so a click without one does nothing and leaves the popup unlocked.
    if (!_offer || !_purchaseHandler) return;
    if (_onPurchaseStarted) _onPurchaseStarted();
    // Local copies let the callbacks below capture the offer and the success function instead of
    // this content, which may be gone by the time the store answers.
    OneTimeOfferTreasureChest* offer = _offer;
    auto success = _onPurchaseSuccess;
    _purchaseHandler->InitiatePurchase(
        offer->DiscountedChestIAP(),
        PurchaseHandler::Collected([success](const PurchaseHandler::PurchasePtr&) {
            if (success) success();
        }),
        PurchaseHandler::Failed(_onPurchaseCancelled),
        // The next chest goes into the save that keeps the bought one: a game
        // killed after it must not offer the same chest again.
        PurchaseHandler::Collected([offer](const PurchaseHandler::PurchasePtr& purchase) { offer->Purchase(purchase); }));
    // Logged as soon as the purchase is initiated, whatever its outcome, so it counts intents and
    // not sales.
    Analytics::OneTimeOfferIAPIntentTreasureChest();
}

// ---- the popup ----

void OneTimeOfferPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    IAPPopup::Initialize(model, popupViewModel);
    // Kept because Open looks the models up through it every time instead of holding on to those
    // of the first session.
    _popupViewModel = popupViewModel;
}

void OneTimeOfferPopup::Open(const PopupRequestPtr& request) {
    IAPPopup::Open(request);
    // Read at each opening: a new session brings new models.
    _gameState = _popupViewModel ? _popupViewModel->Get<GameState>() : nullptr;
    _gameStats = _popupViewModel ? _popupViewModel->Get<GameStats>() : nullptr;
    OneTimeOfferBase* offer = GetRequest<OneTimeOfferPopupRequest>()->OneTimeOffer();
    // Used for the analytics calls only; it is 0 when there is no game state.
    const int level = _gameState ? _gameState->Level() : 0;
    // The callbacks below can run long after this call, when a purchase ends, so they hold the
    // popup weakly and do nothing once it is gone.
    WeakRef<OneTimeOfferPopup> self(this);
    auto lock = [self] {
        if (auto* p = self.Get()) p->SetInteractable(false);
    };
    auto unlock = [self] {
        if (auto* p = self.Get()) p->SetInteractable(true);
    };
    auto close = [self] {
        if (auto* p = self.Get()) p->ForceClose();
    };
    // A null offer makes both casts null, and so ends in the error branch at the bottom.
    auto* building = dynamic_cast<OneTimeOfferBuilding*>(offer);
    auto* chest = dynamic_cast<OneTimeOfferTreasureChest*>(offer);
    OneTimeOfferBuildingPopupContent* buildingContent = _buildingContent.Get();
    OneTimeOfferTreasureChestPopupContent* chestContent = _chestContent.Get();
    // A building offer without properties fails this test and, not being a chest, also ends in the
    // error branch.
    if (building && building->BuildingProperties() && buildingContent) {
        buildingContent->Initialize(building, lock, close, unlock);
        buildingContent->GetGameObject()->SetActive(true);
        // The same popup object is opened again for later offers, so the other content may still
        // be showing from last time.
        if (chestContent) chestContent->GetGameObject()->SetActive(false);
        _activeContent = buildingContent;
        // Started only after _activeContent is set, because the routine reads it to know which
        // content to animate.
        StartAnimation();
        Analytics::LogOneTimeOfferBuildingView(building->BuildingProperties()->BaseKey(), level);
        Analytics::PresentOffer("one_time_offer_building");
        _analyticsScreenName = Fmt("one_time_offer_{0}", "building");
        return;
    }
    if (chest && chestContent) {
        chestContent->Initialize(chest, _purchaseHandler, lock, close, unlock, chest->OriginalFormattedStorePrice(),
                                 chest->DiscountedFormattedStorePrice(), chest->CurrentDiscountPercentage(),
                                 _gameState);
        chestContent->GetGameObject()->SetActive(true);
        if (buildingContent) buildingContent->GetGameObject()->SetActive(false);
        _activeContent = chestContent;
        StartAnimation();
        Analytics::LogOneTimeOfferTreasureChestView(chest->ChestType(), level);
        Analytics::PresentOffer("one_time_offer_chest");
        // The product's view is recorded only when both the product and the statistics are there;
        // the analytics calls above do not depend on either.
        if (const auto product = chest->DiscountedChestIAP(); product && _gameStats)
            _gameStats->IAPViewed(product->Identifier());
        _analyticsScreenName = Fmt("one_time_offer_{0}", "treasure_chest");
        return;
    }
    Log::Error("Invalid OneTimeOffer type in OneTimeOfferPopup.");
    _analyticsScreenName = Fmt("one_time_offer_{0}", "");
    // Cleared before ForceClose, so that Closed finds no content from an earlier opening to act
    // on.
    _activeContent = nullptr;
    ForceClose();
}

void OneTimeOfferPopup::StartAnimation() {
    // The previous run is stopped first; two routines playing the same tweeners would keep
    // restarting each other's steps.
    StopAnimationRoutine();
    _animation = StartRoutine(AnimationRoutine());
}

void OneTimeOfferPopup::StopAnimationRoutine() {
    if (_animation) StopRoutine(_animation);
    // An empty handle makes a second stop do nothing, which matters because both StartAnimation
    // and Closed call this.
    _animation = RoutineHandle();
}

Routine OneTimeOfferPopup::AnimationRoutine() {
    // Star and banner start in the same pass, so the two waits below last as long as the slower
    // one: 0.35 seconds for the star, not the 0.6 that both would take in turn.
    for (const auto* tweener : {&_starTweener, &_bannerTweener}) {
        OneTimeOfferStopAndReset(*tweener);
        if (Tweening::Tweener* t = tweener->Get()) t->Play();
    }
    while (OneTimeOfferPlaying(_starTweener)) co_yield nullptr;
    while (OneTimeOfferPlaying(_bannerTweener)) co_yield nullptr;
    // Yielded last, so the content's own steps begin only when star and banner have settled. The
    // content is fetched after the waits because it may have gone in the meantime.
    if (OneTimeOfferPopupContentBase* content = _activeContent.Get()) co_yield content->AnimateInRoutine();
}

void OneTimeOfferPopup::OnCloseClicked() {
    // A locked popup ignores the click, which covers both a purchase under way and a confirmation
    // already asked for.
    if (!Interactable() || !IsOpen() || !_popupManager) return;
    SetInteractable(false);
    OneTimeOfferBase* offer = GetRequest<OneTimeOfferPopupRequest>()->OneTimeOffer();
    WeakRef<OneTimeOfferPopup> self(this);
    auto confirm = GenericPopupRequest::Create("one_time_offer_confirm_close", false);
    // The player has to choose a button, because only the answers undo the lock set above: yes
    // closes the popup and no unlocks it. A confirmation dismissed without an answer would leave
    // the popup locked.
    confirm->SetDismissable(false)
        .SetTexts(Localization::Key("confirmspend.sure"), Localization::Key("limited_time_offer_close"))
        .SetGreenButton(Localization::Key("transfer_accept_confirm_yes"), nullptr,
                        [self, offer] {
                            // The offer is ignored even if the popup has gone in the meantime,
                            // since the answer is about the offer and not its window.
                            if (offer) offer->IgnoreOffer();
                            if (auto* p = self.Get()) p->ForceClose();
                        })
        .SetRedButton(Localization::Key("transfer_accept_confirm_no"), nullptr, [self] {
            if (auto* p = self.Get()) p->SetInteractable(true);
        });
    _popupManager->RequestInSequence(Request()->ParentPopupSequence(), confirm);
}

void OneTimeOfferPopup::Closed() {
    IAPPopup::Closed();
    // The routine has to stop before the content's tweens do. If it were still running, it would
    // take the stopped strike for a finished one and go on to show the badge on a closed popup.
    StopAnimationRoutine();
    if (OneTimeOfferPopupContentBase* content = _activeContent.Get()) content->StopAnimation();
}

OneTimeOfferPopup* OneTimeOfferPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("OneTimeOfferPopup", parent, {0, 0});
    // Deactivated before anything is added, and not activated again here, so the caller receives a
    // hidden popup.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<OneTimeOfferPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // The window hands back its title and subtitle through the last two arguments; both are used
    // right below without a check.
    GameObject* window = Kit::Window(root, popup, {680, 460}, BannerGradientType::Red, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("limited_time_offer"));
    subtitle->GetGameObject()->SetActive(false);
    // The ribbon the offer's name sits on unrolls after the star; without
    // the art the title pops instead.
    GameObject* bannerObject = title->GetGameObject();
    if (SpritePtr ribbon = Kit::PackagedArt("Shop/OfferBanner")) {
        UI::Image* banner = Kit::Icon(window, "OfferBanner", {360, 80}, {160, 100}, ribbon);
        banner->SetType(UI::Image::Type::Sliced);
        bannerObject = banner->GetGameObject();
    }
    // The tween works on whichever object was chosen above. With the ribbon, 360 wide, it opens
    // from 72 to full width while the height stays the same.
    popup->_bannerTweener = OneTimeOfferPop(bannerObject, {0.2f, 1, 1}, 0.25f);

    // The star behind the picture turns up first, bursting open.
    SpritePtr starburst = Kit::PackagedArt("Shop/OfferStar");
    // Centred at {-150, -20}, like the building and chest pictures below; whoever moves one has to
    // move the others to keep the star behind them.
    UI::Image* star = Kit::Icon(window, "Star", {360, 360}, {-150, -20}, starburst ? starburst : Kit::RaysSprite());
    popup->_starTweener = OneTimeOfferPop(star->GetGameObject(), {0.1f, 0.1f, 1}, 0.35f);
    auto goldIcon = [] {
        auto* sprites = CurrencySpriteAssetCollection::Instance();
        return sprites ? sprites->GetCurrencySprite(CurrencyType::Gold, CurrencySpriteSize::Medium) : nullptr;
    };
    // Gathers the buttons from the window and from both contents as they are built, for SetButtons
    // at the end.
    std::vector<UI::Selectable*> buttons;
    if (GameObject* close = window->FindChild("CloseButton")) {
        popup->_closeButton = close->GetComponent<KorvButton>();
        buttons.push_back(close->GetComponent<KorvButton>());
    }

    // The building: its picture at the left, the old price struck through
    // over the discounted one in the buy button.
    {
        // Given the same size as the window, so the positions inside it can be read as window
        // positions. The chest's node does the same.
        GameObject* node = Kit::Node("BuildingContent", window, {680, 460});
        auto* content = node->AddComponent<OneTimeOfferBuildingPopupContent>();
        BuildingImage::Look look;
        look.size = 240;
        BuildingImage* picture = BuildingImage::Create(node, look);
        UI::RectTransform::Of(picture->GetGameObject())->SetAnchoredPosition({-150, -20});
        content->_picture = picture;
        content->_nameText = Kit::Text(node, "Name", {280, 56}, {160, 104}, TextStyleType::WhiteHeaderSh,
                                       FontSize::Size40);
        KorvText* original = OneTimeOfferStruckPrice(node, {160, 20}, content->_strikeThroughTweener);
        content->_originalPriceText = original;
        KorvButton* buy = Kit::Button(node, "BuyButton", {260, 86}, {160, -90}, ButtonStyleType::ShopGreen, nullptr);
        GameObject* face = buy->GetGameObject();
        Kit::Icon(face, "Gold", {44, 44}, {-80, 0}, goldIcon());
        KorvText* discounted =
            Kit::Text(face, "DiscountedPrice", {160, 50}, {24, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
        content->_discountedPriceText = discounted;
        // Sits on the price text's own object and writes into that text, which is why Initialize
        // must stop it before setting a new price.
        auto* number = discounted->GetGameObject()->AddComponent<NumberTweenHelper>();
        number->Setup(discounted, false, false);
        number->SetTweenTime(0.6f);
        content->_discountNumber = number;
        // Starts larger than life and settles: the 260 wide button goes from 299 down to 260 in
        // 0.2 seconds.
        content->_discountedTweener = OneTimeOfferPop(face, {1.15f, 1.15f, 1}, 0.2f);
        buy->OnClick.Add([content] { content->OnBuyClicked(); }, content);
        content->_buyButton = buy;
        buttons.push_back(buy);
        // Close to the picture's upper right corner: a 240 square centred at {-150, -20} has that
        // corner at {-30, 100}.
        content->BuildBadge(node, {-40, 90});
        popup->_buildingContent = content;
    }
    // The chest: its picture, its name and key price, the store price struck
    // through over the new one in the buy button.
    {
        GameObject* node = Kit::Node("ChestContent", window, {680, 460});
        auto* content = node->AddComponent<OneTimeOfferTreasureChestPopupContent>();
        content->_chestPicture = Kit::Icon(node, "Chest", {220, 220}, {-150, -20});
        content->_nameText =
            Kit::Text(node, "Name", {280, 56}, {160, 104}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
        GameObject* keys = Kit::Node("KeyPrice", node, {220, 44}, {160, 36});
        auto* keyView = keys->AddComponent<CurrencyView>();
        keyView->SetIcon(Kit::Icon(keys, "Icon", {40, 40}, {-50, 0}));
        keyView->SetAmountText(
            Kit::Text(keys, "Amount", {120, 44}, {20, 0}, TextStyleType::BlueDarkDefault, FontSize::Size30));
        content->_keyPriceView = keyView;
        // The helper fills a single reference, while this content keeps a list, so the strike
        // passes through a local before it is added.
        WeakRef<Tweening::Tweener> strike;
        content->_originalPriceText = OneTimeOfferStruckPrice(node, {160, -16}, strike);
        content->_strikeThroughTweeners.push_back(strike);
        KorvButton* buy =
            Kit::Button(node, "BuyButton", {260, 86}, {160, -104}, ButtonStyleType::ShopGreenIAP, nullptr);
        content->_newPriceText = Kit::Text(buy->GetGameObject(), "NewPrice", {230, 50}, {0, 0},
                                           TextStyleType::WhiteHeaderSh, FontSize::Size40);
        buy->OnClick.Add([content] { content->OnBuyClicked(); }, content);
        content->_buyButton = buy;
        buttons.push_back(buy);
        content->BuildBadge(node, {-40, 90});
        // The building's content is the one left active after building; Open sets both according
        // to the offer.
        node->SetActive(false);
        popup->_chestContent = content;
    }
    // Buttons of both contents are registered, since which of them will be shown is not known
    // until Open.
    popup->SetButtons(buttons);
    return popup;
}

}  // namespace Korv
