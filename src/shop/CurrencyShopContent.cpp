/*
 * Builds and refreshes the shop strip of one currency: cards for its product bundles, for gold
 * perhaps a subscription card, and event banners at its foot. Create makes the strip and the
 * banners, Initialize fetches the services and has UpdateIAPItems lay out the cards, and Show and
 * Hide switch the whole. Building settles a card's place, look and value ratios; the Refresh
 * methods then write prices, amounts and sale effects from the bundles' present state. A card
 * names its bundle by index and reaches its widgets through weak references. A purchase locks the
 * buy buttons until one of its callbacks frees them.
 */
#include "shop/CurrencyShopContent.h"

#include <algorithm>

#include "analytics/GameTuneManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/EnumNames.h"
#include "core/Log.h"
#include "economy/GameStats.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "core/services/Timing.h"
#include "liveops/LiveOpsEvent.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "shop/CurrencyIapShopItemProperties.h"
#include "shop/types/VIPGameManager.h"
#include "ui/FlutteringDrift.h"
#include "ui/FrameGradient.h"
#include "ui/FrameGradientAssetCollection.h"
#include "ui/tweening/Tweener.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/widgets/AnimatedBannerWithTimerAndVIPIcon.h"
#include "ui/widgets/DateTimeTimerView.h"
#include "ui/widgets/VIPAnimation.h"
#include "shop/PurchaseHandler.h"
#include "shop/SaleBadgeB.h"
#include "shop/ShopManager.h"
#include "shop/TemporaryGoldSubscriptionManager.h"
#include "shop/TemporaryGoldSubscriptionPopups.h"
#include "ui/popups/PopupManager.h"
#include "shop/types/Korv5StoreProduct.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

namespace {

// The space between neighbouring cards and between the two halves of a double slot.
constexpr float SlotGap = 14;

// For amounts that come on top of another: the bonus keys in both looks and the bonus currency in
// look A.
Translation::ILocalizedStringPtr Plus(std::int64_t amount) {
    return Localization::Format(Localization::Key("plus"), Localization::Integer(amount));
}

// Look B writes its pack amounts through this, where look A writes the plain number.
Translation::ILocalizedStringPtr Times(std::int64_t amount) {
    return Localization::Format(Localization::Key("Xtimes"), Localization::Integer(amount));
}

// Shows or hides a label whose widget may already be gone. The text is set only when the label is
// shown and a text is given, so a hidden label keeps its old one.
void ShowLabel(const WeakRef<Kit::Label>& label, bool shown, Translation::ILocalizedStringPtr text = nullptr) {
    Kit::Label* l = label.Get();
    if (!l) return;
    l->GetGameObject()->SetActive(shown);
    if (shown && text) l->SetLocalizedString(std::move(text));
}

}  // namespace

// ---- values ---------------------------------------------------------------------------------

std::vector<CurrencyShopContent::Slot> CurrencyShopContent::StripSlots(int bundleCount, bool subscription) {
    // Shares the bundles out over the strip's places. The subscription needs a place of its own,
    // so the first two bundles then move into one double slot. Five bundles with a subscription
    // give Double(0, 1), Single 2, 3 and 4 and the subscription: five slots, as many as the five
    // bundles take alone.
    std::vector<Slot> slots;
    for (int i = 0; i < bundleCount;) {
        // A single bundle has no partner to share a slot with, so it stays a full card beside the
        // subscription.
        if (i == 0 && subscription && bundleCount > 1) {
            slots.push_back({Slot::Kind::Double, 0, 1});
            i += 2;
        } else {
            slots.push_back({Slot::Kind::Single, i, -1});
            ++i;
        }
    }
    if (subscription) slots.push_back({Slot::Kind::Subscription, -1, -1});
    return slots;
}

// Currency per unit of price, with the price rounded to a whole number so that 4.99 counts as 5:
// 500 gold at 4.99 gives 100. Halves round to the even neighbour, so 2.5 counts as 2.
Decimal CurrencyShopContent::GetAmountPerPrice(const Korv5StoreProduct& product) {
    const Decimal price = Decimal::Round(product.Price(), 0, MidpointRounding::ToEven);
    // A price below one half rounds to zero, and this check keeps it from becoming the divisor.
    // Zero stands for "no rate" in the two ratios below.
    if (price <= Decimal::Zero || product.Currencies().empty()) return Decimal::Zero;
    return Decimal(product.Currencies().front().amount) / price;
}

// Look A's value ratio, the whole rate against the baseline: 120 per unit against 100 gives 1.2,
// shown as 120%. With either rate missing it is One, which shows no badge.
Decimal CurrencyShopContent::RatioA(const Decimal& amountPerPrice, const Decimal& lowest) {
    if (amountPerPrice > Decimal::Zero && lowest > Decimal::Zero) return amountPerPrice / lowest;
    return Decimal::One;
}

// Look B's ratio is just the gain over the baseline: 120 against 100 gives 0.2. A rate that is
// missing, equal or lower gives One rather than zero or a negative share.
Decimal CurrencyShopContent::RatioB(const Decimal& amountPerPrice, const Decimal& lowest) {
    if (lowest > Decimal::Zero && amountPerPrice > lowest) return (amountPerPrice - lowest) / lowest;
    return Decimal::One;
}

// How much of a pack's amount is its bonus over the baseline rate, cut down to a round step. For
// 1300 gold at a ratio of 1.25 the base is 1300 / 1.25 = 1040, the difference 260, and the steps
// of 50 make it 250. A ratio of One leaves no bonus.
std::int64_t CurrencyShopContent::ExtraValueAmount(std::int64_t value, const Decimal& valuePercentage,
                                                   CurrencyType currency) {
    if (valuePercentage <= Decimal::Zero) return 0;
    const std::int64_t step = currency == CurrencyType::Gold ? 50 : 500000;
    const std::int64_t base = Decimal::Floor(Decimal(value) / valuePercentage).ToInt64();
    // The integer division drops the remainder before the multiplication, so the order of the two
    // matters.
    return (value - base) / step * step;
}

// ---- the strip ------------------------------------------------------------------------------

