/*
 * Builds and runs the chest tab of the shop: a tile per paid chest in one of two looks, the free
 * wooden chest, a free-keys button and a sale banner. ChestsShopContent gathers the services,
 * creates the tiles and passes Show and Hide on to them. A tile's SetVisible leads to
 * UpdateVisuals, which reads prices, sale state and timers afresh from the chest and its manager.
 * Taps go out to the popup manager, the purchase handler or the chest manager. Create comes first,
 * then Initialize, then Show; when a chest's product bundle changes, the tiles are thrown away and
 * built anew.
 */
#include "chests/ChestShopItemViews.h"

#include "analytics/GameTuneManager.h"
#include "analytics/VideoAds3Manager.h"
#include "analytics/WatchVideoButton.h"
#include "chests/ChestViewParts.h"
#include "chests/FreeKeysRewarder.h"
#include "chests/FreeKeysVideoButtonView.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestContentsPopupRequest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "content/FeatureFlagProperties.h"
#include "core/Log.h"
#include "economy/GameStats.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/CurrencyIapShopItemProperties.h"
#include "shop/PurchaseHandler.h"
#include "ui/FrameGradient.h"
#include "liveops/LiveOpsEvent.h"
#include "content/assets/MaterialAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/PresentsEventManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "shop/ShopCountBadge.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "engine/anim/AnimationCurve.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {

constexpr Vector2 TileSize{172, 330};
// The platinum tile's pictures: each shows this long, then the turn to the other.
constexpr float ChestIconHoldSeconds = 2.5f;
constexpr float ChestIconTurnSeconds = 0.3f;
constexpr const char* ChestAlternatingLandmarkArt = "Buildings/landmarkLighthouse_L0";
// Look A's rays turn once in this time while a sale runs.
constexpr float ChestRaysTurnSeconds = 10.0f;

using ChestViewParts::Click;
using ChestViewParts::SetActive;

// Reads the object's own active flag rather than its state in the hierarchy, so the answer stays
// the same while a parent is hidden. The picture swap of the platinum tile relies on that.
bool ChestPartShown(const Component* c) { return c && c->GetGameObject()->ActiveSelf(); }

void SetMaterial(UI::Image* image, MaterialType type) {
    MaterialAssetCollection* materials = MaterialAssetCollection::Instance();
    // Without the image, the collection or the asset, the image simply keeps the material it has.
    if (image && materials && materials->ContainsAsset(type)) image->SetMaterial(materials->GetAsset(type));
}

}  // namespace

// ---- the tile ---------------------------------------------------------------------------

void ChestShopItemView::Initialize(TreasureChestManager* treasureChestManager,
                                   PresentsEventManager* presentsEventManager, TreasureChest* treasureChest) {
    _treasureChestManager = treasureChestManager;
    _presentsEventManager = presentsEventManager;
    _treasureChest = treasureChest;
    // A tile without a chest stays as built and listens to nothing; the methods of the derived
    // tiles check for the null chest themselves.
    if (!treasureChest) return;
    if (UI::Image* image = _chestImage.Get())
        if (UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance())
            image->SetSprite(sprites->GetChestSprite(treasureChest->Properties().TreasureChestType()));
    if (KorvText* t = _nameText.Get()) t->SetLocalizedString(treasureChest->Name());
    // The old subscription goes first, so calling Initialize again with no manager doesn't leave
    // the tile listening to the former one.
    _openableChanged.Reset();
    if (treasureChestManager)
        _openableChanged = treasureChestManager->ChestOpenableChangedEvent.Subscribe([this](TreasureChestType) {
            // A hidden tile skips the refresh. Nothing is lost by that, because SetVisible(true)
            // runs UpdateVisuals before the tile is used again.
            if (GetGameObject()->ActiveInHierarchy()) UpdateVisuals();
        });
}

void ChestShopItemView::SetVisible(bool visible, bool /*wasVisible*/, bool /*inSequence*/) {
    GetGameObject()->SetActive(visible);
    // This call reaches the derived tile's UpdateVisuals, so once the base SetVisible returns, the
    // derived class can count on freshly read state. Hiding does no refresh.
    if (visible) UpdateVisuals();
}

// The base has nothing to refresh; derived tiles call it first and then do their own part.
void ChestShopItemView::UpdateVisuals() {}

void ChestShopItemView::OnDestroy() {
    // The handler captures this tile, so it has to be dropped before the component goes.
    _openableChanged.Reset();
    Component::OnDestroy();
}

// Creates the parts that paid and wooden tiles share. The derived builders run it first, since
// they go on to move or restyle what it stores in the fields.
void ChestShopItemView::BuildBase(GameObject* root, FrameGradientType look) {
    Kit::Frame(root, "Frame", TileSize, {0, 0}, look);
    _rays = Kit::Icon(root, "Rays", {172, 172}, {0, 60}, Kit::RaysSprite());
    _chestImage = Kit::Icon(root, "Chest", {136, 136}, {0, 60});
    _nameText = Kit::Text(root, "Name", {164, 40}, {0, 145}, TextStyleType::NavyDarkDefault, FontSize::Size22);
}

// ---- a paid chest -----------------------------------------------------------------------

