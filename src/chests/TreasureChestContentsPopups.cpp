/*
 * Builds and runs the popups that show what a treasure chest holds and offer it for keys or real
 * money, in four variants drawn by three popup classes. A popup's Create makes the whole widget
 * tree with its optional parts hidden, Initialize then takes the services from the view model, and
 * Open reads the request, looks up the chest's shop bundle and fills buttons, banners and
 * contents. The chest, product, sale flag and landmark flag found at Open are kept as fields,
 * which the banners and the buy buttons read later, so they must be set before either runs. Closed
 * hides or destroys the contents and drops the chest, which leaves the popup ready for another
 * Open.
 */
#include "chests/TreasureChestContentsPopups.h"

#include "core/services/Timing.h"

#include <algorithm>

#include "analytics/GameTuneManager.h"
#include "buildings/BuildingImage.h"
#include "chests/TreasureChest.h"
#include "chests/ChestViewParts.h"
#include "chests/TreasureChestContent2Properties.h"
#include "chests/TreasureChestContent3Properties.h"
#include "chests/TreasureChestContentsPopupRequest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "content/assets/CurrencySpriteSize.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "economy/types/CurrencyType.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "island/BuildingProperties.h"
#include "liveops/LiveOpsEvent.h"
#include "shop/ChestShopProductBundle.h"
#include "shop/PurchaseHandler.h"
#include "shop/types/IAPStore.h"
#include "shop/types/Korv5StoreProduct.h"
#include "shop/types/VIPGameManager.h"
#include "ui/BannerGradient.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/VIPAnimation.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::ILocalizedStringPtr;
using Translation::Localization;

namespace {

using ChestViewParts::Click;
using ChestViewParts::SetActive;

// Gives null while the sprite collection has no instance. The platinum element asks for its chest
// once, while it is being built, so the collection has to exist by then.
SpritePtr ChestSprite(TreasureChestType type) {
    UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance();
    return sprites ? sprites->GetChestSprite(type) : nullptr;
}

// The chance is a fraction of one, the scale on which the callers treat 1 as certain. The number
// is formatted first and then put into the translated phrase, so the translation decides where it
// stands.
ILocalizedStringPtr PercentChance(float chance) {
    return Localization::Format(Localization::Key("percent_chance"), {Localization::Percentage(chance, 0)});
}

// A sale's banner: the chest's name when asked for, and the time left;
// hidden until a sale runs. Answers its timer.
DateTimeTimerView* MakeSaleBanner(GameObject* parent, Vector2 size, Vector2 position, KorvText** text) {
    GameObject* sale =
        Kit::Frame(parent, "SaleBanner", size, position, FrameGradientType::PersonalSaleInner, 12)->GetGameObject();
    // With a title, the two texts share the width without touching. At 600 wide the title is 360
    // wide around -102, from -282 to 78, and the time is 198 wide around 192, from 93 to 291.
    if (text) *text = Kit::Text(sale, "Text", {size.x * 0.6f, size.y - 6}, {-size.x * 0.17f, 0},
                                TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // Without a title the time takes nearly the whole banner and sits in its middle: a 300 by 50
    // banner gives it 280 by 46.
    const Vector2 timeSize = text ? Vector2{size.x * 0.33f, size.y - 6} : Vector2{size.x - 20, size.y - 4};
    // The time text must stay a direct child of the banner's frame: the popups find the banner to
    // switch on and off as the parent of the returned timer's object.
    KorvText* time = Kit::Text(sale, "Time", timeSize, {text ? size.x * 0.32f : 0.0f, 0}, TextStyleType::WhiteHeaderSh,
                               FontSize::Size30);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    sale->SetActive(false);
    return timer;
}

// A banner with a title and a countdown; hidden until shown.
AnimatedBannerWithTimerAndVIPIcon* TimerBanner(GameObject* parent, const std::string& name, Vector2 size,
                                               Vector2 position, FrameGradientType look) {
    GameObject* root = Kit::Frame(parent, name, size, position, look, 12)->GetGameObject();
    auto* banner = root->AddComponent<AnimatedBannerWithTimerAndVIPIcon>();
    // The VIP icon at the left, the title beside it, the countdown at the right.
    const float icon = size.y - 10;
    // At 640 by 56 the icon is 46 wide around -292, the title about 351 wide from -261 to 90, and
    // the countdown about 205 wide from 102 to 307. The title gives up the icon's width and moves
    // right by half of it, so a change to the icon's size keeps the title's right end in place.
    banner->SetVIPAnimation(VIPAnimation::Create(root, {icon, icon}, {-size.x / 2 + size.y / 2, 0}));
    banner->SetText(Kit::Text(root, "Text", {size.x * 0.62f - icon, size.y - 6}, {-size.x * 0.17f + icon / 2, 0},
                              TextStyleType::WhiteHeaderSh, FontSize::Size30));
    KorvText* time = Kit::Text(root, "Time", {size.x * 0.32f, size.y - 6}, {size.x * 0.32f, 0},
                               TextStyleType::WhiteHeaderSh, FontSize::Size30);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    // The popups do not touch this timer themselves. They pass the end time to the banner's Show,
    // so the banner has to know its timer before it is first shown.
    banner->SetTimerView(timer);
    root->SetActive(false);
    return banner;
}

// A building picture without its shop frame, or none hidden.
BuildingImage* Picture(GameObject* parent, const std::string& name, float size, Vector2 position) {
    // ShowBuilding and SetIcon switch this extra node, which they find as the parent of the
    // image's object. A picture therefore needs a holder of its own; under a shared parent, hiding
    // one picture would hide its neighbours too.
    GameObject* holder = Kit::Node(name, parent, {size, size}, position);
    return BuildingImage::Create(holder, BuildingImage::Look{size, UISpriteAssetCollection::OutlineType::Shop1, false});
}

// Fills a picture with a building, or hides it when there is none, so a missing building leaves a
// gap and not an empty picture. It can be called again for the same picture, as both cases set the
// visibility afresh. An image without a parent is switched by itself.
void ShowBuilding(BuildingImage* image, const std::shared_ptr<const BuildingProperties>& building, float width) {
    if (!image) return;
    GameObject* holder = image->GetGameObject()->Parent();
    if (!building) {
        SetActive(holder ? holder : image->GetGameObject(), false);
        return;
    }
    // An earlier call without a building may have switched the holder off, so it comes back on
    // before the image is filled.
    SetActive(holder ? holder : image->GetGameObject(), true);
    image->Initialize(building.get(), MaterialType::UIClip, width, false, false);
}

// A panel's title in the text style that goes with its frame's preset (a
// dark rim that reads on the light top of the panel), white without one.
TextStyleType PanelTitleStyle(FrameGradientType frame) {
    return FrameGradientAssetCollection::TextStyleFor(frame, TextStyleType::WhiteHeaderSh);
}

// The look sits in a FrameGradient component on the same object as the image. A frame without that
// component keeps the look it has.
void RepaintFrame(UI::Image* frame, FrameGradientType type) {
    if (auto* gradient = frame->GetGameObject()->GetComponent<FrameGradient>()) gradient->ApplyStyle(type);
}

}  // namespace

// ---- shared elements --------------------------------------------------------------------

void TreasureChestContentsSaleBadge::Show() {
    // The figure is a constant and is not worked out from the prices of the current and the normal
    // product.
    SetActive(_root.Get(), true);
    if (KorvText* t = _text.Get()) t->SetLocalizedString(Localization::Percentage(-50));
}

void TreasureChestContentsSaleBadge::Hide() { SetActive(_root.Get(), false); }

// A badge without a root counts as not shown.
bool TreasureChestContentsSaleBadge::IsShown() const { return _root.Get() && _root.Get()->ActiveSelf(); }

TreasureChestContentsBonusLandmarkBanner* TreasureChestContentsBonusLandmarkBanner::Create(GameObject* parent,
                                                                                         Vector2 size,
                                                                                         Vector2 position) {
    GameObject* root = Kit::Frame(parent, "BonusLandmarkBanner", size, position, FrameGradientType::ChestInfoVIP, 12)
                           ->GetGameObject();
    auto* banner = root->AddComponent<TreasureChestContentsBonusLandmarkBanner>();
    // The VIP icon at the left edge, the chance text in the rest.
    const float icon = size.y - 6;
    // At 520 by 48 the icon is 42 wide around -233, which leaves 6 free at the left edge, and the
    // text is 452 wide around 24, from -202 to 250.
    Korv::VIPAnimation* vip = VIPAnimation::Create(root, {icon, icon}, {-size.x / 2 + icon / 2 + 6, 0});
    KorvText* text = Kit::Text(root, "Text", {size.x - icon - 26, size.y - 6}, {(icon + 6) / 2, 0},
                               TextStyleType::WhiteHeaderSh, FontSize::Size22);
    banner->SetParts(text, vip);
    root->SetActive(false);
    return banner;
}

// The animation is made in Create, when no service is at hand yet. The popup's Initialize passes
// the manager down to it here, ahead of the first Show.
void TreasureChestContentsBonusLandmarkBanner::Initialize(VIPGameManager* vipGameManager) {
    if (Korv::VIPAnimation* vip = _vipAnimation.Get()) vip->Initialize(vipGameManager);
}

// The object is switched on before the animation starts, and Hide goes the other way round, so the
// animation is both started and stopped while its object is active.
void TreasureChestContentsBonusLandmarkBanner::Show(ILocalizedStringPtr text) {
    GetGameObject()->SetActive(true);
    if (KorvText* t = _text.Get()) t->SetLocalizedString(std::move(text));
    if (Korv::VIPAnimation* vip = _vipAnimation.Get()) vip->Show();
}

void TreasureChestContentsBonusLandmarkBanner::Hide() {
    if (Korv::VIPAnimation* vip = _vipAnimation.Get()) vip->Hide();
    GetGameObject()->SetActive(false);
}

// Sets the buttons up for one chest. The popups call it at each Open, and the same two buttons
// serve chest after chest, so visibility, position, prices and the enabled state are all written
// again, whatever the last chest left behind.
void TreasureChestContentsButtons::Initialize(const TreasureChest& treasureChest,
                                              const Korv5StoreProduct* currentProduct,
                                              const Korv5StoreProduct* normalProduct, bool isOnSale,
                                              bool diamondKeysEnabled) {
    // No product in the store: no real-money price to show or to pay.
    SetActive(_realMoneyButton.Get(), currentProduct != nullptr);
    // Alone, the key button moves to the middle; next to the real-money button it goes back to
    // -150, the place Create gives it. With both 260 wide at -150 and 150 they span -280 to -20
    // and 20 to 280.
    if (KorvButton* keys = _keyButton.Get())
        UI::RectTransform::Of(keys->GetGameObject())->SetAnchoredPosition({currentProduct ? -150.0f : 0.0f, 0});
    if (KorvText* t = _realMoneyText.Get())
        t->SetLocalizedString(Localization::Literal(currentProduct ? currentProduct->FormattedPrice() : std::string()));
    if (KorvText* t = _oldRealMoneyText.Get())
        t->SetLocalizedString(Localization::Literal(normalProduct ? normalProduct->FormattedPrice() : std::string()));
    // The old price needs all three: a sale, a product to buy and a normal product to compare it
    // with. Variant 1 passes false and null here, which keeps its old price hidden.
    SetActive(_oldRealMoneyRoot.Get(), isOnSale && currentProduct && normalProduct);

    // The flag decides which cost the chest names, and both the icon and the number below come
    // from that one cost, so they cannot disagree.
    const Currency& price = treasureChest.Properties().GetCost(diamondKeysEnabled);
    if (UI::Image* icon = _keyPriceIcon.Get())
        icon->SetSprite(EconomyPopupParts::CurrencySprite(price.Name.value_or(""), 1));
    if (KorvText* t = _keyPriceText.Get()) t->SetLocalizedString(Localization::Integer(price.Value));
    if (KorvButton* b = _keyButton.Get()) {
        b->SetInteractable(treasureChest.CanAfford());
        // Comes after the interactable state is set, so that the button's style is updated from
        // the new state.
        b->UpdateStyle();
    }
    SetActive(_oldKeyPriceRoot.Get(), false);
}

// Builds the two price buttons, with the old prices above them hidden. Both callbacks capture the
// popup, and the callers pass that same popup as the owner under which the callbacks are added.
// Prices and states are still missing afterwards; Initialize fills them in at Open.
TreasureChestContentsButtons* TreasureChestContentsButtons::Create(GameObject* parent, Vector2 position,
                                                                   std::function<void()> onKeys,
                                                                   std::function<void()> onRealMoney,
                                                                   const void* owner) {
    GameObject* root = Kit::Node("Buttons", parent, {640, 90}, position);
    auto* buttons = root->AddComponent<TreasureChestContentsButtons>();
    // The -150 is repeated in Initialize, which moves this button; the two places have to change
    // together.
    KorvButton* keys = Kit::Button(root, "KeyButton", {260, 84}, {-150, 0}, ButtonStyleType::ShopGreen, nullptr);
    keys->OnClick.Add(std::move(onKeys), owner);
    buttons->_keyButton = keys;
    buttons->_keyPriceIcon = Kit::Icon(keys->GetGameObject(), "Icon", {56, 56}, {-60, 2});
    buttons->_keyPriceText = Kit::Text(keys->GetGameObject(), "Price", {120, 56}, {30, 2},
                                       TextStyleType::WhiteHeaderSh, FontSize::Size40);
    GameObject* oldKeys = Kit::Node("OldKeyPrice", root, {200, 30}, {-150, 58});
    buttons->_oldKeyPriceRoot = oldKeys;
    oldKeys->SetActive(false);

    KorvButton* money = Kit::Button(root, "RealMoneyButton", {260, 84}, {150, 0}, ButtonStyleType::ShopGold, nullptr);
    money->OnClick.Add(std::move(onRealMoney), owner);
    buttons->_realMoneyButton = money;
    buttons->_realMoneyText = Kit::Text(money->GetGameObject(), "Price", {230, 56}, {0, 2},
                                        TextStyleType::WhiteHeaderSh, FontSize::Size40);
    GameObject* oldMoney = Kit::Node("OldRealMoneyPrice", root, {220, 34}, {150, 60});
    buttons->_oldRealMoneyRoot = oldMoney;
    buttons->_oldRealMoneyText = Kit::Text(oldMoney, "Price", {220, 34}, {0, 0}, TextStyleType::NavyDarkDefault,
                                           FontSize::Size22);
    oldMoney->SetActive(false);
    return buttons;
}

// Without a view model the services stay as they are, so the methods here test a service for null
// before they call through it. A popup whose services are missing can still open; its buy buttons
// then do nothing.
void TreasureChestContentsServices::Take(PopupViewModel* popupViewModel) {
    if (!popupViewModel) return;
    treasureChestManager = popupViewModel->Get<TreasureChestManager>();
    gameState = popupViewModel->Get<GameState>();
    offerDecisions = popupViewModel->Get<GameTuneManager>();
    purchaseHandler = popupViewModel->Get<PurchaseHandler>();
    vipGameManager = popupViewModel->Get<VIPGameManager>();
    properties = popupViewModel->Get<Properties>();
}

// Turns the plain product pointer from the bundle into the shared pointer that a purchase needs.
// The match is by address, so another object with the same data does not count. The result is null
// without a product, a purchase handler or a store, or when the store does not hold that very
// object.
std::shared_ptr<Korv5StoreProduct> TreasureChestContentsServices::StoreProduct(const Korv5StoreProduct* product) const {
    if (!product || !purchaseHandler || !purchaseHandler->Store()) return nullptr;
    return purchaseHandler->Store()->FindProduct([product](const Korv5StoreProduct& p) { return &p == product; }, false);
}

// ---- the base of variants 2 to 4 -------------------------------------------------------

void TreasureChestContentsPopupBase::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Must come before the banner below and before the rest of a derived Initialize, which both
    // read the services.
    _services.Take(popupViewModel);
    if (auto* banner = _keyToSuccessBanner.Get()) banner->Initialize(_services.vipGameManager);
}