void CurrencyShopContent::Initialize(PopupViewModel* popupViewModel, std::string currency) {
    // Set first, because the subscription to GameTune's answer and the building of the cards below
    // both depend on the currency's name.
    _currency = std::move(currency);
    if (popupViewModel) {
        _shopManager = popupViewModel->Get<ShopManager>();
        _purchaseHandler = popupViewModel->Get<PurchaseHandler>();
        _gameStats = popupViewModel->Get<GameStats>();
        _subscriptionManager = popupViewModel->Get<TemporaryGoldSubscriptionManager>();
        _popupManager = popupViewModel->Get<PopupManager>();
        _timing = popupViewModel->Get<Timing>();
        _vipGameManager = popupViewModel->Get<VIPGameManager>();
        _queries = popupViewModel->Get<LiveOpsEventQueryManager>();
        // The two property sets are kept as raw pointers into what Properties holds, and stay
        // optional: the code that reads them checks for null.
        if (const Properties* properties = popupViewModel->Get<Properties>()) {
            _flags = properties->Fixed<Slots::FeatureFlagProperties>().get();
            _itemProperties = properties->Fixed<Slots::CurrencyIapShopItemProperties>().get();
        }
    }
    _gameTune = popupViewModel ? popupViewModel->Get<GameTuneManager>() : nullptr;
    // The banners exist already, since Create builds them; what they still lack is the VIP
    // manager.
    for (const auto& banner : {_keyToSuccessBannerA, _keyToSuccessBannerB})
        if (AnimatedBannerWithTimerAndVIPIcon* b = banner.Get()) b->Initialize(_vipGameManager);
    // An answer about the subscription changes the strip the next time it shows.
    if (_gameTune && _currency == "Gold")
        _subscriptionAnswered =
            _gameTune->TemporaryGoldSubscriptionQuestion().AnswerReceivedEvent.Subscribe([this] { _shouldUpdate = true; });
    // A change of the bundles rebuilds at once, shown or not.
    if (_shopManager) _bundlesChanged = _shopManager->ShopProductBundlesChangedEvent.Subscribe([this] { UpdateIAPItems(); });
    // Builds the first set of cards. While the strip has not been shown, this does not refresh
    // them or count their products as viewed.
    UpdateIAPItems();
}

// Decides whether the strip has a subscription card: just for gold, and just with a manager. An
// enabled GameTune question has the last word; without one the feature flag decides. A true result
// thus guarantees the manager that BuildSubscriptionCard uses without a check.
bool CurrencyShopContent::ShowsSubscription() const {
    if (_currency != "Gold" || !_subscriptionManager) return false;
    if (_gameTune && _gameTune->IsAvailable() && _gameTune->TemporaryGoldSubscriptionQuestion().IsEnabled())
        return _gameTune->TemporaryGoldSubscriptionQuestion().SuggestedOption() == TemporaryGoldSubscriptionOptions::On;
    return _flags && _flags->TemporaryGoldSubscriptionEnabled();
}

// True when GameTune rather than the balancing data sets the style. It also proves _gameTune
// non-null, which StyleFlag and Show rely on.
bool CurrencyShopContent::AsksShopStyle() const {
    return _gameTune && _gameTune->IsAvailable() && _gameTune->Shop2IAPStyleQuestion().IsEnabled();
}

// Picks one style switch. While the question is asked, its suggested option decides every switch
// and the balancing value is ignored, so the two sources are not mixed within one style.
bool CurrencyShopContent::StyleFlag(int flag, bool balancing) const {
    if (AsksShopStyle())
        return HasFlag(_gameTune->Shop2IAPStyleQuestion().SuggestedOption(), static_cast<Shop2IAPStyleOptions>(flag));
    return balancing;
}

bool CurrencyShopContent::ShowAddedValue() const {
    return StyleFlag(static_cast<int>(Shop2IAPStyleOptions::AddedValue),
                     _itemProperties && _itemProperties->ShowAddedValue());
}

bool CurrencyShopContent::ShowSaleBadge() const {
    return StyleFlag(static_cast<int>(Shop2IAPStyleOptions::SaleBadge), _itemProperties && _itemProperties->ShowSaleBadge());
}

bool CurrencyShopContent::ShowBannerCurrencyIcon() const {
    return StyleFlag(static_cast<int>(Shop2IAPStyleOptions::CurrencyIcon),
                     _itemProperties && _itemProperties->ShowBannerCurrencyIcon());
}

// Reports a collected purchase to the GameTune questions as their reward. The style question is
// left out in look B, because the switches it sets are read in look A's refresh alone.
void CurrencyShopContent::Bought(const std::shared_ptr<Korv5StoreProduct>& product) {
    if (!_gameTune || !product) return;
    _gameTune->TemporaryGoldSubscriptionQuestion().TryReward(*product);
    if (!_lookB) _gameTune->Shop2IAPStyleQuestion().TryReward(*product);
}

// Every name other than "Gold" counts as cash.
CurrencyType CurrencyShopContent::Currency() const {
    return _currency == "Gold" ? CurrencyType::Gold : CurrencyType::Cash;
}

void CurrencyShopContent::UpdateIAPItems() {
    GameObject* strip = _strip.Get();
    if (!strip) return;
    // Walks a copy of the list, so the loop holds even if destroying a child changes the parent's
    // own list. Each child is hidden first, so the old cards are out of sight whenever the
    // destruction takes effect.
    for (GameObject* child : std::vector<GameObject*>(strip->Children())) {
        child->SetActive(false);
        GameObject::Destroy(child);
    }
    // The records go together with their widgets, because their weak references would lead nowhere
    // after this.
    _cards.clear();
    _subscription = {};
    const ShopManager::Bundles* bundles = _shopManager ? _shopManager->GetShopBundles(_currency) : nullptr;
    if (!bundles && _shopManager)
        Log::Error("Can't determine product currency for ShopMenuTabs: " + _currency);
    // An unknown currency counts as no bundles. The strip can still hold a subscription card then.
    const int count = bundles ? static_cast<int>(bundles->size()) : 0;
    // The first bundle's normal rate is the baseline for all cards. The list is not searched for a
    // lower one, so the bundles are expected to begin with the poorest value.
    const Decimal lowest =
        count > 0 && (*bundles)[0]->NormalStoreProduct() ? GetAmountPerPrice(*(*bundles)[0]->NormalStoreProduct()) : Decimal::Zero;
    // The look is chosen once per rebuild and kept in a member, so that building, refreshing and
    // the banners agree until the next one.
    _lookB = _flags && _flags->UseAlternativeShopPopup2Items();
    _slots = StripSlots(count, ShowsSubscription());
    // At least Packs places are counted, so a short list leaves room at the right instead of
    // stretching its cards.
    const int places = std::max<int>(Packs, static_cast<int>(_slots.size()));
    // A margin of 15 stays free at both ends. A strip 930 wide with 6 places gives slots of 150:
    // the first centre lies at -465 + 15 + 75 = -375, and a card is 150 - 14 = 136 wide.
    const float slotWidth = (_size.x - 30) / static_cast<float>(places);
    for (std::size_t s = 0; s < _slots.size(); ++s) {
        const Slot& slot = _slots[s];
        const float x = -_size.x / 2 + 15 + slotWidth * (static_cast<float>(s) + 0.5f);
        const Vector2 full{slotWidth - SlotGap, _size.y - 40};
        if (slot.kind == Slot::Kind::Subscription) {
            BuildSubscriptionCard(strip, full, {x, 0});
            continue;
        }
        const std::vector<int> packs = slot.kind == Slot::Kind::Double ? std::vector<int>{slot.first, slot.second}
                                                                       : std::vector<int>{slot.first};
        for (std::size_t p = 0; p < packs.size(); ++p) {
            const auto& bundle = (*bundles)[packs[p]];
            // The slots are already shared out, so an invalid bundle leaves its place empty.
            // _cards can thus be shorter than the bundle list, which is why a card carries its
            // bundle's index.
            if (!bundle->IsValid()) {
                Log::Warning("Currency shop product bundle is invalid!");
                continue;
            }
            Card card;
            card.bundle = packs[p];
            card.halfSize = packs.size() > 1;
            // Two half cards and the gap fill one slot's height. With a full height of 414 each
            // half is (414 - 14) / 2 = 200 high, centred at 107 above and below the middle, the
            // first pack on top.
            const Vector2 size = card.halfSize ? Vector2{full.x, (full.y - SlotGap) / 2} : full;
            const float y = card.halfSize ? (p == 0 ? 1.f : -1.f) * (size.y + SlotGap) / 2 : 0.f;
            BuildCard(card, strip, size, {x, y}, lowest);
            _cards.push_back(std::move(card));
        }
    }
    // Cards of a strip that isn't showing stay unfilled; Show refreshes them. This also keeps
    // unseen products from counting as viewed.
    if (_visible) Refresh();
}