void RegularChestShopItemView::Initialize(const Services& services, TreasureChest* treasureChest, int index) {
    _services = services;
    _index = index;
    ChestShopItemView::Initialize(services.treasureChestManager, services.presentsEventManager, treasureChest);
    // The sale percentage, the normal price and the key price are written once, here. The price
    // that can change with a sale is written in UpdateVisuals, and a changed bundle makes the tab
    // build new tiles, which brings these texts up to date as well.
    if (KorvText* t = _saleBadgeText.Get()) t->SetLocalizedString(Localization::Percentage(PercentageAmount()));
    const ChestShopProductBundle* bundle = treasureChest ? treasureChest->ShopProductBundle().get() : nullptr;
    const Korv5StoreProduct* normal = bundle ? bundle->NormalStoreProduct() : nullptr;
    if (KorvText* t = _oldPriceText.Get())
        t->SetLocalizedString(Localization::Literal(normal ? normal->FormattedPrice() : std::string()));
    if (!treasureChest) return;
    const bool diamondKeys = services.gameState && services.gameState->DiamondKeysEnabled();
    // The cost depends on whether diamond keys are enabled. OnKeysClicked makes the same choice
    // again when tapped, so the confirmation shows the price that holds at that moment.
    const Currency& price = treasureChest->Properties().GetCost(diamondKeys);
    if (UI::Image* icon = _keyPriceIcon.Get())
        icon->SetSprite(EconomyPopupParts::CurrencySprite(price.Name.value_or(""), 1));
    if (KorvText* t = _keyPriceText.Get()) t->SetLocalizedString(Localization::Integer(price.Value));
    _iconInFinished.Reset();
    _iconOutFinished.Reset();
    // The two tweeners call each other in turn: _iconIn holds the picture and shrinks it to
    // nothing, then the handler swaps pictures and starts _iconOut, which grows the new one and
    // hands back to _iconIn. The loop starts only for the platinum tile, in SetVisible.
    if (Tweening::Tweener* in = _iconIn.Get())
        _iconInFinished = in->FinishedPlaying.Subscribe([this](Tweening::Tweener*) {
            // Both flags are flipped rather than set. That works because Build leaves the chest
            // shown and the landmark hidden, so exactly one of them is visible at a time. The swap
            // falls where the scale is zero and can't be seen.
            SetActive(_chestImage.Get(), !ChestPartShown(_chestImage.Get()));
            SetActive(_buildingImage.Get(), !ChestPartShown(_buildingImage.Get()));
            if (Tweening::Tweener* out = _iconOut.Get()) out->PlayFromStart();
        });
    if (Tweening::Tweener* out = _iconOut.Get())
        _iconOutFinished = out->FinishedPlaying.Subscribe([this](Tweening::Tweener*) {
            if (Tweening::Tweener* in = _iconIn.Get()) in->PlayFromStart();
        });
}

bool RegularChestShopItemView::IsPlatinum() const {
    return _treasureChest && _treasureChest->Properties().TreasureChestType() == TreasureChestType::Platinum;
}

void RegularChestShopItemView::OnDestroy() {
    // Both handlers capture this tile, so they are released here before the base drops its own
    // subscription.
    _iconInFinished.Reset();
    _iconOutFinished.Reset();
    ChestShopItemView::OnDestroy();
}

bool RegularChestShopItemView::OnSale() const {
    // No chest or no bundle counts as not on sale.
    const ChestShopProductBundle* bundle = _treasureChest ? _treasureChest->ShopProductBundle().get() : nullptr;
    return bundle && bundle->IsOnSale();
}

void RegularChestShopItemView::SetVisible(bool visible, bool wasVisible, bool inSequence) {
    const ChestShopProductBundle* bundle = _treasureChest ? _treasureChest->ShopProductBundle().get() : nullptr;
    // Read only when the tile is being shown and kept until the next time. OnKeysClicked passes
    // this remembered value on with the purchase.
    if (visible) _hasBonusLandmarkChance = bundle && bundle->IsKeyToSuccessActive();
    ChestShopItemView::SetVisible(visible, wasVisible, inSequence);
    if (IsPlatinum()) {
        Tweening::Tweener* in = _iconIn.Get();
        Tweening::Tweener* out = _iconOut.Get();
        if (visible) {
            // Show can reach a tile that is already visible, so the loop starts only when neither
            // half is running; otherwise a repeated Show would throw the pictures back to the
            // beginning of their hold.
            if (in && !in->IsPlaying() && !(out && out->IsPlaying())) in->PlayFromStart();
        } else {
            if (in) in->StopIfPlaying();
            if (out) out->StopIfPlaying();
        }
    }
    // Counts a view only on the change from hidden to visible. It must stay after the base
    // SetVisible, because the UpdateVisuals run in there is what fills _currentProduct.
    if (visible && !wasVisible && _services.gameStats && _currentProduct)
        _services.gameStats->IAPViewed(_currentProduct->Identifier());
}

void RegularChestShopItemView::UpdateVisuals() {
    ChestShopItemView::UpdateVisuals();
    if (!_treasureChest) return;
    const bool sale = OnSale();
    SetActive(_saleBadge.Get(), sale);
    SetActive(_oldPriceRoot.Get(), sale);
    SetActive(_oldKeyPriceRoot.Get(), false);
    // The key button is disabled when the player can't afford the chest, while the buttons for the
    // contents and the store purchase don't depend on the key balance.
    if (KorvButton* keys = _keyButton.Get()) keys->SetInteractable(_treasureChest->CanAfford());
    const ChestShopProductBundle* bundle = _treasureChest->ShopProductBundle().get();
    // With no bundle or no active product the price text becomes empty and the store button is
    // disabled, so the player can't tap a purchase that has no product.
    _currentProduct = bundle ? bundle->ActiveProduct() : nullptr;
    if (KorvText* t = _priceText.Get())
        t->SetLocalizedString(Localization::Literal(_currentProduct ? _currentProduct->FormattedPrice() : std::string()));
    if (KorvButton* iap = _iapButton.Get()) iap->SetInteractable(_currentProduct != nullptr);
    // A sale takes precedence over the extra label: while one runs, no text is asked for and the
    // label is hidden. The same happens when the properties have no text for this index.
    Translation::ILocalizedStringPtr extra =
        !sale && _services.itemProperties ? _services.itemProperties->GetExtraLabelText("Chest", _index) : nullptr;
    SetActive(_extraLabel.Get(), extra != nullptr);
    if (KorvText* t = _extraText.Get(); t && extra) t->SetLocalizedString(extra);
}