// Collects in one pass what an Open needs to know of the chest, so that variant 1 and the base of
// the others judge sale, product and landmark chance alike. A null request or a request without a
// chest comes back with a null chest, the sign for the caller to close.
TreasureChestContentsOpening TreasureChestContentsServices::Lookup(const TreasureChestContentsPopupRequest* request) const {
    TreasureChestContentsOpening o;
    o.chest = request ? request->GetTreasureChest() : nullptr;
    if (!o.chest) return o;
    // A chest without a bundle has no product, no sale and no key-to-success chance, and can be
    // bought with keys alone. The bundle and product pointers are borrowed and hold only as long
    // as the chest keeps its bundle.
    o.bundle = o.chest->ShopProductBundle().get();
    o.currentProduct = o.bundle ? o.bundle->ActiveProduct() : nullptr;
    o.hasBonusLandmarkChance = o.bundle && o.bundle->IsKeyToSuccessActive();
    o.isOnSale = o.bundle && o.bundle->IsOnSale();
    o.diamondKeys = gameState && gameState->DiamondKeysEnabled();
    return o;
}

// Reads the request and fills what variants 2 to 4 share. A derived Open must test the chest after
// this call returns: it is null when there was nothing to show and the popup has closed itself.
void TreasureChestContentsPopupBase::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<TreasureChestContentsPopupRequest>();
    const TreasureChestContentsOpening o = _services.Lookup(typed.get());
    _treasureChest = o.chest;
    if (!_treasureChest) {
        Close(true);
        return;
    }
    // The request cannot be null here, as Lookup finds a chest only through one.
    _analyticsScreenName = typed->AnalyticsScreenName();
    _variant = typed->Variant();
    _currentProduct = o.currentProduct;
    _hasBonusLandmarkChance = o.hasBonusLandmarkChance;
    _isOnSale = o.isOnSale;
    if (auto* buttons = _buttons.Get())
        buttons->Initialize(*_treasureChest, _currentProduct, o.bundle ? o.bundle->NormalStoreProduct() : nullptr,
                            _isOnSale, o.diamondKeys);
    // Stays last: the overrides read the chest, the sale flag and the landmark flag set above.
    // Either event may be null, also when its flag is true.
    UpdateLiveOpsEvents(o.bundle ? o.bundle->KeyToSuccesEvent() : nullptr, o.bundle ? o.bundle->SaleEvent() : nullptr);
}

// The landmark flag is the one read at Open, so the chest is bought with the chance the popup
// showed, even if the event ends while the popup is up. The click comes after the test, so a press
// that buys nothing gives none.
void TreasureChestContentsServices::BuyWithKeys(TreasureChest* treasureChest, bool hasBonusLandmarkChance) const {
    if (!treasureChest || !treasureChestManager) return;
    Click();
    treasureChestManager->BuyChestWithKeys(*treasureChest, hasBonusLandmarkChance);
}

// Does nothing, not even the click, when the product is null or no longer found in the store. The
// flag decides whether the offer-decision service hears of the purchase; a service that was not
// built is null and is left out in the same way.
void TreasureChestContentsServices::BuyWithMoney(const Korv5StoreProduct* current, bool tellOfferDecisions) const {
    std::shared_ptr<Korv5StoreProduct> product = StoreProduct(current);
    if (!product) return;
    Click();
    GameTuneManager* decisions = tellOfferDecisions ? offerDecisions : nullptr;
    // The callback may run after the popup has closed, so it captures nothing of the popup. It
    // holds the product by a shared pointer, which keeps it alive until then; the decision service
    // is held by a plain pointer and must outlive the purchase.
    purchaseHandler->InitiatePurchase(
        product,
        [decisions, product] {
            if (decisions) decisions->TreasureChestContentPopupQuestion().TryReward(*product);
        },
        nullptr);
}