// Creates one card's widgets and notes them in the record. Positions, fonts and ratios are settled
// here; the amounts, the price and what is visible come from RefreshCard. The caller has checked
// the bundle with IsValid, and its products are read here without another check.
void CurrencyShopContent::BuildCard(Card& card, GameObject* parent, Vector2 size, Vector2 position,
                                    const Decimal& lowest) {
    const auto& bundle = (*_shopManager->GetShopBundles(_currency))[card.bundle];
    const Decimal normal = GetAmountPerPrice(*bundle->NormalStoreProduct());
    // Look B needs a second ratio because its badge also shows the value of a sale. Look A needs
    // the bonus amount instead, which it can split off from the pack's amount.
    if (_lookB) {
        card.valuePercentage = RatioB(normal, lowest);
        card.saleValuePercentage = RatioB(GetAmountPerPrice(*bundle->SaleStoreProduct()), lowest);
    } else {
        card.valuePercentage = RatioA(normal, lowest);
        card.extra = ExtraValueAmount(bundle->NormalCurrency().amount, card.valuePercentage, Currency());
    }
    const bool half = card.halfSize;
    const float w = size.x, h = size.y;
    UI::Image* frame = Kit::Frame(parent, "Pack" + std::to_string(card.bundle + 1), size, position,
                                  _lookB ? FrameGradientType::NormalOuter : FrameGradientType::QuestInner);
    // The frame's own object is the card's root: the widgets below hang on it and go with it when
    // the strip is rebuilt.
    GameObject* root = frame->GetGameObject();
    card.root = root;
    card.frame = root->GetComponent<FrameGradient>();
    const CurrencyType currency = Currency();
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    const float top = h / 2;
    const float iconSize = half ? 64 : 110;
    const Vector2 iconAt = half ? Vector2{-w / 4, 12} : Vector2{0, 70};
    if (!_lookB) {
        // On a sale of its own the pack's currency drifts slowly up inside it.
        card.fluttering = FlutteringDrift::Make(root, _timing, {{_currency}, 60.0f, 0.3f, 0.9f});
        // Rays turn behind the pack's picture while it is on sale.
        const float raysSize = iconSize * 1.5f;
        UI::Image* rays = Kit::Icon(root, "Rays", {raysSize, raysSize}, iconAt, Kit::RaysSprite());
        GameObject* raysObject = rays->GetGameObject();
        // The angles 0 and -360 are the same position, so the looped turn joins up without a jump.
        auto* turn = raysObject->AddComponent<::Tweening::TransformRotationZTweenerTrack>();
        turn->Setup(raysObject, 0.0f, -360.0f, 0.0f, 12.0f);
        auto* turning = raysObject->AddComponent<::Tweening::Tweener>();
        turning->AddTrack(turn);
        turning->SetLoop(true);
        // Hidden until RefreshSaleEffects finds the bundle on sale.
        raysObject->SetActive(false);
        card.rays = raysObject;
        card.raysTweener = turning;
        // A half card gives up its countdown while key to success runs, whereas a full card shows
        // both.
        card.hideSaleTimerDuringKeyToSuccess = half;
    }
    card.label = Kit::Text(root, "ExtraLabel", {w - 16, 28}, {0, top - 18}, TextStyleType::GreenDefault, 22);
    if (_lookB) {
        // Without the sprite collection or a name for this pack the title stays empty, but its
        // ribbon is still drawn.
        const auto key = sprites ? sprites->GetCurrencyPackLocalization(currency, card.bundle) : std::nullopt;
        // The title stands on its ribbon across the top, clear of the label
        // over it; a half card has no label, so its title goes higher and
        // leaves the room under it to the struck-through amount of a sale.
        const Vector2 titleAt{0, top - (half ? 24.f : 54.f)};
        UI::Image* ribbon = Kit::Icon(root, "TitleRibbon", {w - 12, 32}, titleAt, Kit::PackagedArt(TitleRibbonArt));
        // The ribbon is stretched to the card's width, so it is sliced and released from its
        // picture's proportions.
        ribbon->SetPreserveAspect(false);
        ribbon->SetType(UI::Image::Type::Sliced);
        card.titleRibbon = ribbon;
        card.title = Kit::Text(root, "Title", {w - 20, 32}, titleAt,
                               TextStyleType::GrayDarkDefault, 26, UI::TextAnchor::MiddleCenter,
                               key && !key->empty() ? Localization::Key(*key) : Localization::EmptyLocalizedString());
    }
    Kit::Icon(root, "Icon", {iconSize, iconSize}, iconAt,
              sprites ? sprites->GetCurrencyPackSprite(currency, card.bundle) : nullptr);
    const Vector2 amountAt = half ? Vector2{w / 6, 30} : Vector2{0, -10};
    const int amountFont = _lookB ? (!half && currency == CurrencyType::Gold ? 50 : 40) : (half ? 30 : 40);
    // The resting place is remembered because look B moves the amount during a sale, and the
    // refresh has to find the way back.
    card.amountAt = amountAt;
    card.amount = Kit::Text(root, "Amount", {half ? w / 2 : w - 24, 46}, amountAt, TextStyleType::BlueDarkDefault, amountFont);
    // Look B: the struck-through amount over the amount, which steps down on
    // a sale to make room for it; on a half card it stands between the
    // title and the amount, on a full one under the pack's picture.
    const bool halfB = half && _lookB;
    const float strikeAbove = halfB ? 12.f : _lookB ? 18.f : 34.f;
    card.strike = Kit::Text(root, "StrikeThrough", {half ? w / 2 : w - 24, halfB ? 24.f : 30.f},
                            amountAt + Vector2{0, strikeAbove}, TextStyleType::GrayDarkDefault, halfB ? 20 : 24);
    // This and the next label share one place. The conditions in RefreshCard show at most one of
    // them in look A, and look B hides both.
    card.saleAmount = Kit::Text(root, "SaleAmount", {half ? w / 2 : w - 24, 40}, amountAt + Vector2{0, -36},
                                TextStyleType::OrangeDefault, 32);
    card.extraValue = Kit::Text(root, "ExtraValue", {half ? w / 2 : w - 24, 32}, amountAt + Vector2{0, -36},
                                TextStyleType::GreenDefault, 28);
    if (!_lookB) {
        // The currency beside the sale and bonus amounts, when the style asks.
        const SpritePtr smallest = sprites ? sprites->GetCurrencySprite(currency, CurrencySpriteSize::Smallest) : nullptr;
        const float labelWidth = half ? w / 2 : w - 24;
        // The icons are children of their labels, so an icon disappears with its amount and needs
        // just the style's switch in RefreshSaleEffects. The labels were created a few lines up,
        // hence no null checks here.
        card.saleIcon = Kit::Icon(card.saleAmount.Get()->GetGameObject(), "CurrencyIcon", {24, 24},
                                  {-labelWidth / 2 + (half ? -6.f : 12.f), 0}, smallest);
        card.extraIcon = Kit::Icon(card.extraValue.Get()->GetGameObject(), "CurrencyIcon", {24, 24},
                                   {-labelWidth / 2 + (half ? -6.f : 12.f), 0}, smallest);
        // The countdown to the sale's end takes the label's place at the top.
        // A half-size pack keeps it in a thin line above its struck-through amount.
        Kit::Label* time = Kit::Text(root, "SaleTimer", {w - 16, half ? 20.f : 28.f}, {0, top - (half ? 12.f : 18.f)},
                                     TextStyleType::PurpleShSt, half ? 17 : 24);
        // The timer sits on its label's own object, so switching that object switches both the
        // text and the component.
        auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
        timer->SetTimerLabel(time);
        time->GetGameObject()->SetActive(false);
        card.saleTimer = timer;
    }
    card.keys = Kit::Text(root, "BonusKeys", {w - 30, 30}, half ? Vector2{w / 6, -8} : Vector2{0, -80},
                          TextStyleType::GreenDefault, half ? 22 : 28);
    card.price = Kit::Text(root, "Price", {w - 30, 36}, half ? Vector2{0, -38} : Vector2{0, -115},
                           TextStyleType::BlueDarkDefault, half ? 24 : 30);
    KorvButton* buy = Kit::Button(root, "BuyButton", {w - 40, half ? 40.f : 60.f}, {0, -h / 2 + (half ? 26.f : 40.f)},
                                  ButtonStyleType::RectangleGreen, Localization::Key("buy"), half ? 24 : 30);
    // The handler keeps the bundle's index and not the card, because the card is a local of
    // UpdateIAPItems that is moved into _cards once it is built.
    const int pack = card.bundle;
    buy->OnClick.Add([this, pack] { Buy(pack); }, this);
    card.buy = buy;
    // The value badge: a round badge at the top right corner; its red face
    // (some two thirds of the picture, inside the white rim) holds "120%".
    // Look B's titles take the top, so its badge sits by the pack's picture:
    // at its right on a full card, over its upper left corner on a half one.
    const float badgeSize = half ? (_lookB ? 52.f : 60.f) : 80.f;
    const Vector2 badgeAt = _lookB ? (half ? Vector2{-w / 2 + 30, 14} : Vector2{w / 2 - 36, 66})
                                   : Vector2{w / 2 - (half ? 26.f : 36.f), top - (half ? 26.f : 74.f)};
    GameObject* badge =
        Kit::Icon(root, "ValueBadge", {badgeSize, badgeSize}, badgeAt, Kit::PackagedArt("HUD/Badge"))->GetGameObject();
    // The text's box keeps its corners inside the face, and the text keeps
    // to one line: German's "110 %" shrinks to it rather than reach the rim
    // or lose its sign to a second line.
    card.badgeText = Kit::Text(badge, "Percentage", {badgeSize * 0.6f, 24}, {0, 0}, TextStyleType::WhiteHeaderSh,
                               half ? (_lookB ? 13 : 14) : 17);
    card.badgeText.Get()->SetHorizontalOverflow(UI::HorizontalWrapMode::Overflow);
    card.badgeText.Get()->SetBestFit(half ? (_lookB ? 13 : 14) : 17, 8);
    if (!_lookB) {
        // Look A's sale badge: in the value badge's corner (which a sale
        // hides) on a full card; on a half one that corner holds the amounts,
        // so a smaller badge sits over the pack picture's upper left.
        const SpritePtr pointy = Kit::PackagedArt("Shop/SaleBadgePointy");
        const float saleSize = half ? 46.f : badgeSize;
        UI::Image* sale = Kit::Icon(root, "SaleBadge", {saleSize, saleSize},
                                    half ? Vector2{-w / 2 + 26, top - 38} : badgeAt,
                                    pointy ? pointy : Kit::PackagedArt("HUD/Badge"));
        Kit::Text(sale->GetGameObject(), "Text", {saleSize * 0.7f, 24}, {0, 0}, TextStyleType::WhiteHeaderSh,
                  half ? 12 : 18, UI::TextAnchor::MiddleCenter, Localization::Key("sale"));
        sale->GetGameObject()->SetActive(false);
        card.saleBadgeA = sale->GetGameObject();
    }
    // In look B one badge serves both value and sale. Its component gets both pictures and
    // switches between them. A missing round picture falls back to the plain badge, and a missing
    // pointed one to whatever the round one became.
    if (_lookB) {
        auto* saleBadge = badge->AddComponent<SaleBadgeB>();
        SaleBadgeB::Parts parts;
        parts.badgeImage = badge->GetComponent<UI::Image>();
        const SpritePtr round = Kit::PackagedArt("Shop/SaleBadgeRound"), pointy = Kit::PackagedArt("Shop/SaleBadgePointy");
        parts.roundSprite = round ? round : Kit::PackagedArt("HUD/Badge");
        parts.pointySprite = pointy ? pointy : parts.roundSprite;
        parts.percentageText = card.badgeText.Get();
        saleBadge->SetParts(parts);
        card.saleBadge = saleBadge;
    }
    card.badge = badge;
}