void RegularChestShopItemView::OnItemClicked() {
    if (!_treasureChest) return;
    // With the instant-buy switch off, or no flags at all, a tap on the tile opens the contents.
    // With it on, a player who has enough keys gets the key confirmation and one who hasn't goes
    // to the store purchase.
    if (!_services.featureFlags || !_services.featureFlags->InstantlyBuyTreasureChestEnabled()) OnContentsClicked();
    else if (_treasureChest->CanAfford()) OnKeysClicked();
    else OnIAPClicked();
}

// Keys are spent only after the player confirms the price.
void RegularChestShopItemView::OnKeysClicked() {
    if (!_treasureChest || !_treasureChestManager || !_services.popupManager) return;
    Click();
    const bool diamondKeys = _services.gameState && _services.gameState->DiamondKeysEnabled();
    const Currency& price = _treasureChest->Properties().GetCost(diamondKeys);
    // The green button's callback runs later, when this tile may already have been replaced by
    // UpdateIAPItems. It therefore captures the chest, the manager and the bonus flag by value and
    // not the tile itself.
    TreasureChest* chest = _treasureChest;
    TreasureChestManager* manager = _treasureChestManager;
    const bool bonusLandmarkChance = _hasBonusLandmarkChance;
    auto request = GenericPopupRequest::Create("buy_chest_confirm");
    request
        ->SetTexts(chest->Name(), Localization::Format(Localization::Key("buy_chest_confirm"), {chest->Name()}))
        .SetGreenButton(Localization::Integer(price.Value), nullptr,
                        [manager, chest, bonusLandmarkChance] { manager->BuyChestWithKeys(*chest, bonusLandmarkChance); },
                        EconomyPopupParts::CurrencySprite(price.Name.value_or(""), 1))
        .SetRedCancelButton()
        .SetDismissable(true);
    // The picture is optional: without a sprite collection the confirmation still opens, just with
    // no icon set.
    if (UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance())
        request->SetIcon(sprites->GetChestSprite(chest->Properties().TreasureChestType()), nullptr, true, true);
    _services.popupManager->RequestInSequence(_activePopupSequence, request);
}

// The chest itself is granted by the chest manager, which consumes the product.
void RegularChestShopItemView::OnIAPClicked() {
    const ChestShopProductBundle* bundle = _treasureChest ? _treasureChest->ShopProductBundle().get() : nullptr;
    if (!bundle || !_services.purchaseHandler) return;
    // The cast selects the base class's ActiveProduct, which returns a shared pointer. The
    // callback below keeps a copy of it, so the product stays alive until the purchase is over,
    // even if the bundle changes meanwhile.
    std::shared_ptr<Korv5StoreProduct> product = static_cast<const ShopProductBundleBase*>(bundle)->ActiveProduct();
    if (!product) return;
    Click();
    GameTuneManager* decisions = _services.offerDecisions;
    // The callback only reports the product to the two offer decisions, and does nothing when
    // there is no decision manager. It holds no pointer to the tile, which may be gone by the time
    // the store answers.
    _services.purchaseHandler->InitiatePurchase(
        product,
        [decisions, product] {
            if (!decisions) return;
            decisions->TemporaryGoldSubscriptionQuestion().TryReward(*product);
            decisions->TreasureChestContentPopupQuestion().TryReward(*product);
        },
        nullptr);
}

void RegularChestShopItemView::OnContentsClicked() {
    // The feature flags are required here because the request takes them by reference.
    if (!_treasureChest || !_services.popupManager || !_services.featureFlags) return;
    Click();
    _services.popupManager->RequestInSequence(
        _activePopupSequence,
        TreasureChestContentsPopupRequest::CreatePopupRequest(_treasureChest, *_services.featureFlags,
                                                              _services.offerDecisions));
}