void TreasureChestContentsPopupBase::OnKeysButtonClicked() { _services.BuyWithKeys(_treasureChest, _hasBonusLandmarkChance); }

// The true passes the purchase on to the decision service as a reward for its popup question.
void TreasureChestContentsPopupBase::OnIAPButtonPressed() { _services.BuyWithMoney(_currentProduct, true); }

// Builds the window, banner, badge and buttons that variants 2 to 4 share, and hands back the
// window for the derived Create to add to. It also sets the fields for the banner, badge and
// buttons, so a derived Create calls it before it uses any of them.
GameObject* TreasureChestContentsPopupBase::BuildFrame(Vector2 size, KorvText** title) {
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(GetGameObject(), this, size, BannerGradientType::Blue, title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    // Positions count from the window's middle, so half the height is its top edge. At 660 high
    // the banner sits at 338, on the edge, and the buttons at -260, 70 above the foot.
    const float top = size.y / 2;
    _keyToSuccessBanner = TimerBanner(window, "KeyToSuccessBanner", {size.x - 120, 56}, {0, top + 8},
                                      FrameGradientType::ChestInfoVIP);
    GameObject* badge = Kit::Frame(window, "SaleBadge", {110, 110}, {size.x / 2 - 40, top - 40},
                                   FrameGradientType::PersonalSaleInner, 55)
                            ->GetGameObject();
    auto* saleBadge = badge->AddComponent<TreasureChestContentsSaleBadge>();
    saleBadge->SetParts(badge, Kit::Text(badge, "Text", {96, 60}, {0, 0}, TextStyleType::WhiteHeaderSh,
                                         FontSize::Size30));
    badge->SetActive(false);
    _saleBadge = saleBadge;
    _buttons = TreasureChestContentsButtons::Create(
        window, {0, -top + 70}, [this] { OnKeysButtonClicked(); }, [this] { OnIAPButtonPressed(); }, this);
    _window = window;
    // PinToEdge reads the built height, so it has to be set before the loop below.
    _builtHeight = size.y;
    // This reaches the children present now. A part that a derived Create adds later stays
    // anchored as it was made, and must be pinned there if the window is going to change its
    // height.
    for (GameObject* part : window->Children()) PinToEdge(part);
    return window;
}

// Ties a part to the nearer of the window's top and foot without moving it at the built height. In
// a 690 high window the buttons at -275 become 70 above the foot, and an icon at 300 becomes 45
// below the top. A part must come in with its position measured from the window's middle and may
// be pinned once only: a second call would take the edge offset for an offset from the middle and
// move it.
void TreasureChestContentsPopupBase::PinToEdge(GameObject* part) const {
    UI::RectTransform* rect = UI::RectTransform::Of(part);
    const Vector2 at = rect->AnchoredPosition();
    const bool top = at.y >= 0;
    const float edge = top ? 1.0f : 0.0f;
    rect->SetAnchors({0.5f, edge}, {0.5f, edge});
    rect->SetAnchoredPosition({at.x, top ? at.y - _builtHeight / 2 : at.y + _builtHeight / 2});
}

// Changes the height alone; the parts pinned to an edge move with it. The height is kept within
// the popup's own rectangle less a margin.
void TreasureChestContentsPopupBase::FitWindow(float height) {
    GameObject* window = _window.Get();
    if (!window) return;
    const float screen = UI::RectTransform::Of(GetGameObject())->Rect().height;
    // A rectangle no higher than the margin, such as one that has no size yet, gives no useful
    // limit, so the height asked for is then used as it is.
    if (screen > FitMargin) height = std::min(height, screen - FitMargin);
    UI::RectTransform* rect = UI::RectTransform::Of(window);
    rect->SetSizeDelta({rect->SizeDelta().x, height});
}

// ---- variant 1 --------------------------------------------------------------------------

const TreasureChestContents1RegularElement::Style TreasureChestContents1RegularElement::SilverStyle{
    FrameGradientType::ChestInfoBlue, Color(0.85f, 0.93f, 1.0f, 0.8f), TextStyleType::BlueDarkDefault};
// Silver and gold share one element, so a style has to name everything in which the two differ
// apart from the chest's sprite. Something set for one of them alone would stay on when the other
// opens.
const TreasureChestContents1RegularElement::Style TreasureChestContents1RegularElement::GoldStyle{
    FrameGradientType::ChestInfoGold, Color(1.0f, 0.9f, 0.5f, 0.85f), TextStyleType::NavyDarkDefault};

void TreasureChestContents1RegularElement::Initialize(VIPGameManager* vipGameManager) {
    if (auto* banner = _banner.Get()) banner->Initialize(vipGameManager);
}

// Repaints the element for the chest and fills in its text. The popup sends silver and gold chests
// here; for another type the error is logged, and the frame, rays and chest picture keep their
// last look while the text still changes.
void TreasureChestContents1RegularElement::Enable(const TreasureChest& treasureChest, bool showBonusLandmarkBanner) {
    GetGameObject()->SetActive(true);
    const TreasureChestType type = treasureChest.Properties().TreasureChestType();
    auto* banner = _banner.Get();
    if (type == TreasureChestType::Gold) {
        ApplyStyle(GoldStyle, type);
        if (banner) {
            if (showBonusLandmarkBanner) banner->Show(treasureChest.GetBonusLandmarkChanceLocalization());
            else banner->Hide();
        }
    } else if (type == TreasureChestType::Silver) {
        ApplyStyle(SilverStyle, type);
        // A silver chest holds no landmark, key-to-success or not.
        if (banner) banner->Hide();
    } else {
        Log::Error(Fmt("Treasure chest type '{0}' is not supported.", EnumNames<TreasureChestType>::Name(type)));
    }
    // With all three flags on, this one text takes in what variant 2 splits between its guaranteed
    // view, which asks with true, false, false, and its text view of rare rewards, which asks with
    // false, true, true.
    if (KorvText* t = _currenciesText.Get()) t->SetLocalizedString(treasureChest.GetContentsLocalization(true, true, true));
}

void TreasureChestContents1RegularElement::Disable() {
    if (auto* banner = _banner.Get()) banner->Hide();
    GetGameObject()->SetActive(false);
}

// Runs at each Enable for silver or gold and writes the whole look again, so nothing of the chest
// shown before remains.
void TreasureChestContents1RegularElement::ApplyStyle(const Style& style, TreasureChestType type) {
    if (UI::Image* bg = _background.Get()) RepaintFrame(bg, style.background);
    if (UI::Image* rays = _rays.Get()) rays->SetColor(style.rayColor);
    if (KorvText* t = _currenciesText.Get()) t->ApplyStyle(style.currenciesStyle);
    if (KorvText* t = _aCollectionOf.Get()) t->ApplyStyle(style.currenciesStyle);
    if (UI::Image* chest = _chestImage.Get()) chest->SetSprite(ChestSprite(type));
}

TreasureChestContents1RegularElement* TreasureChestContents1RegularElement::Create(GameObject* parent) {
    GameObject* root = Kit::Node("RegularElement", parent, {600, 340}, {0, 20});
    auto* element = root->AddComponent<TreasureChestContents1RegularElement>();
    // The colours given here hold until Enable repaints them; the element stays hidden until then.
    element->_background = Kit::Frame(root, "Background", {560, 300}, {0, 20}, FrameGradientType::ChestInfoBlue);
    element->_rays = Kit::Icon(root, "Rays", {300, 300}, {-140, 20}, Kit::RaysSprite());
    element->_chestImage = Kit::Icon(root, "Chest", {200, 200}, {-140, 20});
    element->_aCollectionOf = Kit::Text(root, "PackedWith", {300, 40}, {120, 128}, TextStyleType::NavyDarkDefault,
                                        FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("chest_contents"));
    element->_currenciesText = Kit::Text(root, "Currencies", {300, 210}, {120, -20}, TextStyleType::NavyDarkDefault,
                                         FontSize::Size30, UI::TextAnchor::MiddleLeft);
    element->_banner = TreasureChestContentsBonusLandmarkBanner::Create(root, {520, 48}, {0, -150});
    root->SetActive(false);
    return element;
}

void TreasureChestContents1PlatinumElement::Initialize(VIPGameManager* vipGameManager) {
    if (auto* banner = _banner.Get()) banner->Initialize(vipGameManager);
    if (KorvText* t = _goldenChests.Get()) {
        // The text is set once here and not in Enable, as it is the same for whatever chest the
        // element shows: two golden chests.
        t->SetLocalizedString(Localization::Format(Localization::Key("content_x_golden_chests"),
                                                   {Localization::Integer(std::int32_t{2})}));
        // Replaces the size 40 given at creation. It is set at Initialize, so the creation size
        // never meets the final text.
        t->SetFontSize(50);
    }
}

// Unlike the silver and gold element it looks at no chest type, as its frame and picture are fixed
// at creation. The popup has to choose it for platinum chests alone.
void TreasureChestContents1PlatinumElement::Enable(const TreasureChest& treasureChest, bool showBonusLandmarkBanner) {
    GetGameObject()->SetActive(true);
    if (auto* banner = _banner.Get()) {
        if (showBonusLandmarkBanner) banner->Show(treasureChest.GetBonusLandmarkChanceLocalization());
        else banner->Hide();
    }
}

void TreasureChestContents1PlatinumElement::Disable() {
    if (auto* banner = _banner.Get()) banner->Hide();
    GetGameObject()->SetActive(false);
}

TreasureChestContents1PlatinumElement* TreasureChestContents1PlatinumElement::Create(GameObject* parent) {
    GameObject* root = Kit::Node("PlatinumElement", parent, {600, 340}, {0, 20});
    auto* element = root->AddComponent<TreasureChestContents1PlatinumElement>();
    Kit::Frame(root, "Background", {560, 300}, {0, 20}, FrameGradientType::ChestInfoPurple);
    Kit::Icon(root, "Rays", {300, 300}, {-140, 20}, Kit::RaysSprite());
    Kit::Icon(root, "Chest", {200, 200}, {-140, 20}, ChestSprite(TreasureChestType::Platinum));
    element->_goldenChests = Kit::Text(root, "GoldenChests", {300, 200}, {120, 20}, TextStyleType::WhiteHeaderSh,
                                       FontSize::Size40);
    element->_banner = TreasureChestContentsBonusLandmarkBanner::Create(root, {520, 48}, {0, -150});
    root->SetActive(false);
    return element;
}

// Variant 1 stands apart from the base of variants 2 to 4, so it takes the services and passes on
// the VIP manager itself. The services must be taken before the three parts below ask for the
// manager.
void TreasureChestContents1Popup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _services.Take(popupViewModel);
    if (auto* b = _eventBanner.Get()) b->Initialize(_services.vipGameManager);
    if (auto* e = _regular.Get()) e->Initialize(_services.vipGameManager);
    if (auto* e = _platinum.Get()) e->Initialize(_services.vipGameManager);
}