// Builds the subscription's card, which UpdateIAPItems asks for when StripSlots has given it a
// slot. The gold amounts are written once here; the price and the button's state follow in
// RefreshSubscription.
void CurrencyShopContent::BuildSubscriptionCard(GameObject* parent, Vector2 size, Vector2 position) {
    UI::Image* frame = Kit::Frame(parent, "TemporaryGoldSubscription", size, position,
                                  _lookB ? FrameGradientType::NormalOuter : FrameGradientType::QuestInner);
    GameObject* root = frame->GetGameObject();
    _subscription.root = root;
    const float w = size.x, h = size.y;
    auto* sprites = CurrencySpriteAssetCollection::Instance();
    // The title's box ends 4 px short of the question mark at its right
    // (it reached 2 px under its rim, and a one-line title ran onto it).
    _subscription.title = Kit::Text(root, "Title", {w - 62, 50}, {-17, h / 2 - 30}, TextStyleType::OrangeDefault, 22,
                                    UI::TextAnchor::MiddleCenter, Localization::Key("temporary_gold_subscription_title"));
    // The question mark opens what the subscription gives, with its price.
    KorvButton* question = Kit::Button(root, "QuestionMarkButton", {40, 40}, {w / 2 - 24, h / 2 - 26},
                                       ButtonStyleType::RoundedBlue, Localization::Literal("?"), 26);
    question->OnClick.Add([this] { OnQuestionMarkClicked(); }, this);
    _subscription.questionMark = question;
    // Pack pictures are indexed from 0, so Packs is the index right after those of Packs packs.
    Kit::Icon(root, "Icon", {100, 100}, {0, 70},
              sprites ? sprites->GetCurrencyPackSprite(CurrencyType::Gold, Packs) : nullptr);
    const TextStyleType style = TextStyleType::BlueDarkDefault;
    const int total = _subscriptionManager->TotalAmountOfGold();
    const int instant = _subscriptionManager->GoldAtStartOfSubscription();
    const int daily = _subscriptionManager->GoldPerDay();
    const auto days = Localization::Integer(TemporaryGoldSubscriptionManager::SubscriptionDurationInDays);
    std::vector<Translation::ILocalizedStringPtr> texts;
    // Look A opens with the total in large type, then the instant and the daily share. Look B
    // leaves the total out and has two lines.
    if (_lookB) {
        texts = {Localization::Format(Localization::Key("plus_x_instant"), Localization::Integer(instant)),
                 Localization::Format(Localization::Key("receive_x_gold_daily"), Localization::Integer(daily), days)};
    } else {
        texts = {Localization::Integer(total),
                 Localization::Format(Localization::Key("x_instantly"), Localization::Integer(instant)),
                 Localization::Format(Localization::Key("plus_x_daily"), Localization::Integer(daily), days)};
    }
    // The y runs downwards from line to line. In look A the total stands at 0 and the others at
    // -44 and -92; in look B the two lines stand at -34 and -82.
    float y = _lookB ? -30 : 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool big = !_lookB && i == 0;
        _subscription.texts.push_back(Kit::Text(root, "Text" + std::to_string(i), {w - 20, big ? 40.f : 48.f},
                                                {0, big ? y : y - 4}, style, big ? 40 : 22, UI::TextAnchor::MiddleCenter,
                                                texts[i]));
        y -= big ? 40 : 48;
    }
    // The label starts empty and gets the store's price at the next refresh.
    KorvButton* buy = Kit::Button(root, "BuyButton", {w - 40, 60}, {0, -h / 2 + 40}, ButtonStyleType::RectangleGreen,
                                  Localization::EmptyLocalizedString());
    buy->OnClick.Add([this] { BuySubscription(); }, this);
    _subscription.buy = buy;
}