void RegularChestShopItemView::Build(RegularChestShopItemView* item, GameObject* root, FrameGradientType look) {
    item->BuildBase(root, look);
    // Looked up straight after BuildBase, while the tile's background is the only frame under the
    // root. The price strike and the extra label add frames further down, and the looks restyle
    // _frame on a sale.
    item->_frame = root->GetComponentInChildren<FrameGradient>(true);
    // A smaller chest than the free one's leaves room for the normal price
    // above it. It shares its place with the landmark it may take turns with.
    GameObject* icon = Kit::Node("Icon", root, {112, 112}, {0, 52});
    if (UI::Image* chest = item->_chestImage.Get()) {
        // Moving the chest under the icon node changes what its position is relative to, so the
        // size and offset from BuildBase are replaced: 136 wide at {0, 60} becomes 112 at the
        // centre of the node.
        chest->GetGameObject()->SetParent(icon);
        UI::RectTransform::Of(chest->GetGameObject())->SetSizeDelta({112, 112});
        UI::RectTransform::Of(chest->GetGameObject())->SetAnchoredPosition({0, 0});
    }
    UI::Image* building = Kit::Icon(icon, "Building", {112, 112}, {0, 0}, Kit::PackagedArt(ChestAlternatingLandmarkArt));
    building->SetPreserveAspect(true);
    // The landmark starts hidden and the chest shown. The swap in Initialize flips both, so they
    // have to begin as opposites.
    building->GetGameObject()->SetActive(false);
    item->_buildingImage = building;
    // One tweener does both the wait and the shrinking. It lasts 2.5 + 0.3 = 2.8 seconds, and its
    // curve stays at 0 until 2.5 / 2.8, about 0.89 of the way, then rises to 1. With the 0.3
    // seconds of _iconOut a picture has the place for 3.1 seconds. The tweeners scale the parent
    // node, so they work for whichever picture is active.
    item->_iconIn = Tweening::ScaleTweener(icon, Vector3::One(), Vector3{0, 0, 1}, ChestIconHoldSeconds + ChestIconTurnSeconds,
                                           AnimationCurve({{0, 0}, {ChestIconHoldSeconds / (ChestIconHoldSeconds + ChestIconTurnSeconds), 0},
                                                           {1, 1}}));
    item->_iconOut = Tweening::ScaleTweener(icon, Vector3{0, 0, 1}, Vector3::One(), ChestIconTurnSeconds);
    // The whole tile buys or shows the contents, as the feature switch says.
    auto* frameImage = root->AddComponent<UI::Image>();
    // Fully transparent: the image draws nothing and is there to give the tile-wide button a
    // target graphic.
    frameImage->SetColor(Color(1, 1, 1, 0));
    auto* frame = root->AddComponent<KorvButton>();
    frame->SetTargetGraphic(frameImage);
    frame->OnClick.Add([item] { item->OnItemClicked(); }, item);

    // This button opens the contents whatever the instant-buy switch says, so they stay within
    // reach when a tap on the tile itself buys.
    KorvButton* contents = Kit::Button(root, "ContentsButton", {150, 52}, {0, -46}, ButtonStyleType::RectangleBlue,
                                       Localization::Key("chest_contents"), FontSize::Size22);
    contents->OnClick.Add([item] { item->OnContentsClicked(); }, item);
    item->_contentsButton = contents;
    KorvButton* keys = Kit::Button(root, "KeyButton", {150, 44}, {0, -96}, ButtonStyleType::ShopGreen, nullptr);
    keys->OnClick.Add([item] { item->OnKeysClicked(); }, item);
    item->_keyButton = keys;
    // The icon and price are children of the key button and so move and hide with it. Initialize
    // fills them in.
    item->_keyPriceIcon = Kit::Icon(keys->GetGameObject(), "Icon", {38, 38}, {-40, 1});
    item->_keyPriceText = Kit::Text(keys->GetGameObject(), "Price", {90, 40}, {25, 1}, TextStyleType::WhiteHeaderSh,
                                    26);
    GameObject* oldKeys = Kit::Node("OldKeyPrice", keys->GetGameObject(), {150, 24}, {0, 30});
    oldKeys->SetActive(false);
    item->_oldKeyPriceRoot = oldKeys;

    // The buttons stand inside the tile's frame, the price's foot too.
    KorvButton* iap = Kit::Button(root, "IAPButton", {150, 40}, {0, -142}, ButtonStyleType::ShopPurple, nullptr);
    iap->OnClick.Add([item] { item->OnIAPClicked(); }, item);
    item->_iapButton = iap;
    item->_priceText = Kit::Text(iap->GetGameObject(), "Price", {140, 36}, {0, 1}, TextStyleType::WhiteHeaderSh,
                                 24);

    // The normal price, crossed out while the sale's price shows.
    GameObject* oldPrice = Kit::Node("OldPrice", root, {150, 26}, {0, 114});
    item->_oldPriceText =
        Kit::Text(oldPrice, "Text", {150, 26}, {0, 0}, TextStyleType::GrayDarkDefault, 20);
    // The line is a child of the old price's node, so switching that one node shows or hides text
    // and strike together.
    Kit::Frame(oldPrice, "Strike", {80, 3}, {0, 0}, FrameGradientType::UltraRareOuter, 1);
    oldPrice->SetActive(false);
    item->_oldPriceRoot = oldPrice;

    GameObject* badge =
        Kit::Icon(root, "SaleBadge", {64, 64}, {56, 84}, Kit::PackagedArt("HUD/Badge"))->GetGameObject();
    item->_saleBadgeText =
        Kit::Text(badge, "Percentage", {48, 24}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size18);
    // Hidden until UpdateVisuals finds a sale, as are the old price above and, with its own
    // condition, the extra label below.
    badge->SetActive(false);
    item->_saleBadge = badge;

    GameObject* extra = Kit::Frame(root, "ExtraLabel", {150, 28}, {0, 6}, FrameGradientType::UltraRareOuter, 8)
                            ->GetGameObject();
    item->_extraText = Kit::Text(extra, "Text", {144, 28}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size18);
    extra->SetActive(false);
    item->_extraLabel = extra;
}

void RegularChestShopItemViewA::UpdateVisuals() {
    RegularChestShopItemView::UpdateVisuals();
    const bool sale = OnSale();
    if (Tweening::Tweener* rays = _raysTweener.Get()) {
        // The rays are stopped on every refresh and started again only during a sale. That way a
        // sale that has ended doesn't leave them turning.
        rays->StopAndReset(false);
        if (sale) rays->Play();
    }
    // Platinum alone gets the sparkles. They don't depend on a sale.
    SetActive(_particles.Get(), IsPlatinum());
    if (FrameGradient* frame = _frame.Get())
        frame->ApplyStyle(sale ? FrameGradientType::PersonalSaleInner : FrameGradientType::ChestInner);
}