// Follows the same course as the base Open of the other variants, with an event banner that takes
// the title's place and one of two elements for the contents.
void TreasureChestContents1Popup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    const TreasureChestContentsOpening o = _services.Lookup(GetRequest<TreasureChestContentsPopupRequest>().get());
    _treasureChest = o.chest;
    if (!_treasureChest) {
        Close(true);
        return;
    }
    const ChestShopProductBundle* bundle = o.bundle;
    _currentProduct = o.currentProduct;
    _hasBonusLandmarkChance = o.hasBonusLandmarkChance;
    // Variant 1 shows no old prices.
    if (auto* buttons = _buttons.Get()) buttons->Initialize(*_treasureChest, _currentProduct, nullptr, false, o.diamondKeys);

    LiveOpsEvent* keyToSuccess = bundle ? bundle->KeyToSuccesEvent() : nullptr;
    auto* eventBanner = _eventBanner.Get();
    // Both the flag and the event are needed, as the banner shows the event's title and end time.
    // With the flag but no event the plain title stays, while the element below still shows its
    // landmark banner.
    if (_hasBonusLandmarkChance && keyToSuccess) {
        if (eventBanner) eventBanner->Show(keyToSuccess->Title(), keyToSuccess->EndDateTime(), false);
        SetActive(_titleContainer.Get(), false);
    } else {
        if (eventBanner) eventBanner->Hide();
        SetActive(_titleContainer.Get(), true);
        if (KorvText* t = _titleText.Get()) t->SetLocalizedString(_treasureChest->Name());
    }

    auto* regular = _regular.Get();
    auto* platinum = _platinum.Get();
    // The two elements lie in the same place, so each case switches one on and the other off;
    // otherwise an element left from an earlier chest could show through.
    switch (_treasureChest->Properties().TreasureChestType()) {
        case TreasureChestType::Silver:
        case TreasureChestType::Gold:
            if (regular) regular->Enable(*_treasureChest, _hasBonusLandmarkChance);
            if (platinum) platinum->Disable();
            break;
        case TreasureChestType::Platinum:
            if (platinum) platinum->Enable(*_treasureChest, _hasBonusLandmarkChance);
            if (regular) regular->Disable();
            break;
        // For an unknown type both elements go off, and the popup is left with its title and price
        // buttons.
        default:
            Log::Error(Fmt("Treasure chest type '{0}' is not supported!",
                           EnumNames<TreasureChestType>::Name(_treasureChest->Properties().TreasureChestType())));
            if (regular) regular->Disable();
            if (platinum) platinum->Disable();
            break;
    }
}

void TreasureChestContents1Popup::OnKeysButtonClicked() { _services.BuyWithKeys(_treasureChest, _hasBonusLandmarkChance); }

// Variant 1 does not tell the offer-decision service of a purchase.
void TreasureChestContents1Popup::OnIAPButtonPressed() { _services.BuyWithMoney(_currentProduct, false); }

// Hides the contents and banner before the popup itself is closed. With the chest dropped, a late
// press on the key button ends at the null test in BuyWithKeys.
void TreasureChestContents1Popup::Closed() {
    if (auto* e = _regular.Get()) e->Disable();
    if (auto* e = _platinum.Get()) e->Disable();
    if (auto* b = _eventBanner.Get()) b->Hide();
    _treasureChest = nullptr;
    Popup::Closed();
}