// Opens the subscription's popup within the sequence that Show was given, so it belongs to the
// shop popup now open. Hide lets go of that sequence.
void CurrencyShopContent::OnQuestionMarkClicked() {
    if (_popupManager)
        _popupManager->RequestInSequence(_activePopupSequence, std::make_shared<BuyTemporaryGoldSubscriptionPopupRequest>());
}

// Makes the strip visible and brings it up to date. It may be called while the strip is already
// showing: the old state is noted first and passed on to the banners, which are told whether the
// strip was open before.
void CurrencyShopContent::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    _activePopupSequence = std::move(activePopupSequence);
    const bool wasVisible = _visible;
    _visible = true;
    GetGameObject()->SetActive(true);
    // A change noted while the strip was hidden is applied now. The mark is cleared first, and the
    // rebuild comes before the buttons are set, so the new cards get the right state too.
    if (_shouldUpdate) {
        _shouldUpdate = false;
        UpdateIAPItems();
    }
    // Tells GameTune that its suggested style is now really in use, which happens at each showing
    // and not when the answer arrives.
    if (AsksShopStyle()) _gameTune->Shop2IAPStyleQuestion().Use(_gameTune->Shop2IAPStyleQuestion().SuggestedOption());
    // A purchase begun earlier may still be running; the buttons then stay locked until its
    // callback frees them.
    SetButtonsInteractable(!_purchaseHandler || !_purchaseHandler->IsPurchaseInFlight());
    Refresh();
    UpdateEventBanners(true, wasVisible);
}

// The counterpart of Show. The cards stay built for the next showing, and the subscriptions to
// changes stay in place, so a hidden strip still follows its bundles.
void CurrencyShopContent::Hide() {
    _activePopupSequence.reset();
    UpdateEventBanners(false, _visible);
    _visible = false;
    GetGameObject()->SetActive(false);
}

// Writes the present state into the cards already built, without creating any. It also counts the
// products as viewed and restarts the sale effects, so it belongs to moments when the strip is on
// screen.
void CurrencyShopContent::Refresh() {
    for (Card& card : _cards) RefreshCard(card);
    RefreshSubscription();
}