RegularChestShopItemViewA* RegularChestShopItemViewA::Create(GameObject* parent, Vector2 position) {
    GameObject* root = Kit::Node("PaidChestItem", parent, TileSize, position);
    auto* item = root->AddComponent<RegularChestShopItemViewA>();
    Build(item, root, FrameGradientType::ChestInner);
    if (UI::Image* raysImage = item->_rays.Get()) {
        GameObject* rays = raysImage->GetGameObject();
        auto* turn = rays->AddComponent<Tweening::TransformRotationZTweenerTrack>();
        // A full turn ends in the same pose it started from, so the loop has no visible jump. The
        // linear curve keeps the speed even; an easing curve would slow the rays down once per
        // turn.
        turn->Setup(rays, 0.0f, -360.0f, 0.0f, ChestRaysTurnSeconds);
        turn->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
        auto* turning = rays->AddComponent<Tweening::Tweener>();
        turning->SetTracks({turn});
        turning->SetLoop(true);
        item->_raysTweener = turning;
    }
    // Sparkles twinkling around the chest's picture: a few of them, each
    // swelling and fading on a beat of its own. Fixed places rather than a
    // particle system, so the tile takes nothing from the game's random numbers.
    GameObject* sparkles = Kit::Node("Particles", root, {112, 112}, {0, 52});
    SpritePtr sparkle = Kit::PackagedArt("Particles/Sparkle");
    const struct {
        Vector2 at;
        float size, seconds;
    } twinkles[] = {{{-44, 38}, 22, 1.3f}, {{46, 24}, 18, 1.1f}, {{38, -40}, 24, 1.6f}, {{-40, -30}, 16, 1.4f},
                    {{4, 56}, 14, 1.2f}};
    for (const auto& t : twinkles) {
        UI::Image* image = Kit::Icon(sparkles, "Sparkle", {t.size, t.size}, t.at, sparkle);
        // The sparkles lie over the tile, so they must not take taps meant for the button
        // underneath.
        image->SetRaycastTarget(false);
        // Starts at zero size, which is also where the curve begins, so a sparkle doesn't flash at
        // full size before its first beat.
        image->GetGameObject()->SetLocalScale({0, 0, 1});
        // The curve goes 0, 1, 0, so the loop closes at zero size. The first sparkle, at 1.3
        // seconds, is largest after 0.65; as the five durations differ, the sparkles drift out of
        // step with one another.
        Tweening::Tweener* twinkle =
            Tweening::ScaleTweener(image->GetGameObject(), Vector3{0, 0, 1}, Vector3::One(), t.seconds,
                                   AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
        twinkle->SetLoop(true);
        twinkle->SetPlayOnStart(true);
    }
    // Inactive until UpdateVisuals has checked the chest type, which isn't known before
    // Initialize.
    sparkles->SetActive(false);
    item->_particles = sparkles;
    return item;
}

void RegularChestShopItemViewB::UpdateVisuals() {
    RegularChestShopItemView::UpdateVisuals();
    const bool sale = OnSale();
    // Look B marks a sale by colour alone, on the frame and the name. Both branches set a style,
    // so the normal look comes back when the sale ends.
    if (FrameGradient* frame = _frame.Get())
        frame->ApplyStyle(sale ? FrameGradientType::UltraRareOuter : FrameGradientType::NormalOuter);
    if (KorvText* name = _nameText.Get())
        name->ApplyStyle(sale ? TextStyleType::DarkPurpleDefault : TextStyleType::GrayDarkDefault);
}

RegularChestShopItemViewB* RegularChestShopItemViewB::Create(GameObject* parent, Vector2 position) {
    GameObject* root = Kit::Node("PaidChestItem", parent, TileSize, position);
    auto* item = root->AddComponent<RegularChestShopItemViewB>();
    Build(item, root, FrameGradientType::NormalOuter);
    return item;
}

// ---- the wooden chest -------------------------------------------------------------------

void WoodenChestShopItemView::Initialize(TreasureChestManager* treasureChestManager, PopupManager* popupManager,
                                         BaseVideoAdsManager* videoAds3Manager,
                                         PresentsEventManager* presentsEventManager) {
    _popupManager = popupManager;
    // With no manager the base gets a null chest and the tile keeps its plain look.
    ChestShopItemView::Initialize(treasureChestManager, presentsEventManager,
                                  treasureChestManager ? treasureChestManager->GetTreasureChest(TreasureChestType::Wooden)
                                                       : nullptr);
    // The video button gets OnClicked as its callback, which is where the chest is opened on the
    // video path.
    if (WatchVideoButton* video = _watchVideoButton.Get())
        video->Initialize(videoAds3Manager, popupManager, [this] { OnClicked(); }, VideoSource::OpenWoodenChest);
    const bool video = treasureChestManager && treasureChestManager->ShouldWatchVideoToOpenWoodenChest();
    // Picks one of the two open buttons and hides the other. UpdateVisuals from then on switches
    // only _activeOpenButton, so the one not picked stays hidden.
    _activeOpenButton = video ? _openWithVideo.Get() : _openInstantly.Get();
    SetActive(video ? _openInstantly.Get() : _openWithVideo.Get(), false);
    SetActive(_activeOpenButton.Get(), true);
}

void WoodenChestShopItemView::OnItemClicked() {
    if (!_treasureChestManager) return;
    Click();
    // The tile and both open buttons end up here. When a video is due, the tap goes to the video
    // button and the chest isn't opened yet; otherwise it opens directly.
    if (_treasureChestManager->ShouldWatchVideoToOpenWoodenChest()) {
        if (WatchVideoButton* video = _watchVideoButton.Get()) video->OnClicked();
        return;
    }
    _treasureChestManager->OpenWoodenChest(_activePopupSequence);
}

void WoodenChestShopItemView::OnClicked() {
    // Asks again whether the chest can be opened, since this runs as the video button's callback
    // and not at the moment of the tap.
    if (_treasureChestManager && _treasureChestManager->CanOpenChest(TreasureChestType::Wooden))
        _treasureChestManager->OpenWoodenChest(_activePopupSequence);
}

void WoodenChestShopItemView::SetVisible(bool visible, bool wasVisible, bool inSequence) {
    ChestShopItemView::SetVisible(visible, wasVisible, inSequence);
    // The video button draws nothing itself but is switched along with the tile, after the base
    // has refreshed it.
    SetActive(_watchVideoButton.Get(), visible);
}

void WoodenChestShopItemView::UpdateVisuals() {
    ChestShopItemView::UpdateVisuals();
    if (!_treasureChestManager) return;
    // Two separate answers steer the tile: canOpen decides the banner and the grey picture, while
    // the expired timer decides between countdown and open button and whether the tile reacts to
    // taps.
    const bool canOpen = _treasureChestManager->CanOpenChest(TreasureChestType::Wooden);
    SetActive(_openNowBanner.Get(), canOpen);
    _greyed = !canOpen;
    SetMaterial(_chestImage.Get(), canOpen ? MaterialType::UIClip : MaterialType::UIClipGreyscale);
    const bool ready = _treasureChestManager->WoodenChestTimeExpired();
    // The countdown and the open button share the foot of the tile, so they are switched by
    // opposite conditions and don't overlap.
    SetActive(_timerGroup.Get(), !ready);
    SetActive(_activeOpenButton.Get(), ready);
    if (KorvButton* frame = _frameButton.Get()) frame->SetInteractable(ready);
    // While the chest is waiting, each refresh hands the timer the current refresh time, so a
    // changed time is picked up. Once the wait is over the countdown is stopped.
    if (DateTimeTimerView* timer = _timer.Get()) {
        if (ready) timer->StopTimer();
        else timer->StartTimer(_treasureChestManager->WoodenChestRefreshTime(), true);
    }
}

WoodenChestShopItemView* WoodenChestShopItemView::Create(GameObject* parent, Vector2 position) {
    GameObject* root = Kit::Node("WoodenChestItem", parent, TileSize, position);
    auto* item = root->AddComponent<WoodenChestShopItemView>();
    item->BuildBase(root, FrameGradientType::ChestInner);
    // The whole tile opens the chest.
    auto* frameImage = root->AddComponent<UI::Image>();
    frameImage->SetColor(Color(1, 1, 1, 0));
    auto* frame = root->AddComponent<KorvButton>();
    frame->SetTargetGraphic(frameImage);
    // The invisible tile button and the two visible buttons share one handler, so the choice
    // between video and direct opening is made in a single place.
    frame->OnClick.Add([item] { item->OnItemClicked(); }, item);
    item->_frameButton = frame;

    GameObject* banner = Kit::Frame(root, "OpenNowBanner", {164, 44}, {0, -30}, FrameGradientType::UltraRareOuter, 10)
                             ->GetGameObject();
    Kit::Text(banner, "Text", {156, 40}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("chest_open_now"));
    item->_openNowBanner = banner;

    // As wide as the buttons, inside the frame: a long countdown
    // ("7Std. 59Min.") shrinks to it.
    GameObject* timerGroup = Kit::Node("TimerGroup", root, {150, 80}, {0, -110});
    Kit::Text(timerGroup, "Label", {150, 34}, {0, 18}, TextStyleType::NavyDarkDefault, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("chest_free_in"));
    KorvText* time = Kit::Text(timerGroup, "Time", {150, 40}, {0, -18}, TextStyleType::BlueDarkDefault, FontSize::Size30);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    item->_timer = timer;
    item->_timerGroup = timerGroup;

    KorvButton* instantly = Kit::Button(root, "OpenInstantlyButton", {150, 70}, {0, -125}, ButtonStyleType::ShopGreen,
                                        Localization::Key("free_chest"), FontSize::Size22);
    instantly->OnClick.Add([item] { item->OnItemClicked(); }, item);
    item->_openInstantly = instantly;
    KorvButton* withVideo = Kit::Button(root, "OpenWithVideoButton", {150, 70}, {0, -125}, ButtonStyleType::ShopPurple,
                                        Localization::Key("watch_video"), FontSize::Size22);
    item->_openWithVideo = withVideo;
    // The video's gate; the open-with-video button and the tile both go through it.
    item->_watchVideoButton = Kit::Node("WatchVideoButton", root, {0, 0})->AddComponent<WatchVideoButton>();
    withVideo->OnClick.Add([item] { item->OnItemClicked(); }, item);
    return item;
}

// ---- the tab ----------------------------------------------------------------------------

namespace {
// The items stand from right to left in list order, so the free chest keeps
// the left end and the platinum chest the right one (played scripts tap them).
constexpr float ChestItemSpacingA = 180;
// With tiles 172 wide, look A leaves a gap of 8 between them and look B one of 12. Four tiles then
// span 3 * 180 + 172 = 712 or 3 * 184 + 172 = 724.
constexpr float ChestItemSpacingB = 184;
constexpr float ChestItemsY = 30;
}  // namespace

void ChestsShopContent::Initialize(PopupViewModel* popupViewModel) {
    if (!popupViewModel) return;
    _popupViewModel = popupViewModel;
    auto* manager = popupViewModel->Get<TreasureChestManager>();
    auto* properties = popupViewModel->Get<Properties>();
    _services.gameState = popupViewModel->Get<GameState>();
    _services.gameStats = popupViewModel->Get<GameStats>();
    _services.popupManager = popupViewModel->Get<PopupManager>();
    _services.treasureChestManager = manager;
    _services.purchaseHandler = popupViewModel->Get<PurchaseHandler>();
    // Without properties the flags stay null, and the code then falls back to look A with instant
    // buying off.
    _services.featureFlags = properties ? properties->Fixed<Slots::FeatureFlagProperties>().get() : nullptr;
    _services.presentsEventManager = popupViewModel->Get<PresentsEventManager>();
    _services.itemProperties = properties ? properties->Fixed<Slots::CurrencyIapShopItemProperties>().get() : nullptr;
    _services.offerDecisions = popupViewModel->Get<GameTuneManager>();
    // Runs after the services are filled in, because the new tiles receive a copy or pointers from
    // _services.
    UpdateIAPItems();
    // Dropping the old subscriptions first keeps a second Initialize from rebuilding the tiles
    // twice for one change.
    _bundleChanged.clear();
    if (manager)
        for (TreasureChestType type : TreasureChestManager::PaidChestTypes)
            if (TreasureChest* chest = manager->GetTreasureChest(type))
                _bundleChanged.push_back(chest->ShopProductBundleChangedEvent.Subscribe([this] { UpdateIAPItems(); }));
    if (auto* freeKeys = _freeKeys.Get()) {
        KorvButton* button = freeKeys->GetGameObject()->GetComponent<KorvButton>();
        freeKeys->Initialize(popupViewModel->Get<FreeKeysRewarder>(), button);
    }
    // The badge gets its manager here only if it exists already, so AttachTabBadge has to be
    // called before Initialize.
    if (auto* badge = _tabBadge.Get()) badge->Initialize(manager);
}

void ChestsShopContent::UpdateIAPItems() {
    for (auto& ref : _items)
        if (ChestShopItemView* item = ref.Get()) {
            // Deactivating first takes the old tile off the screen at once, whenever the object
            // itself is destroyed.
            item->GetGameObject()->SetActive(false);
            GameObject::Destroy(item->GetGameObject());
        }
    _items.clear();
    GameObject* parent = _itemsParent.Get();
    TreasureChestManager* manager = _services.treasureChestManager;
    // The old tiles are already gone at this point, so without a parent or a manager the tab stays
    // empty.
    if (!parent || !manager) return;
    const bool lookB = _services.featureFlags && _services.featureFlags->UseAlternativeShopPopup2Items();
    // Walks the paid types backwards because the first tile in the list is placed furthest right.
    for (auto it = std::rbegin(TreasureChestManager::PaidChestTypes); it != std::rend(TreasureChestManager::PaidChestTypes);
         ++it) {
        TreasureChest* chest = manager->GetTreasureChest(*it);
        if (!chest) continue;
        const auto& bundle = chest->ShopProductBundle();
        // A chest with no valid bundle gets no tile at all, so it can't be bought with keys from
        // this tab either.
        if (!bundle || !bundle->IsValid()) {
            Log::Warning("Cannot find chest IAP with game product name '" + chest->Properties().IAPGameProductName() +
                         "'.");
            continue;
        }
        // The two looks are sibling classes with no common pointer type for the conditional, so
        // one branch is cast to the base and the other converts to it.
        RegularChestShopItemView* item = lookB ? static_cast<RegularChestShopItemView*>(
                                                     RegularChestShopItemViewB::Create(parent, {0, 0}))
                                               : RegularChestShopItemViewA::Create(parent, {0, 0});
        // The index counts the tiles made so far, not the chest types. If the first chest is
        // skipped, the second gets index 0 and with it the extra label meant for that place.
        item->Initialize(_services, chest, static_cast<int>(_items.size()));
        _items.emplace_back(item);
    }
    WoodenChestShopItemView* wooden = WoodenChestShopItemView::Create(parent, {0, 0});
    wooden->Initialize(manager, _services.popupManager,
                       _popupViewModel ? _popupViewModel->Get<VideoAds3Manager>() : nullptr,
                       _services.presentsEventManager);
    // Added last, which puts the free chest at the left end.
    _items.emplace_back(wooden);
    const float step = lookB ? ChestItemSpacingB : ChestItemSpacingA;
    const int count = static_cast<int>(_items.size());
    // Centres the row whatever its length. With four tiles in look A, i = 0 gives 1.5 * 180 = 270
    // and the rest follow at 90, -90 and -270; with one chest skipped, the three stand at 180, 0
    // and -180.
    for (int i = 0; i < count; ++i)
        if (ChestShopItemView* item = _items[i].Get())
            UI::RectTransform::Of(item->GetGameObject())
                ->SetAnchoredPosition({((count - 1) / 2.0f - static_cast<float>(i)) * step, ChestItemsY});
    // New tiles have no popup sequence and no refreshed visuals yet. If the tab is open, Show
    // supplies both; if not, the next Show will.
    if (_visible) Show(_sequence);
}

void ChestsShopContent::AttachTabBadge(GameObject* tabButton, Vector2 buttonSize) {
    auto* badge = tabButton->AddComponent<ShopChestCountBadge>();
    badge->SetBadge(ShopCountBadge::AddBadge(tabButton, buttonSize));
    _tabBadge = badge;
}

ChestShopItemView* ChestsShopContent::GetChestItem(TreasureChestType type) const {
    for (const auto& ref : _items)
        if (ChestShopItemView* item = ref.Get(); item && item->Chest() &&
                                                 item->Chest()->Properties().TreasureChestType() == type)
            return item;
    return nullptr;
}

RegularChestShopItemView* ChestsShopContent::PaidItem(TreasureChestType type) const {
    // Asking for the wooden type gives null, since its tile is of another class.
    return dynamic_cast<RegularChestShopItemView*>(GetChestItem(type));
}

WoodenChestShopItemView* ChestsShopContent::WoodenItem() const {
    return dynamic_cast<WoodenChestShopItemView*>(GetChestItem(TreasureChestType::Wooden));
}

void ChestsShopContent::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    // Kept before the flag is set, because the tiles need to know whether this is a real opening
    // or a repeated Show.
    const bool wasVisible = _visible;
    _visible = true;
    _sequence = activePopupSequence;
    GetGameObject()->SetActive(true);
    for (auto& ref : _items)
        if (ChestShopItemView* item = ref.Get()) {
            // The sequence is set before SetVisible, so a tile already has it when it becomes
            // visible and can be tapped.
            item->SetActivePopupSequence(activePopupSequence);
            item->SetVisible(true, wasVisible && item->GetGameObject()->ActiveSelf(), activePopupSequence != nullptr);
        }
    // Must come before the free-keys button is shown: it sets _hasSale, which decides whether the
    // button stands at the foot or at the top.
    ShowSaleBanner(true);
    if (auto* freeKeys = _freeKeys.Get())
        freeKeys->Show(activePopupSequence, _hasSale ? _keysTopAnchor.Get() : _keysAnchor.Get());
}