TreasureChestContents1Popup* TreasureChestContents1Popup::Create(GameObject* parent) {
    auto* popup = EconomyPopupParts::Root<TreasureChestContents1Popup>(parent, "TreasureChestContents1Popup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {760, 560}, BannerGradientType::Blue, &title, &subtitle);
    subtitle->GetGameObject()->SetActive(false);
    popup->_titleText = title;
    // The container is the title's own object, so switching it hides the title and leaves the
    // window's other parts alone.
    popup->_titleContainer = title->GetGameObject();
    popup->_eventBanner = TimerBanner(window, "EventBanner", {640, 56}, {0, 285}, FrameGradientType::ChestInfoVIP);
    // Both elements are built now, hidden and one on top of the other, and Open picks one. This
    // way opening creates no objects.
    popup->_regular = TreasureChestContents1RegularElement::Create(window);
    popup->_platinum = TreasureChestContents1PlatinumElement::Create(window);
    popup->_buttons = TreasureChestContentsButtons::Create(
        window, {0, -210}, [popup] { popup->OnKeysButtonClicked(); }, [popup] { popup->OnIAPButtonPressed(); }, popup);
    return popup;
}

// ---- variant 2 --------------------------------------------------------------------------

void TreasureChestContents2GuaranteedContentView::Show(const TreasureChest& treasureChest) {
    // Asks for the first of the three groups of contents only; the rare view beside this one
    // covers the others.
    if (KorvText* t = _text.Get()) t->SetLocalizedString(treasureChest.GetContentsLocalization(true, false, false));
    // A picture and its key share an index, here and in Create. A new currency needs its key at
    // the same place and both loops extended.
    for (int i = 0; i < 5; ++i) ToggleImage(_images[i].Get(), treasureChest, ImageKeys[i]);
}

// Shows the picture only when the chest is certain to hold the currency, which means odds of 1 or
// more. A currency listed at 0.3 stays hidden, and so does one not listed. If a key is listed
// twice, the first entry decides.
void TreasureChestContents2GuaranteedContentView::ToggleImage(UI::Image* image, const TreasureChest& treasureChest,
                                                              const std::string& currency) {
    if (!image) return;
    const auto& odds = treasureChest.Properties().VisibleOdds();
    auto first = std::find_if(odds.begin(), odds.end(), [&](const TreasureChestOdds& o) { return o.Key() == currency; });
    image->GetGameObject()->SetActive(first != odds.end() && first->Odds() >= 1.0f);
}

TreasureChestContents2GuaranteedContentView* TreasureChestContents2GuaranteedContentView::Create(GameObject* parent,
                                                                                                 Vector2 position) {
    GameObject* root = Kit::Node("Guaranteed", parent, {340, 300}, position);
    auto* view = root->AddComponent<TreasureChestContents2GuaranteedContentView>();
    Kit::Frame(root, "Background", {340, 300}, {0, 0}, FrameGradientType::ChestInfoGuaranteedBlue);
    Kit::Text(root, "Title", {320, 40}, {0, 120}, PanelTitleStyle(FrameGradientType::ChestInfoGuaranteedBlue),
              FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("guaranteed_rewards"));
    view->_text = Kit::Text(root, "Text", {320, 150}, {0, 20}, TextStyleType::NavyDarkDefault, FontSize::Size22);
    // The five icons stand at -128, -64, 0, 64 and 128. Each is 56 wide, which leaves 8 between
    // them and keeps the row from -156 to 156 inside the 340 wide panel.
    for (int i = 0; i < 5; ++i)
        view->_images[i] = Kit::Icon(root, ImageKeys[i], {56, 56}, {-128.0f + 64.0f * i, -100},
                                     EconomyPopupParts::CurrencySprite(ImageKeys[i], 1));
    return view;
}

// Create makes the row with empty texts, so this must follow it. The chance is a fraction of one.
void TreasureChestContents2RareChanceView::Initialize(const TreasureChest& treasureChest, const std::string& currency,
                                                      float chance) {
    if (KorvText* t = _name.Get()) t->SetLocalizedString(treasureChest.GetCurrencyLocalization(currency));
    if (KorvText* t = _chance.Get()) t->SetLocalizedString(PercentChance(chance));
}

TreasureChestContents2RareChanceView* TreasureChestContents2RareChanceView::Create(GameObject* parent,
                                                                                   Vector2 position) {
    GameObject* root = Kit::Node("ChanceRow", parent, {320, 34}, position);
    auto* row = root->AddComponent<TreasureChestContents2RareChanceView>();
    row->_name = Kit::Text(root, "Name", {190, 34}, {-60, 0}, TextStyleType::NavyDarkDefault, FontSize::Size22,
                           UI::TextAnchor::MiddleLeft);
    row->_chance = Kit::Text(root, "Chance", {130, 34}, {95, 0}, TextStyleType::GreenDarkDefault, FontSize::Size22,
                             UI::TextAnchor::MiddleRight);
    return row;
}

void TreasureChestContents2RareContentBaseView::Initialize(VIPGameManager* vipGameManager) {
    if (auto* banner = _banner.Get()) banner->Initialize(vipGameManager);
}

// Fills the view in steps shared by both kinds: UpdateText, which the two derived views answer
// with one text or with a list of rows, then the two pictures and the banner. The view has no
// switch of its own here; the panel around it is what gets shown.
void TreasureChestContents2RareContentBaseView::Show(const TreasureChest& treasureChest, bool hasBonusLandmarkChance) {
    UpdateText(treasureChest);
    UpdateChanceImage(_crane.Get(), treasureChest.Properties().ContainsChance("Crane"));
    UpdateChanceImage(_levelUp.Get(), treasureChest.Properties().ContainsChance("LevelUp"));
    if (auto* banner = _banner.Get()) {
        if (hasBonusLandmarkChance) banner->Show(treasureChest.GetBonusLandmarkChanceLocalization());
        else banner->Hide();
    }
}

// Only the banner needs stopping, because its VIP animation was started by Show. The view itself
// disappears with its panel.
void TreasureChestContents2RareContentBaseView::Hide() {
    if (auto* banner = _banner.Get()) banner->Hide();
}

// Both bounds are strict. At 0 the chest does not hold the item, and at 1 it is certain and so not
// rare: 0.05 shows the picture, 0 and 1 hide it.
void TreasureChestContents2RareContentBaseView::UpdateChanceImage(UI::Image* image, float chance) {
    if (image) image->GetGameObject()->SetActive(chance > 0.0f && chance < 1.0f);
}

// The derived Create calls this before it adds its text or rows, so that the background is the
// first child and lies behind them.
void TreasureChestContents2RareContentBaseView::BuildCommon(GameObject* root) {
    Kit::Frame(root, "Background", {340, 300}, {0, 0}, FrameGradientType::ChestInfoRareYellow);
    Kit::Text(root, "Title", {320, 40}, {0, 120}, PanelTitleStyle(FrameGradientType::ChestInfoRareYellow),
              FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("rare_rewards"));
    _crane = Kit::Icon(root, "Crane", {56, 56}, {-40, -100}, EconomyPopupParts::CurrencySprite("Crane", 1));
    _levelUp = Kit::Icon(root, "LevelUp", {56, 56}, {40, -100}, EconomyPopupParts::CurrencySprite("LevelUp", 1));
    _banner = TreasureChestContentsBonusLandmarkBanner::Create(root, {330, 44}, {0, -170});
}

void TreasureChestContents2RareContentView1::UpdateText(const TreasureChest& treasureChest) {
    if (KorvText* t = _text.Get()) t->SetLocalizedString(treasureChest.GetContentsLocalization(false, true, true));
}

TreasureChestContents2RareContentView1* TreasureChestContents2RareContentView1::Create(GameObject* parent,
                                                                                       Vector2 position) {
    GameObject* root = Kit::Node("Rare", parent, {340, 300}, position);
    auto* view = root->AddComponent<TreasureChestContents2RareContentView1>();
    view->BuildCommon(root);
    view->_text = Kit::Text(root, "Text", {320, 150}, {0, 20}, TextStyleType::NavyDarkDefault, FontSize::Size22);
    return view;
}

void TreasureChestContents2RareContentView2::UpdateText(const TreasureChest& treasureChest) {
    // The old rows go first, even when there is no parent to build on, so the rows of an earlier
    // chest cannot stay or pile up.
    ClearChanceInstances();
    GameObject* parent = _parent.Get();
    if (!parent) return;
    // Rows are 34 high and go down by the same step, so they touch without overlapping: 40, 6,
    // -28, -62. The fourth ends at -79, just inside the node's 160 height, which reaches to -80.
    float y = 40;
    for (const TreasureChestOdds& entry : treasureChest.GetRareRewards()) {
        auto* row = TreasureChestContents2RareChanceView::Create(parent, {0, y});
        row->Initialize(treasureChest, entry.Key(), entry.Odds());
        _rows.emplace_back(row);
        y -= 34;
    }
}

// A row may already be gone, so each reference is tested before its object is destroyed. The list
// is emptied in any case.
void TreasureChestContents2RareContentView2::ClearChanceInstances() {
    for (const auto& ref : _rows)
        if (auto* row = ref.Get()) GameObject::Destroy(row->GetGameObject());
    _rows.clear();
}

void TreasureChestContents2RareContentView2::OnDestroy() {
    // The rows are children within this view's own tree and go with it, so only the references are
    // dropped here.
    _rows.clear();
    Component::OnDestroy();
}

TreasureChestContents2RareContentView2* TreasureChestContents2RareContentView2::Create(GameObject* parent,
                                                                                       Vector2 position) {
    GameObject* root = Kit::Node("Rare", parent, {340, 300}, position);
    auto* view = root->AddComponent<TreasureChestContents2RareContentView2>();
    view->BuildCommon(root);
    view->_parent = Kit::Node("Rows", root, {320, 160}, {0, 20});
    return view;
}

// The boost pictures drift over the landmarks' frame (the view's first
// child) and behind their pictures, clipped to the frame's own rectangle so
// none shows on the window beside it.
static FlutteringDrift* MakeFluttering(GameObject* view, Timing* timing) {
    // Gives null when no drift can be made; the views test for that before they play or stop it.
    FlutteringDrift* fluttering = FlutteringDrift::Make(view, timing, {{FlutteringDrift::Boost}});
    if (!fluttering) return nullptr;
    GameObject* drift = fluttering->GetGameObject();
    // Children are drawn in order, so index 1 puts the drift above the frame at 0 and below the
    // pictures. It works only if the view's Create added the frame first and the pictures after
    // it.
    drift->SetSiblingIndex(1);
    // In a view with no other child the drift itself would be child 0, and there is then no frame
    // to copy.
    if (GameObject* frame = view->Child(0); frame && frame != drift) {
        const UI::RectTransform* panel = UI::RectTransform::Of(frame);
        UI::RectTransform* area = UI::RectTransform::Of(drift);
        // Anchors and pivot are copied before size and position, as the latter two are measured
        // against them.
        area->SetAnchors(panel->AnchorMin(), panel->AnchorMax());
        area->SetPivot(panel->Pivot());
        area->SetSizeDelta(panel->SizeDelta());
        area->SetAnchoredPosition(panel->AnchoredPosition());
    }
    return fluttering;
}

// The three landmarks at their widths' shares of 250, 300 and 350, small
// enough for the panel between the contents and the price buttons.
const float TreasureChestContents2LandmarkContentView::PictureWidths[3] = {250 * PictureShare, 300 * PictureShare,
                                                                          350 * PictureShare};

void TreasureChestContents2LandmarkContentView::Initialize(const TreasureChestContent2Properties* properties,
                                                           Timing* timing) {
    // The drift needs the timing service, which arrives after Create, so it is made here. The test
    // keeps a second Initialize from adding another.
    if (!_fluttering.Get()) _fluttering = MakeFluttering(GetGameObject(), timing);
    // Without properties the pictures stay as Create left them; the drift is still made.
    if (!properties) return;
    const std::shared_ptr<const BuildingProperties> landmarks[] = {
        properties->VisibleLandmark1(), properties->VisibleLandmark2(), properties->VisibleLandmark3()};
    // A landmark that the properties do not name hides its own picture, and the other two keep
    // their places.
    for (int i = 0; i < 3; ++i) ShowBuilding(_images[i].Get(), landmarks[i], PictureWidths[i]);
}

void TreasureChestContents2LandmarkContentView::Show() {
    GetGameObject()->SetActive(true);
    // Starts once the view is active; Hide stops the drift first and then switches the view off.
    if (FlutteringDrift* f = _fluttering.Get()) f->Play(FlutteringDrift::Boost);
}

void TreasureChestContents2LandmarkContentView::Hide() {
    if (FlutteringDrift* f = _fluttering.Get()) f->Stop();
    GetGameObject()->SetActive(false);
}

TreasureChestContents2LandmarkContentView* TreasureChestContents2LandmarkContentView::Create(GameObject* parent,
                                                                                             Vector2 position) {
    GameObject* root = Kit::Node("Landmarks", parent, {700, 150}, position);
    auto* view = root->AddComponent<TreasureChestContents2LandmarkContentView>();
    // The frame must remain the first child: the drift is fitted to child 0 and placed directly
    // after it.
    Kit::Frame(root, "Background", {700, 150}, {0, 0}, FrameGradientType::ChestInfoPurple);
    // The pictures are centred at -200, 0 and 200, so a change in their widths does not move them.
    for (int i = 0; i < 3; ++i)
        view->_images[i] = Picture(root, "Landmark" + std::to_string(i + 1), PictureWidths[i], {-200.0f + 200.0f * i, 0});
    return view;
}

// Passes the services to the parts that need them. The rare view and the landmarks are both
// optional; the guaranteed view uses no service and is left out.
void TreasureChestContents2ContentBaseView::Initialize(VIPGameManager* vipGameManager,
                                                       const TreasureChestContent2Properties* properties,
                                                       Timing* timing) {
    if (auto* rare = _rare.Get()) rare->Initialize(vipGameManager);
    if (auto* landmarks = _landmarks.Get()) landmarks->Initialize(properties, timing);
}

void TreasureChestContents2ContentBaseView::Show(const TreasureChest& treasureChest, bool hasBonusLandmarkChance) {
    GetGameObject()->SetActive(true);
    if (auto* g = _guaranteed.Get()) g->Show(treasureChest);
    if (auto* r = _rare.Get()) r->Show(treasureChest, hasBonusLandmarkChance);
    if (auto* l = _landmarks.Get()) l->Show();
}

// Called for all three panels before one is shown and again on closing, so it has to work on a
// panel that is already hidden or was never shown.
void TreasureChestContents2ContentBaseView::Hide() {
    GetGameObject()->SetActive(false);
    if (auto* r = _rare.Get()) r->Hide();
    if (auto* l = _landmarks.Get()) l->Hide();
}

// One class serves all three panels. The kind picks the rare view: 0 none, 1 a single text, 2 a
// list of rows with their chances. The panel starts hidden until the popup chooses it.
TreasureChestContents2ContentBaseView* TreasureChestContents2ContentBaseView::Create(GameObject* parent,
                                                                                     const std::string& name,
                                                                                     int rareKind, bool withLandmarks) {
    GameObject* root = Kit::Node(name, parent, {760, 480}, {0, 0});
    auto* panel = root->AddComponent<TreasureChestContents2ContentBaseView>();
    // With landmarks the two upper views move up to 70 and, being 300 high, end at -80; the
    // landmarks, 150 high around -170, begin at -95, which leaves 15 between them.
    const float y = withLandmarks ? 70.0f : 10.0f;
    // Beside a rare view the guaranteed one stands at -180 and the rare one at 180. Both are 340
    // wide, so 20 stay free in the middle. Without a rare view the guaranteed one is centred.
    const float guaranteedX = rareKind ? -180.0f : 0.0f;
    panel->_guaranteed = TreasureChestContents2GuaranteedContentView::Create(root, {guaranteedX, y});
    if (rareKind == 1) panel->_rare = TreasureChestContents2RareContentView1::Create(root, {180, y});
    if (rareKind == 2) panel->_rare = TreasureChestContents2RareContentView2::Create(root, {180, y});
    if (withLandmarks) panel->_landmarks = TreasureChestContents2LandmarkContentView::Create(root, {0, -170});
    root->SetActive(false);
    return panel;
}

void TreasureChestContents2Popup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    TreasureChestContentsPopupBase::Initialize(model, popupViewModel);
    // May be null, which the landmark view accepts. The panels use the pointer during this call
    // and do not keep it.
    const TreasureChestContent2Properties* properties =
        _services.properties ? _services.properties->Fixed<Slots::TreasureChestContent2Properties>().get() : nullptr;
    for (auto& ref : _panels)
        if (auto* panel = ref.Get())
            panel->Initialize(_services.vipGameManager, properties, popupViewModel ? popupViewModel->Get<Timing>() : nullptr);
}