// Fills one card from its bundle. The bundle is looked up afresh by index instead of being kept,
// so the card follows the manager's current list. An index past its end leaves the card as it was.
void CurrencyShopContent::RefreshCard(Card& card) {
    const ShopManager::Bundles* bundles = _shopManager ? _shopManager->GetShopBundles(_currency) : nullptr;
    if (!bundles || card.bundle >= static_cast<int>(bundles->size())) return;
    const auto& bundle = (*bundles)[card.bundle];
    // The product to sell at this moment. Its price is the one shown, and Buy asks for the active
    // product in the same way.
    const auto& product = bundle->ActiveProduct();
    if (!product) return;
    if (_gameStats) _gameStats->IAPViewed(product->Identifier());
    const std::int64_t value = bundle->NormalCurrency().amount;
    const bool single = bundle->IsOnSingleSale();
    const bool sale = bundle->IsOnSale();
    const bool typeSale = bundle->IsCurrencyTypeOnSale();
    const bool keyToSuccess = bundle->IsKeyToSuccessActive();
    // Neither kind of sale touches this pack. The currency as a whole may still have a sale
    // running, which typeSale tells.
    const bool isDefault = !single && !sale;
    if (Kit::Label* price = card.price.Get()) price->SetLocalizedString(Localization::Literal(product->FormattedPrice()));
    const std::int64_t bonus = bundle->BonusKeysAmount();
    // The bonus appears only while key to success is active and grants something. The number also
    // chooses the singular or plural form of the word.
    ShowLabel(card.keys, keyToSuccess && bonus > 0,
         Localization::Concat({Plus(bonus), Localization::Literal(" "), Localization::PluralKey("diamond_key", bonus)}));
    // The label positions are looked up by the currency's name as item key and the bundle's index
    // as position.
    auto extraLabel = _itemProperties ? _itemProperties->GetExtraLabelText(_currency, card.bundle) : nullptr;
    GameObject* badge = card.badge.Get();
    // Look B: one main amount in the "Xtimes" form, the old amount struck through on a sale, and
    // no separate bonus labels. Everything it needs is done here, so it returns before look A's
    // part.
    if (_lookB) {
        ShowLabel(card.amount, true, Times(sale ? bundle->SaleCurrency().amount : value));
        // The position is computed from the remembered resting place, so repeated refreshes don't
        // push the amount further down.
        if (Kit::Label* amount = card.amount.Get())
            UI::RectTransform::Of(amount->GetGameObject())
                ->SetAnchoredPosition(card.amountAt - Vector2{0, isDefault ? 0.f : IconOffsetSale});
        ShowLabel(card.strike, !isDefault, Times(value));
        ShowLabel(card.saleAmount, false);
        ShowLabel(card.extraValue, false);
        // A half card has no room for this label beside its raised title, and key to success also
        // suppresses it.
        ShowLabel(card.label, isDefault && !card.halfSize && !keyToSuccess && extraLabel, extraLabel);
        // Without any sale the badge shows on all packs but the first, which is the baseline and
        // has no gain to show. During a sale of the currency it shows on packs on sale and on
        // those after the first, unless key to success is active.
        const bool badgeShown = (!typeSale && !sale && card.bundle > 0) || (typeSale && !keyToSuccess && (sale || card.bundle > 0));
        if (badge) badge->SetActive(badgeShown);
        // Initialized just when it is shown, with the ratio that matches the amount on display:
        // the sale's or the normal one.
        if (SaleBadgeB* saleBadge = card.saleBadge.Get(); saleBadge && badgeShown)
            saleBadge->Initialize(sale, (sale ? card.saleValuePercentage : card.valuePercentage).ToFloat());
        if (Kit::Label* title = card.title.Get())
            title->ApplyStyle(single ? (Currency() == CurrencyType::Gold ? TextStyleType::OrangeDefault
                                                                         : TextStyleType::GreenDarkDefault)
                                     : TextStyleType::GrayDarkDefault);
        return;
    }
    // Look A. With the added-value style the card splits its amount into a base and a "+" bonus;
    // without it the card shows whole amounts and strikes the old one through on a sale.
    const bool added = ShowAddedValue();
    // Take 1200 gold with 200 of it extra, in the added-value style. Without a sale the card reads
    // 1000 and +200, together 1200. On a single sale it reads 1000 and +1400, and on a sale of the
    // currency 1200 and +1200, both together 2400.
    const std::int64_t shownBonus = single ? value + card.extra : (sale ? value : card.extra);
    ShowLabel(card.amount, isDefault || added,
         Localization::Integer(added && (single || !typeSale) ? value - card.extra : value));
    ShowLabel(card.strike, !isDefault && !added, Localization::Integer(value));
    // A single sale uses this label in both styles, while another sale uses it just for the whole
    // sale amount.
    ShowLabel(card.saleAmount, single || (sale && !added),
         added ? Plus(shownBonus) : Localization::Integer(bundle->SaleCurrency().amount));
    // The bonus label takes the cases the sale label leaves: no sale at all, or a sale other than
    // a single one in the added-value style. Without a sale, a bonus rounded down to zero is not
    // worth a "+0" and stays hidden.
    ShowLabel(card.extraValue, isDefault ? added && !typeSale && card.extra > 0 : (!single && added), Plus(shownBonus));
    ShowLabel(card.label, isDefault && !typeSale && extraLabel, extraLabel);
    // The percentage would repeat what the added-value style already says in amounts, so it shows
    // without that style. A ratio of One or less has no gain to show.
    const bool badgeShown = isDefault && !added && !typeSale && card.valuePercentage > Decimal::One;
    if (badge) badge->SetActive(badgeShown);
    if (badgeShown) ShowLabel(card.badgeText, true, Localization::Percentage(card.valuePercentage.ToFloat(), 0));
    RefreshSaleEffects(card);
}

// Look A's moving and coloured parts: rays, drifting currency, frame, countdown, sale badge and
// icons. It is called from RefreshCard, which has already checked the bundle list and the index
// used here.
void CurrencyShopContent::RefreshSaleEffects(Card& card) {
    const auto& bundle = (*_shopManager->GetShopBundles(_currency))[card.bundle];
    const bool single = bundle->IsOnSingleSale();
    const bool sale = bundle->IsOnSale();
    // Each showing starts the effects afresh.
    if (::Tweening::Tweener* rays = card.raysTweener.Get()) {
        // Stopped and reset before the choice below, so a sale that has ended leaves no rays
        // turning and a running one begins from the start.
        rays->StopIfPlaying();
        rays->Reset(false);
        if (GameObject* r = card.rays.Get()) r->SetActive(sale);
        if (sale) rays->Play();
    }
    if (FlutteringDrift* fluttering = card.fluttering.Get()) {
        // The drift is for a sale of the pack's own; a sale of the whole currency leaves it
        // stopped.
        fluttering->Stop();
        if (single) fluttering->Play(_currency);
    }
    // The frame is set on both paths, so a card returns to its currency's colour once its single
    // sale is over.
    if (FrameGradient* frame = card.frame.Get())
        frame->ApplyStyle(single ? FrameGradientType::PersonalSaleInner : FrameGradientAssetCollection::TypeFor(Currency()));
    if (DateTimeTimerView* timer = card.saleTimer.Get()) {
        // A sale may come without an event, and then there is no end to count down to.
        const auto event = bundle->SaleEvent();
        const bool shown = sale && event && !(bundle->IsKeyToSuccessActive() && card.hideSaleTimerDuringKeyToSuccess);
        if (KorvText* label = timer->TimerLabel()) {
            // The label's object also carries the timer, so it is switched on before the timer is
            // started.
            label->GetGameObject()->SetActive(shown);
            label->ApplyStyle(single ? TextStyleType::PurpleShSt
                                     : (Currency() == CurrencyType::Gold ? TextStyleType::RedShSt : TextStyleType::GreenShSt));
        }
        if (shown) timer->StartTimer(event->EndDateTime(), true);
        else timer->StopTimer();
    }
    // For sales other than a single one, and only when the style asks. RefreshCard hides the value
    // badge on a sale, so the two don't meet in their shared corner on a full card.
    if (GameObject* badge = card.saleBadgeA.Get()) badge->SetActive(sale && !single && ShowSaleBadge());
    const bool icons = ShowBannerCurrencyIcon();
    for (const auto& icon : {card.saleIcon, card.extraIcon})
        if (UI::Image* i = icon.Get()) i->GetGameObject()->SetActive(icons);
}