void ChestsShopContent::ShowSaleBanner(bool visible) {
    // Starts from no sale on each call, so hiding the tab, look A or a null manager all end with
    // the banner off and the timer stopped.
    _hasSale = false;
    LiveOpsEvent* sale = nullptr;
    if (visible && _services.featureFlags && _services.featureFlags->UseAlternativeShopPopup2Items() &&
        _services.treasureChestManager)
        _hasSale = _services.treasureChestManager->TryGetActiveChestSale(sale) && sale;
    SetActive(_saleBanner.Get(), _hasSale);
    if (DateTimeTimerView* timer = _saleTimer.Get()) {
        // Reading sale is allowed here because _hasSale is true only when the pointer was filled
        // in.
        if (_hasSale) timer->StartTimer(sale->EndDateTime(), true);
        else timer->StopTimer();
    }
}

void ChestsShopContent::Hide() {
    _visible = false;
    if (auto* freeKeys = _freeKeys.Get()) freeKeys->Hide();
    // Passes wasVisible as true, and the tiles stop their animations on the way. The root is
    // switched off only after they have been told.
    for (auto& ref : _items)
        if (ChestShopItemView* item = ref.Get()) item->SetVisible(false, true, false);
    ShowSaleBanner(false);
    GetGameObject()->SetActive(false);
}