void TreasureChestContents2Popup::Open(const PopupRequestPtr& request) {
    TreasureChestContentsPopupBase::Open(request);
    // The base Open leaves the chest null when it has closed the popup, and UpdateContent uses the
    // chest without a test.
    if (_treasureChest) UpdateContent();
}

// Picks a panel by what the chest holds and not by its type. A guaranteed landmark goes before
// rare rewards, so a chest with both gets the platinum panel, and a gold chest without rare
// rewards would get the silver one. The panels overlap, so all are hidden first.
void TreasureChestContents2Popup::UpdateContent() {
    HideContent();
    Panel panel = Panel::Silver;
    if (_treasureChest->Properties().ContainsGuaranteed("Landmark") >= 1) panel = Panel::Platinum;
    else if (_treasureChest->ContainsRareRewards()) panel = Panel::Gold;
    if (auto* view = PanelView(panel)) view->Show(*_treasureChest, _hasBonusLandmarkChance);
}

void TreasureChestContents2Popup::HideContent() {
    for (auto& ref : _panels)
        if (auto* panel = ref.Get()) panel->Hide();
}

// Title, sale banner and key-to-success banner share the place at the window's top, and exactly
// one of them is left on: key-to-success first, then the sale, then the title. Called from the
// base Open, when the flags and the chest are already set.
void TreasureChestContents2Popup::UpdateLiveOpsEvents(LiveOpsEvent* keyToSuccessEvent, LiveOpsEvent* saleEvent) {
    // The badge has a place of its own and follows the sale flag alone, so it also shows while the
    // key-to-success banner takes the sale banner's place.
    if (auto* badge = _saleBadge.Get()) {
        if (_isOnSale) badge->Show();
        else badge->Hide();
    }
    auto* keyBanner = _keyToSuccessBanner.Get();
    if (_hasBonusLandmarkChance && keyToSuccessEvent) {
        if (keyBanner) keyBanner->Show(keyToSuccessEvent->Title(), keyToSuccessEvent->EndDateTime(), true);
        SetActive(_saleBanner.Get(), false);
        SetActive(_titleBanner.Get(), false);
        return;
    }
    if (keyBanner) keyBanner->Hide();
    // A sale without an event has no end time to count down to, so the plain title shows instead,
    // with the badge still on.
    if (_isOnSale && saleEvent) {
        SetActive(_saleBanner.Get(), true);
        // The title is hidden during a sale, so the sale banner carries the chest's name in its
        // place.
        if (KorvText* t = _saleText.Get()) t->SetLocalizedString(_treasureChest->Name());
        if (auto* timer = _saleTimer.Get()) timer->StartTimer(saleEvent->EndDateTime(), true);
        SetActive(_titleBanner.Get(), false);
    } else {
        SetActive(_saleBanner.Get(), false);
        SetActive(_titleBanner.Get(), true);
        if (KorvText* t = _titleText.Get()) t->SetLocalizedString(_treasureChest->Name());
    }
}

void TreasureChestContents2Popup::Closed() {
    // Hides the panels while the popup still has its chest, which also stops the drift and the VIP
    // animation that Show started.
    HideContent();
    _treasureChest = nullptr;
    Popup::Closed();
}

TreasureChestContents2Popup* TreasureChestContents2Popup::Create(GameObject* parent) {
    auto* popup = EconomyPopupParts::Root<TreasureChestContents2Popup>(parent, "TreasureChestContents2Popup");
    KorvText* title = nullptr;
    // Tall enough that the landmarks' panel stays above the price buttons.
    GameObject* window = popup->BuildFrame({820, 660}, &title);
    popup->_titleText = title;
    popup->_titleBanner = title->GetGameObject();
    KorvText* saleText = nullptr;
    // At 338 the banner lies exactly where BuildFrame puts the key-to-success banner in a 660 high
    // window, so the two must not be on together.
    popup->_saleTimer = MakeSaleBanner(window, {600, 56}, {0, 338}, &saleText);
    popup->_saleBanner = popup->_saleTimer.Get()->GetGameObject()->Parent();
    popup->_saleText = saleText;
    // Added after BuildFrame and so not pinned to an edge. That does no harm here, as this popup
    // keeps the height it was built with.
    GameObject* content = Kit::Node("Content", window, {760, 480}, {0, 40});
    // The panels go in the order silver, gold, platinum, and PanelView must look them up by that
    // same order.
    popup->_panels[0] = TreasureChestContents2ContentBaseView::Create(content, "SilverPanel", 0, false);
    popup->_panels[1] = TreasureChestContents2ContentBaseView::Create(content, "GoldPanel", 1, false);
    popup->_panels[2] = TreasureChestContents2ContentBaseView::Create(content, "PlatinumPanel", 2, true);
    return popup;
}

// ---- variants 3 and 4 -------------------------------------------------------------------

namespace {
// These sizes are used both to build the items and to work out a group's height, so a change here
// keeps the two in step.
constexpr float ItemHeight = 84;
constexpr float GroupBannerHeight = 50;
constexpr float ListWidth = 680;
}  // namespace

// Fills one row of the reward list: its frame colour, name, picture and, for uncertain rewards,
// the chance. Create gives the row a default look, so this has to follow it.
void TreasureChestContents3RewardItemView::Initialize(const TreasureChest& treasureChest,
                                                      const TreasureChestContent3Properties* properties,
                                                      const std::string& currency, float odds) {
    _currency = currency;
    // The landmark test comes first and takes no account of the odds: a landmark at 0.02 is purple
    // and still gets its chance banner. Anything else is yellow below 1 and blue from 1 on.
    _gradient = currency == "Landmark" ? FrameGradientType::ChestInfoPurple
                : odds < 1.0f          ? FrameGradientType::ChestInfoRareYellow
                                       : FrameGradientType::ChestInfoGuaranteedBlue;
    if (UI::Image* frame = _frame.Get()) RepaintFrame(frame, _gradient);
    if (KorvText* t = _name.Get()) {
        t->SetLocalizedString(treasureChest.GetCurrencyLocalization(currency));
        t->ApplyStyle(_gradient == FrameGradientType::ChestInfoGuaranteedBlue ? TextStyleType::BlueDarkDefault
                                                                              : TextStyleType::NavyDarkDefault);
    }
    SetIcon(properties, currency);
    // A certain reward needs no chance, so the banner shows below 1 only: 0.25 has one, 1 has
    // none.
    SetActive(_chanceBanner.Get(), odds < 1.0f);
    if (odds < 1.0f)
        if (KorvText* t = _chanceText.Get()) t->SetLocalizedString(PercentChance(odds));
}

// Three keys stand for buildings, whose pictures come from the properties; any other key is looked
// up as a currency sprite.
void TreasureChestContents3RewardItemView::SetIcon(const TreasureChestContent3Properties* properties,
                                                   const std::string& currency) {
    BuildingImage* icon = _icon.Get();
    if (!icon) return;
    std::shared_ptr<const BuildingProperties> building;
    // Kept apart from the building pointer, which can be null for a building key, when there are
    // no properties or they name no building. The row then hides its picture and does not go on to
    // look for a currency sprite.
    const bool isBuilding = currency == "BuildingCash" || currency == "BuildingGold" || currency == "Landmark";
    if (properties) {
        if (currency == "BuildingCash") building = properties->CashBuildingItem();
        else if (currency == "BuildingGold") building = properties->GoldBuildingItem();
        else if (currency == "Landmark") building = properties->LandmarkBuildingItem();
    }
    if (isBuilding) {
        // A building entry naming no building shows no picture rather than
        // an empty one.
        ShowBuilding(icon, building, 65);
        return;
    }
    // The holder is the parent that ShowBuilding may have switched off, so it is switched on for a
    // currency.
    SetActive(icon->GetGameObject()->Parent(), true);
    const CurrencyType type = ToCurrencyType(currency);
    SpritePtr sprite = EconomyPopupParts::CurrencySprite(currency, static_cast<int>(CurrencySpriteSize::Special));
    // Not every currency need have a sprite in the special size; size 1 is the fallback.
    if (!sprite) sprite = EconomyPopupParts::CurrencySprite(currency, 1);
    (void)type;
    icon->Initialize(sprite, MaterialType::UIClip, 70, false);
}