// Updates the subscription's button. Without the card there is no button and nothing happens;
// without a store product the button stays, locked and with an empty label.
void CurrencyShopContent::RefreshSubscription() {
    KorvButton* buy = _subscription.buy.Get();
    if (!buy || !_subscriptionManager) return;
    const auto product = _subscriptionManager->TemporaryGoldSubscriptionStoreProduct();
    // Checks for a running purchase itself, because Show calls Refresh after setting the buttons
    // and would otherwise unlock this one.
    buy->SetInteractable(product != nullptr && !(_purchaseHandler && _purchaseHandler->IsPurchaseInFlight()));
    if (Kit::Label* label = Kit::ButtonLabel(buy))
        label->SetLocalizedString(product ? Localization::Literal(product->FormattedPrice())
                                          : Localization::EmptyLocalizedString());
    if (product && _gameStats) _gameStats->IAPViewed(product->Identifier());
}

// Switches the buy buttons together. The subscription's also needs a store product, so unlocking
// after a purchase can't enable it without one.
void CurrencyShopContent::SetButtonsInteractable(bool interactable) {
    for (Card& card : _cards)
        if (KorvButton* buy = card.buy.Get()) buy->SetInteractable(interactable);
    if (KorvButton* buy = _subscription.buy.Get())
        buy->SetInteractable(interactable && _subscriptionManager &&
                             _subscriptionManager->TemporaryGoldSubscriptionStoreProduct() != nullptr);
}

// The tap carries the index from building time, so it is checked against the present list before
// use. The product is the one active at the moment of the tap, which may differ from the one last
// drawn.
void CurrencyShopContent::Buy(int pack) {
    const ShopManager::Bundles* bundles = _shopManager ? _shopManager->GetShopBundles(_currency) : nullptr;
    if (!_purchaseHandler || !bundles || pack < 0 || pack >= static_cast<int>(bundles->size())) return;
    const auto& product = (*bundles)[pack]->ActiveProduct();
    if (!product) return;
    Purchase(product);
}

// The common way to buy for packs and the subscription. The caller has checked both the handler
// and the product.
void CurrencyShopContent::Purchase(const std::shared_ptr<Korv5StoreProduct>& product) {
    // Locked before the purchase starts, so a second tap on this strip can't begin another, and a
    // callback that comes at once still unlocks afterwards.
    SetButtonsInteractable(false);
    // The callbacks may come after the strip has been destroyed. The weak reference then gives
    // null and they do nothing.
    WeakRef<CurrencyShopContent> self(this);
    const auto unlock = [self] {
        if (CurrencyShopContent* content = self.Get()) content->SetButtonsInteractable(true);
    };
    // Captures the product by value, which shares its ownership and keeps it alive until the
    // callback has reported it to Bought.
    const auto collected = [self, product] {
        if (CurrencyShopContent* content = self.Get()) {
            content->Bought(product);
            content->SetButtonsInteractable(true);
        }
    };
    _purchaseHandler->InitiatePurchase(product, collected, unlock);
}

void CurrencyShopContent::BuySubscription() {
    const auto product = _subscriptionManager ? _subscriptionManager->TemporaryGoldSubscriptionStoreProduct() : nullptr;
    if (!_purchaseHandler || !product) return;
    Purchase(product);
}

// ---- the banners over the strip's foot ------------------------------------------------------

namespace {

// A banner with the VIP icon at its left, a title and a countdown; hidden
// until shown.
AnimatedBannerWithTimerAndVIPIcon* CurrencyShopVIPBanner(GameObject* parent, const std::string& name, Vector2 size,
                                                         Vector2 position, FrameGradientType look) {
    // With a size of 460 by 46 the icon is 52 wide and centred at -210, so it stands out 6 past
    // the left edge. The text then spans about -169 to 64 and the countdown 78 to 216, clear of
    // each other.
    GameObject* root = Kit::Frame(parent, name, size, position, look, 12)->GetGameObject();
    auto* banner = root->AddComponent<AnimatedBannerWithTimerAndVIPIcon>();
    const float icon = size.y + 6;
    banner->SetVIPAnimation(VIPAnimation::Create(root, {icon, icon}, {-size.x / 2 + icon / 2 - 6, 0}));
    banner->SetText(Kit::Text(root, "Text", {size.x * 0.62f - icon, size.y - 6}, {-size.x * 0.17f + icon / 2, 0},
                              TextStyleType::WhiteHeaderSh, 24));
    KorvText* time = Kit::Text(root, "Time", {size.x * 0.3f, size.y - 6}, {size.x * 0.32f, 0},
                               TextStyleType::WhiteHeaderSh, 24);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    banner->SetTimerView(timer);
    root->SetActive(false);
    return banner;
}

}  // namespace

// The three banners share one place, and UpdateEventBanners shows at most one of them. Needs
// _size, from which their height on the strip is computed.
void CurrencyShopContent::BuildBanners(GameObject* root) {
    // Astride the window's foot, under the packs' buy buttons.
    const Vector2 size{460, 46}, at{0, -_size.y / 2 - 4};
    _keyToSuccessBannerA = CurrencyShopVIPBanner(root, "KeyToSuccessBannerA", size, at, FrameGradientType::UltraRareOuter);
    _keyToSuccessBannerB = CurrencyShopVIPBanner(root, "KeyToSuccessBannerB", size, at, FrameGradientType::UltraRareOuter);
    GameObject* sale = Kit::Frame(root, "SaleBannerB", size, at, FrameGradientType::PersonalSaleBanner, 12)->GetGameObject();
    Kit::Text(sale, "Title", {size.x / 2, size.y - 6}, {-size.x / 6, 0}, TextStyleType::WhiteHeaderSh, 26,
              UI::TextAnchor::MiddleCenter, Localization::Key("sale"));
    KorvText* time = Kit::Text(sale, "Time", {size.x / 3, size.y - 6}, {size.x / 4, 0}, TextStyleType::WhiteHeaderSh, 26);
    auto* timer = time->GetGameObject()->AddComponent<DateTimeTimerView>();
    timer->SetTimerLabel(time);
    sale->SetActive(false);
    _saleBannerB = sale;
    _saleBannerTimerB = timer;
}

// Chooses the banner for the present events. Key to success goes before a currency sale, and the
// sale banner belongs to look B; look A counts a sale down on its cards instead.
void CurrencyShopContent::UpdateEventBanners(bool visible, bool wasAlreadyOpen) {
    const auto saleEvent = _queries ? _queries->GetQuery(Currency()).ActiveEvent() : nullptr;
    const auto bonusEvent = _queries ? _queries->GetQuery(LiveOpsEventType::KeyToSuccess).ActiveEvent() : nullptr;
    const bool saleShown = visible && _lookB && saleEvent && !bonusEvent;
    // The banner is switched on before its timer starts, since the timer lives on a child of it.
    if (GameObject* banner = _saleBannerB.Get()) banner->SetActive(saleShown);
    if (DateTimeTimerView* timer = _saleBannerTimerB.Get()) {
        if (saleShown) timer->StartTimer(saleEvent->EndDateTime(), true);
        else timer->StopTimer();
    }
    // Both looks go through this, and the one not in use is hidden, so a change of look doesn't
    // leave the other banner behind. The old state is passed on so the banner knows whether the
    // strip had just opened.
    const auto keyBanner = [&](const WeakRef<AnimatedBannerWithTimerAndVIPIcon>& ref, bool look) {
        AnimatedBannerWithTimerAndVIPIcon* banner = ref.Get();
        if (!banner) return;
        if (visible && look && bonusEvent) banner->Show(bonusEvent->Title(), bonusEvent->EndDateTime(), wasAlreadyOpen);
        else banner->Hide();
    };
    keyBanner(_keyToSuccessBannerA, !_lookB);
    keyBanner(_keyToSuccessBannerB, _lookB);
}