void ChestsShopContent::OnDestroy() {
    // These handlers capture the tab, so they are released before the component is destroyed.
    _bundleChanged.clear();
    Component::OnDestroy();
}

ChestsShopContent* ChestsShopContent::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("ChestsContent", parent, size, position);
    auto* content = root->AddComponent<ChestsShopContent>();
    const float top = size.y / 2;
    content->_itemsParent = Kit::Node("Items", root, size, {0, 0});
    // The free-keys button at the foot, or over the items while look B's
    // sale banner takes the room; the keys themselves show in the shop's
    // strip under the window.
    GameObject* keys = Kit::Node("Keys", root, {size.x, 56}, {0, -top + 28});
    // The two anchors mark the places the free-keys button can take. This one sits in the strip at
    // the foot, where the sale banner also goes: for a height of 400, top is 200 and both are
    // centred at -172.
    GameObject* anchor = Kit::Node("FreeKeysAnchor", keys, {220, 56}, {0, 0});
    content->_keysAnchor = anchor;
    content->_keysTopAnchor = Kit::Node("FreeKeysTopAnchor", root, {220, 56}, {size.x / 2 - 120, top - 10});
    KorvButton* freeKeys = Kit::Button(anchor, "FreeKeysButton", {220, 52}, {0, 0}, ButtonStyleType::ShopPurple,
                                       Localization::Key("free_keys"), FontSize::Size22);
    content->_freeKeys = freeKeys->GetGameObject()->AddComponent<FreeKeysVideoButtonView>();

    // Look B's chest sale: a banner with its countdown across the foot.
    GameObject* banner =
        Kit::Frame(root, "SaleBanner", {size.x - 40, 52}, {0, -top + 28}, FrameGradientType::UltraRareOuter, 12)
            ->GetGameObject();
    Kit::Text(banner, "Title", {size.x / 2, 44}, {-size.x / 6, 0}, TextStyleType::WhiteHeaderSh, 26,
              UI::TextAnchor::MiddleCenter, Localization::Key("sale"));
    KorvText* time = Kit::Text(banner, "Time", {size.x / 3, 44}, {size.x / 4, 0}, TextStyleType::WhiteHeaderSh,
                               26);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    content->_saleTimer = timer;
    banner->SetActive(false);
    content->_saleBanner = banner;
    // The finished tab starts hidden; Show is what switches it on.
    root->SetActive(false);
    return content;
}

}  // namespace Korv