TreasureChestContents3RewardItemView* TreasureChestContents3RewardItemView::Create(GameObject* parent) {
    GameObject* root = Kit::Node("RewardItem", parent, {ListWidth, ItemHeight});
    auto* item = root->AddComponent<TreasureChestContents3RewardItemView>();
    // Across the 680 wide row the icon spans -315 to -245, the name -220 to 140 and the chance 145
    // to 315, so the three do not overlap. A wider name would run into the chance banner.
    item->_frame = Kit::Frame(root, "Frame", {ListWidth - 20, ItemHeight - 8}, {0, 0},
                              FrameGradientType::ChestInfoGuaranteedBlue);
    item->_icon = Picture(root, "Icon", 70, {-ListWidth / 2 + 60, 0});
    item->_name = Kit::Text(root, "Name", {360, 50}, {-40, 0}, TextStyleType::NavyDarkDefault, FontSize::Size30,
                            UI::TextAnchor::MiddleLeft);
    GameObject* chance = Kit::Frame(root, "ChanceBanner", {170, 46}, {ListWidth / 2 - 110, 0},
                                    FrameGradientType::RareOuter, 12)
                             ->GetGameObject();
    item->_chanceBanner = chance;
    item->_chanceText = Kit::Text(chance, "Text", {160, 42}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    return item;
}

void TreasureChestContents3RewardGroupView::Initialize(const TreasureChest& treasureChest,
                                                       const TreasureChestContent3Properties* properties,
                                                       const std::vector<TreasureChestOdds>& odds,
                                                       BannerGradientType bannerGradientType,
                                                       ILocalizedStringPtr titleText, TextStyleType titleTextStyle) {
    // The banner is switched before the rewards are made, because InstantiateRewards reads its
    // state to decide how much height to leave for it.
    SetActive(_bannerRoot.Get(), true);
    if (BannerGradient* banner = _banner.Get()) banner->ApplyStyle(bannerGradientType);
    if (KorvText* t = _title.Get()) {
        t->SetLocalizedString(std::move(titleText));
        t->ApplyStyle(titleTextStyle);
    }
    InstantiateRewards(treasureChest, properties, odds);
}

void TreasureChestContents3RewardGroupView::Initialize(const TreasureChest& treasureChest,
                                                       const TreasureChestContent3Properties* properties,
                                                       const std::vector<TreasureChestOdds>& odds) {
    // Switched off first for the same reason: the rows then begin at the group's top edge, with no
    // room kept for a title.
    SetActive(_bannerRoot.Get(), false);
    InstantiateRewards(treasureChest, properties, odds);
}

// Sets the group's height and stacks its rows from the top down around the group's middle. With a
// banner and two rewards the height is 50 + 168 = 218, the banner sits at 84 and the rows at 17
// and -67, the last ending at -109, the group's foot. It adds to the rows already there, so it is
// meant to run once for a group; the popup makes new groups at each Open.
void TreasureChestContents3RewardGroupView::InstantiateRewards(const TreasureChest& treasureChest,
                                                               const TreasureChestContent3Properties* properties,
                                                               const std::vector<TreasureChestOdds>& odds) {
    // The banner's own active state serves as the flag, so no extra parameter has to agree with
    // it.
    const bool banner = _bannerRoot.Get() && _bannerRoot.Get()->ActiveSelf();
    _height = (banner ? GroupBannerHeight : 0) + ItemHeight * static_cast<float>(odds.size());
    UI::RectTransform::Of(GetGameObject())->SetSizeDelta({ListWidth, _height});
    if (GameObject* b = _bannerRoot.Get())
        UI::RectTransform::Of(b)->SetAnchoredPosition({0, _height / 2 - GroupBannerHeight / 2});
    float y = _height / 2 - (banner ? GroupBannerHeight : 0) - ItemHeight / 2;
    for (const TreasureChestOdds& entry : odds) {
        auto* item = TreasureChestContents3RewardItemView::Create(GetGameObject());
        UI::RectTransform::Of(item->GetGameObject())->SetAnchoredPosition({0, y});
        item->Initialize(treasureChest, properties, entry.Key(), entry.Odds());
        _items.emplace_back(item);
        y -= ItemHeight;
    }
}

TreasureChestContents3RewardGroupView* TreasureChestContents3RewardGroupView::Create(GameObject* parent) {
    // The height of 100 is provisional; InstantiateRewards sets the real one from the number of
    // rewards.
    GameObject* root = Kit::Node("RewardGroup", parent, {ListWidth, 100});
    auto* group = root->AddComponent<TreasureChestContents3RewardGroupView>();
    GameObject* bannerRoot = Kit::Node("Banner", root, {ListWidth, GroupBannerHeight});
    group->_bannerRoot = bannerRoot;
    group->_banner = Kit::Banner(bannerRoot, "Gradient", {ListWidth - 40, GroupBannerHeight - 6}, {0, 0},
                                 BannerGradientType::Yellow);
    group->_title = Kit::Text(bannerRoot, "Title", {ListWidth - 60, GroupBannerHeight - 8}, {0, 0},
                              TextStyleType::WhiteHeaderSh, FontSize::Size30);
    return group;
}

// There is no Show for this view: the popup makes it anew at each Open and destroys it on closing,
// so the drift starts here at once.
void TreasureChestContents3LandmarkRewardView::Initialize(Timing* timing,
                                                         const TreasureChestContent3Properties* properties) {
    if (!_fluttering.Get()) _fluttering = MakeFluttering(GetGameObject(), timing);
    if (FlutteringDrift* f = _fluttering.Get()) f->Play(FlutteringDrift::Boost);
    if (!properties) return;
    const std::shared_ptr<const BuildingProperties> landmarks[] = {
        properties->BannerLandmark1(), properties->BannerLandmark2(), properties->BannerLandmark3()};
    for (int i = 0; i < 3; ++i) ShowBuilding(_images[i].Get(), landmarks[i], 125);
}

TreasureChestContents3LandmarkRewardView* TreasureChestContents3LandmarkRewardView::Create(GameObject* parent) {
    GameObject* root = Kit::Node("LandmarkReward", parent, {ListWidth, 170});
    auto* view = root->AddComponent<TreasureChestContents3LandmarkRewardView>();
    // Must be the first child, as the drift is fitted to child 0 and inserted right after it.
    Kit::Frame(root, "Background", {ListWidth - 20, 160}, {0, 0}, FrameGradientType::ChestInfoPurple);
    for (int i = 0; i < 3; ++i) view->_images[i] = Picture(root, Fmt("Landmark{0}", i + 1), 150, {-210.0f + 210.0f * i, 0});
    return view;
}

void TreasureChestContents3BonusLandmarkRewardView::Initialize(VIPGameManager* vipGameManager,
                                                               const TreasureChestContent3Properties* properties,
                                                               const TreasureChest& treasureChest,
                                                               ILocalizedStringPtr titleText) {
    // The manager goes in before the animation is shown, the same order the banners keep between
    // Initialize and Show.
    if (Korv::VIPAnimation* vip = _vipAnimation.Get()) {
        vip->Initialize(vipGameManager);
        vip->Show();
    }
    // Without properties, or when they name no bonus landmark, the picture is hidden and the texts
    // remain.
    ShowBuilding(_image.Get(), properties ? properties->BonusLandmarkItem() : nullptr, 125);
    if (KorvText* t = _title.Get()) t->SetLocalizedString(std::move(titleText));
    if (KorvText* t = _chance.Get()) t->SetLocalizedString(PercentChance(treasureChest.Properties().BonusLandmarkChance()));
    // A chest that already guarantees a landmark gives this one on top of it, so the text then
    // speaks of an extra building.
    if (KorvText* t = _reward.Get())
        t->SetLocalizedString(Localization::Key(treasureChest.Properties().ContainsGuaranteed("Landmark") >= 1
                                                    ? "extra_ultra_rare_building"
                                                    : "ultra_rare_building"));
}

TreasureChestContents3BonusLandmarkRewardView* TreasureChestContents3BonusLandmarkRewardView::Create(GameObject* parent) {
    GameObject* root = Kit::Node("BonusLandmarkReward", parent, {ListWidth, 170});
    auto* view = root->AddComponent<TreasureChestContents3BonusLandmarkRewardView>();
    Kit::Frame(root, "Background", {ListWidth - 20, 160}, {0, 0}, FrameGradientType::ChestInfoVIP);
    view->_image = Picture(root, "Image", 150, {-220, 0});
    // The VIP icon over the picture's upper left corner.
    view->_vipAnimation = VIPAnimation::Create(root, {56, 56}, {-280, 48});
    view->_title = Kit::Text(root, "Title", {400, 44}, {90, 45}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    view->_reward = Kit::Text(root, "Reward", {400, 40}, {90, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    view->_chance = Kit::Text(root, "Chance", {400, 40}, {90, -45}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    return view;
}

// Heights of the list alone, not of the window: Open adds the room above and below it. An unknown
// type gets a middle value and no error.
float TreasureChestContents3Popup::PopupHeights(TreasureChestType type) {
    switch (type) {
        case TreasureChestType::Silver: return 480;
        case TreasureChestType::Gold: return 530;
        case TreasureChestType::Platinum: return 615;
        default: return 500;
    }
}

// Sorts a landmark to the front whatever its odds, then the rest from the rarest to the surest. A
// landmark at 1, a gold building at 0.1 and a cash building at 1 come out in just that order.
// Equal odds give 0, which leaves the order to the sort.
int TreasureChestContents3Popup::CompareOdds(const TreasureChestOdds& x, const TreasureChestOdds& y) {
    if (x.Key() == y.Key()) return 0;
    if (x.Key() == "Landmark") return -1;
    if (y.Key() == "Landmark") return 1;
    return x.Odds() < y.Odds() ? -1 : (y.Odds() < x.Odds() ? 1 : 0);
}

void TreasureChestContents3Popup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    TreasureChestContentsPopupBase::Initialize(model, popupViewModel);
    // Both pointers are kept for the entries that each Open creates. Either may be null, so the
    // entries have to cope with missing properties.
    _properties =
        _services.properties ? _services.properties->Fixed<Slots::TreasureChestContent3Properties>().get() : nullptr;
    _timing = popupViewModel ? popupViewModel->Get<Timing>() : nullptr;
}

void TreasureChestContents3Popup::Open(const PopupRequestPtr& request) {
    TreasureChestContentsPopupBase::Open(request);
    // The base Open has already closed the popup if there is no chest, and everything below uses
    // the chest without a test.
    if (!_treasureChest) return;
    const TreasureChestType type = _treasureChest->Properties().TreasureChestType();
    if (KorvText* t = _titleText.Get()) t->SetLocalizedString(_treasureChest->Name());
    if (UI::Image* icon = _chestIcon.Get()) icon->SetSprite(ChestSprite(type));
    _contentHeight = PopupHeights(type);
    // The window grows with the chest's list, which fills it between the
    // title and the price buttons.
    FitWindow(_contentHeight + ListTopInset + ListBottomInset);

    // Entries appear in the order in which they are added: guaranteed landmarks first, then the
    // bonus landmark, then the rewards.
    if (_treasureChest->Properties().ContainsGuaranteed("Landmark") >= 1) {
        auto* entry = TreasureChestContents3LandmarkRewardView::Create(_listContent.Get());
        entry->Initialize(_timing, _properties);
        // The 170 repeats the height with which the view is built; the list reserves exactly what
        // is passed here.
        Add(entry->GetGameObject(), 170);
    }
    if (_hasBonusLandmarkChance) {
        const ChestShopProductBundle* bundle = _treasureChest->ShopProductBundle().get();
        // The flag can be true while the event is null, so the entry falls back on a general
        // title.
        LiveOpsEvent* event = bundle ? bundle->KeyToSuccesEvent() : nullptr;
        auto* entry = TreasureChestContents3BonusLandmarkRewardView::Create(_listContent.Get());
        entry->Initialize(_services.vipGameManager, _properties, *_treasureChest,
                          event ? event->Title() : Localization::Key("limited_time_offer"));
        Add(entry->GetGameObject(), 170);
    }
    // Version 4 gets one sorted list without group titles. Every other variant, including one that
    // has no popup of its own, gets the titled groups of variant 3.
    if (_variant == TreasureChestContentPopupVariant::Version4) InstantiateRewardsWithoutBanners();
    else InstantiateRewardsWithBanners();
    // Last, as it gives a size to the entries added so far; one added afterwards would have none
    // and would shift the pairs of entry and height for nobody else.
    LayOut();
}

void TreasureChestContents3Popup::InstantiateRewardsWithoutBanners() {
    // The list is a copy, so sorting it leaves the chest's own order untouched. The sort is stable
    // and keeps rewards of equal odds in the order the chest gives them.
    std::vector<TreasureChestOdds> all = _treasureChest->GetAllRewards();
    std::stable_sort(all.begin(), all.end(),
                     [](const TreasureChestOdds& x, const TreasureChestOdds& y) { return CompareOdds(x, y) < 0; });
    auto* group = TreasureChestContents3RewardGroupView::Create(_listContent.Get());
    group->Initialize(*_treasureChest, _properties, all);
    Add(group->GetGameObject(), group->Height());
}

// Rare rewards come before guaranteed ones, each group in the order the chest gives. An empty list
// makes no group at all, so no title stands over nothing.
void TreasureChestContents3Popup::InstantiateRewardsWithBanners() {
    const std::vector<TreasureChestOdds> rare = _treasureChest->GetRareRewards();
    if (!rare.empty()) {
        auto* group = TreasureChestContents3RewardGroupView::Create(_listContent.Get());
        group->Initialize(*_treasureChest, _properties, rare, BannerGradientType::Yellow,
                          Localization::Key("rare_rewards"), TextStyleType::TMPYellowSmall);
        // The height is known only after Initialize has counted the rewards, so the group is added
        // to the list after that.
        Add(group->GetGameObject(), group->Height());
    }
    const std::vector<TreasureChestOdds> guaranteed = _treasureChest->GetGuaranteedRewards();
    if (!guaranteed.empty()) {
        auto* group = TreasureChestContents3RewardGroupView::Create(_listContent.Get());
        group->Initialize(*_treasureChest, _properties, guaranteed, BannerGradientType::Blue,
                          Localization::Key("guaranteed_rewards"), TextStyleType::TMPBlueSmall);
        Add(group->GetGameObject(), group->Height());
    }
}

// The two lists run in parallel: LayOut finds an entry's height by its index, so both must grow
// and be cleared together.
void TreasureChestContents3Popup::Add(GameObject* entry, float height) {
    _created.emplace_back(entry);
    _heights.push_back(height);
}

// The list's column stacks the entries by their preferred heights.
void TreasureChestContents3Popup::LayOut() {
    for (std::size_t i = 0; i < _created.size(); ++i) {
        GameObject* o = _created[i].Get();
        // An entry that is gone is skipped without shifting the index, so the others still get
        // their own heights.
        if (!o) continue;
        // The layout component is added once to an entry, as the entries are new at each Open and
        // LayOut runs once there.
        auto* element = o->AddComponent<UI::LayoutElement>();
        element->SetPreferredWidth(ListWidth);
        element->SetPreferredHeight(_heights[i]);
    }
    // The list opens at its top, its landmark entries in view. (The
    // original sets position 0 on the list while it is still empty, before
    // the entries are added, where it moves nothing; set on the filled list
    // it would open at the foot.)
    if (UI::ScrollRect* scroll = _scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
}

// The sale and the key-to-success event have separate places here, so both can show at once,
// unlike in variant 2 where one gives way to the other. Neither touches the title. The base Open
// calls this before the list is filled.
void TreasureChestContents3Popup::UpdateLiveOpsEvents(LiveOpsEvent* keyToSuccessEvent, LiveOpsEvent* saleEvent) {
    auto* timer = _saleTimer.Get();
    // The banner counts down to the event's end, so a sale without an event shows neither banner
    // nor badge here.
    if (_isOnSale && saleEvent) {
        SetActive(_saleBannerRoot.Get(), true);
        if (timer) timer->StartTimer(saleEvent->EndDateTime(), true);
        if (auto* badge = _saleBadge.Get()) badge->Show();
    } else {
        SetActive(_saleBannerRoot.Get(), false);
        // Stopped explicitly, as the same timer may still be running from an earlier Open that had
        // a sale.
        if (timer) timer->StopTimer();
        if (auto* badge = _saleBadge.Get()) badge->Hide();
    }
    if (auto* banner = _keyToSuccessBanner.Get()) {
        if (_hasBonusLandmarkChance && keyToSuccessEvent)
            banner->Show(keyToSuccessEvent->Title(), keyToSuccessEvent->EndDateTime(), false);
        else banner->Hide();
    }
}

// The list's entries belong to one opening and are destroyed here, so the next Open starts with an
// empty list. The references are tested, as an entry may have gone already.
void TreasureChestContents3Popup::Closed() {
    for (const auto& ref : _created)
        if (GameObject* o = ref.Get()) GameObject::Destroy(o);
    _created.clear();
    _heights.clear();
    _treasureChest = nullptr;
    Popup::Closed();
}

TreasureChestContents3Popup* TreasureChestContents3Popup::Create(GameObject* parent) {
    auto* popup = EconomyPopupParts::Root<TreasureChestContents3Popup>(parent, "TreasureChestContents3Popup");
    KorvText* title = nullptr;
    // The height at build time only; Open fits the window to the chest's list.
    constexpr float Height = 690;
    GameObject* window = popup->BuildFrame({820, Height}, &title);
    popup->_titleText = title;
    popup->_chestIcon = Kit::Icon(window, "ChestIcon", {110, 110}, {-340, 300});
    // The icon and, below, the sale banner are added after BuildFrame has pinned its parts, so
    // they are pinned one by one. Without this they would keep their distance from the middle and
    // drift off the top edge when the height changes.
    popup->PinToEdge(popup->_chestIcon.Get()->GetGameObject());
    popup->_saleTimer = MakeSaleBanner(window, {300, 50}, {200, 300}, nullptr);
    // The timer sits on the time text, whose parent is the banner to switch. The same object is
    // what gets pinned.
    popup->_saleBannerRoot = popup->_saleTimer.Get()->GetGameObject()->Parent();
    popup->PinToEdge(popup->_saleBannerRoot.Get());
    Kit::ScrollListParts list = Kit::ScrollList(window, "Rewards", {ListWidth + 20, Height - ListTopInset - ListBottomInset},
                                                {0, (ListBottomInset - ListTopInset) / 2}, 8, true);
    UI::RectTransform* listRect = UI::RectTransform::Of(list.object);
    // The list is stretched between the window's foot and top and so grows with it, where a pinned
    // part would only move. The offsets keep it 700 wide, from -350 to 350, and leave the insets
    // free for the title and the buttons. Its height is then the window's less both insets, which
    // is the content height Open asked for unless the screen limits it.
    listRect->SetAnchors({0.5f, 0}, {0.5f, 1});
    listRect->SetOffsetMin({-(ListWidth + 20) / 2, ListBottomInset});
    listRect->SetOffsetMax({(ListWidth + 20) / 2, -ListTopInset});
    // Open creates the entries under this object, whose layout stacks them, and not under the
    // list's outer object.
    popup->_listContent = list.content->GetGameObject();
    popup->_scroll = list.scroll;
    return popup;
}

}  // namespace Korv