// ---- what tests and scripts read --------------------------------------------------------------

const CurrencyShopContent::Card* CurrencyShopContent::CardOf(int pack) const {
    // Searched by bundle index, because a skipped invalid bundle makes positions in _cards differ
    // from it. A card whose widgets are gone counts as absent.
    for (const Card& card : _cards)
        if (card.bundle == pack && card.root.Get()) return &card;
    return nullptr;
}

// Gives a label just when it is really visible, with every parent active too. The getters below
// therefore return null for a hidden label as for a missing card.
Kit::Label* CurrencyShopContent::IfShown(const WeakRef<Kit::Label>& label) const {
    Kit::Label* l = label.Get();
    return l && l->GetGameObject()->ActiveInHierarchy() ? l : nullptr;
}

// Unlike the label getters, this gives the button even while the strip is hidden.
KorvButton* CurrencyShopContent::BuyButton(int pack) const {
    const Card* card = CardOf(pack);
    return card ? card->buy.Get() : nullptr;
}
Kit::Label* CurrencyShopContent::AmountText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->amount) : nullptr;
}
Kit::Label* CurrencyShopContent::PriceText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->price) : nullptr;
}
Kit::Label* CurrencyShopContent::ValueBadgeText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->badgeText) : nullptr;
}
Kit::Label* CurrencyShopContent::ExtraLabel(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->label) : nullptr;
}
Kit::Label* CurrencyShopContent::ExtraValueText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->extraValue) : nullptr;
}
Kit::Label* CurrencyShopContent::StrikeThroughText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->strike) : nullptr;
}
Kit::Label* CurrencyShopContent::SaleAmountText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->saleAmount) : nullptr;
}
UI::Image* CurrencyShopContent::TitleRibbon(int pack) const {
    const Card* card = CardOf(pack);
    UI::Image* ribbon = card ? card->titleRibbon.Get() : nullptr;
    return ribbon && ribbon->GetGameObject()->ActiveInHierarchy() ? ribbon : nullptr;
}
Kit::Label* CurrencyShopContent::TitleText(int pack) const {
    const Card* card = CardOf(pack);
    return card ? IfShown(card->title) : nullptr;
}
bool CurrencyShopContent::IsHalfSize(int pack) const {
    const Card* card = CardOf(pack);
    return card && card->halfSize;
}
DateTimeTimerView* CurrencyShopContent::SaleTimer(int pack) const {
    const Card* card = CardOf(pack);
    DateTimeTimerView* timer = card ? card->saleTimer.Get() : nullptr;
    return timer && timer->GetGameObject()->ActiveInHierarchy() ? timer : nullptr;
}
// Playing alone is not enough: the rays must also be active in the hierarchy, so a hidden strip
// reports false.
bool CurrencyShopContent::RaysPlaying(int pack) const {
    const Card* card = CardOf(pack);
    const ::Tweening::Tweener* rays = card ? card->raysTweener.Get() : nullptr;
    return rays && rays->IsPlaying() && rays->GetGameObject()->ActiveInHierarchy();
}
// Empty for a missing card and in look B, whose cards have no drift.
std::string CurrencyShopContent::FlutteringCurrency(int pack) const {
    const Card* card = CardOf(pack);
    const FlutteringDrift* fluttering = card ? card->fluttering.Get() : nullptr;
    return fluttering ? fluttering->PlayingKind() : std::string();
}
FrameGradientType CurrencyShopContent::InnerGradient(int pack) const {
    const Card* card = CardOf(pack);
    const FrameGradient* frame = card ? card->frame.Get() : nullptr;
    return frame ? frame->GetFrameGradientType() : FrameGradientType::None;
}
bool CurrencyShopContent::SaleBadgeShown(int pack) const {
    const Card* card = CardOf(pack);
    const GameObject* badge = card ? card->saleBadgeA.Get() : nullptr;
    return badge && badge->ActiveInHierarchy();
}
// Asks for the icon's own switch and not its visibility, because the icon hangs on the sale
// amount, which is hidden outside a sale. The result thus tells the style's choice.
bool CurrencyShopContent::CurrencyIconsShown(int pack) const {
    const Card* card = CardOf(pack);
    const UI::Image* icon = card ? card->saleIcon.Get() : nullptr;
    return icon && icon->GetGameObject()->ActiveSelf();
}
AnimatedBannerWithTimerAndVIPIcon* CurrencyShopContent::KeyToSuccessBannerA() const {
    AnimatedBannerWithTimerAndVIPIcon* banner = _keyToSuccessBannerA.Get();
    return banner && banner->GetGameObject()->ActiveInHierarchy() ? banner : nullptr;
}
AnimatedBannerWithTimerAndVIPIcon* CurrencyShopContent::KeyToSuccessBannerB() const {
    AnimatedBannerWithTimerAndVIPIcon* banner = _keyToSuccessBannerB.Get();
    return banner && banner->GetGameObject()->ActiveInHierarchy() ? banner : nullptr;
}
DateTimeTimerView* CurrencyShopContent::SaleBannerTimerB() const {
    DateTimeTimerView* timer = _saleBannerTimerB.Get();
    return timer && timer->GetGameObject()->ActiveInHierarchy() ? timer : nullptr;
}

// Leaves hidden lines out, so the result is empty while the strip is hidden or has no subscription
// card.
const std::vector<Kit::Label*> CurrencyShopContent::SubscriptionTexts() const {
    std::vector<Kit::Label*> texts;
    for (const auto& text : _subscription.texts)
        if (Kit::Label* l = IfShown(text)) texts.push_back(l);
    return texts;
}

// Both handlers captured a plain this pointer, so they are released before the component goes;
// otherwise a later event would call into a destroyed object.
void CurrencyShopContent::OnDestroy() {
    _bundlesChanged.Reset();
    _subscriptionAnswered.Reset();
    Component::OnDestroy();
}

// Builds the strip's fixed parts; the cards come with Initialize, which the caller has to call.
// The size is stored before BuildBanners, which places the banners by it.
CurrencyShopContent* CurrencyShopContent::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("CurrencyShopContent", parent, size, position);
    auto* content = root->AddComponent<CurrencyShopContent>();
    content->_size = size;
    content->_strip = Kit::Node("Strip", root, size, {0, 0});
    content->BuildBanners(root);
    return content;
}

}  // namespace Korv
