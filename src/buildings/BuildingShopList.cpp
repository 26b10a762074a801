/*
 * Turns the balancing's list of one building type into sorted shop entries and fills a card for
 * each entry the recycler binds. The Initialize that takes the services has to run first: it picks
 * the kind list, without which the second Initialize produces no entries. The second filters and
 * sorts the kinds into _entries and passes them to the base layout. InitializeElementView then
 * looks up the price and hands everything to the card's own Initialize. A tap on a card goes to
 * the PopupManager as a BuildingPopupRequest within the popup sequence given to the tab.
 */
#include "buildings/BuildingShopList.h"

#include <algorithm>

#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopupContainers.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingPreviewBadgeProperties.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingsManager.h"
#include "content/FeatureFlagProperties.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "liveops/BuildingLiveOpsEvents.h"
#include "buildings/ShopPopupComparer.h"
#include "ui/FrameGradient.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/CurrencyView.h"

namespace Korv {

using Translation::Localization;

namespace {

// Both overloads skip null, so a card that lacks some of its parts can still be filled.
void Activate(GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
// Switches the object that carries the component, not the component alone.
void Activate(Component* c, bool active) {
    if (c) c->GetGameObject()->SetActive(active);
}

}  // namespace

// --- Entries --------------------------------------------------------------------------

BuildingShopItemRecyclerLayout::BuildingShopItemRecyclerLayout() = default;
// Defined here because deleting the unique_ptr's ShopPopupComparer needs the complete type, which
// the header only forward-declares.
BuildingShopItemRecyclerLayout::~BuildingShopItemRecyclerLayout() = default;

// The arguments are kept as plain pointers and must outlive the use of this layout.
void BuildingShopItemRecyclerLayout::Initialize(BuildingsManager* buildingsManager, const GameState* gameState,
                                                PopupManager* popupManager, const Properties* properties,
                                                BuildingType buildingType) {
    _buildingsManager = buildingsManager;
    _gameState = gameState;
    _popupManager = popupManager;
    _properties = properties;
    _comparer = std::make_unique<ShopPopupComparer>(gameState, buildingType);
    // Reset before the early return, so a repeated call with null properties leaves an empty tab
    // instead of the previous type's kinds and badges.
    _buildings = nullptr;
    _badgeProperties.clear();
    if (!properties) return;
    // Which statistics the kind's cards show comes from the balancing.
    if (const auto& badges = properties->Fixed<Slots::BuildingPreviewBadgeProperties>())
        _badgeProperties = badges->GetBadgeProperties(buildingType);
    // Stores the address of the list inside Properties, not a copy, so the list must stay in place
    // while the tab is in use. A type outside these five leaves _buildings null, and
    // FilterBuildings then returns nothing.
    switch (buildingType) {
        case BuildingType::Residential: _buildings = &properties->Fixed<Slots::AllResidentialBuildings>(); break;
        case BuildingType::Commercial: _buildings = &properties->Fixed<Slots::AllCommercialBuildings>(); break;
        case BuildingType::Community: _buildings = &properties->Fixed<Slots::AllCommunityBuildings>(); break;
        case BuildingType::Decoration: _buildings = &properties->Fixed<Slots::AllDecorationBuildings>(); break;
        case BuildingType::Landmark: _buildings = &properties->Fixed<Slots::AllLandmarkBuildings>(); break;
    }
}

void BuildingShopItemRecyclerLayout::Initialize(std::shared_ptr<PopupSequence> activePopupSequence,
                                                std::shared_ptr<BuildingSaleEvent> saleEvent) {
    // Assigned to a weak_ptr: the tab does not keep the sequence alive, and cards bound after its
    // end get null from lock().
    _popupSequence = activePopupSequence;
    // The sale is not kept in the layout itself, only in the entries it applies to, so a change of
    // sale needs another call. _entries is also what TryScrollToBuilding searches.
    _entries = FilterBuildings(saleEvent);
    RecyclerLayout::Initialize(_entries);
}

// Gives a kind up to two entries: one to buy now and one for its next locked copy. For a kind that
// is unlocked and buildable at level 5 and whose GetNextUnlockLevel(5) returns 8, the result holds
// a buyable entry and a locked one with NextUnlockLevel 8.
std::vector<BuildingShopItemElement> BuildingShopItemRecyclerLayout::FilterBuildings(
    const std::shared_ptr<BuildingSaleEvent>& saleEvent) const {
    std::vector<BuildingShopItemElement> entries;
    if (!_buildings || !_gameState) return entries;
    const int level = _gameState->Level();
    const int maxLevel = _gameState->MaxLevel();
    // With this flag on, an unlocked kind stays listed as buyable even when CanBeBuilt refuses it.
    const bool cashForGold = _properties && _properties->Fixed<Slots::FeatureFlagProperties>() &&
                             _properties->Fixed<Slots::FeatureFlagProperties>()->CashBuildingsForGoldAfterMaxEnabled();
    std::vector<std::string> viewed;
    if (_buildingsManager) viewed = _buildingsManager->ViewedBuildingHistory();
    // The binary_search below needs sorted keys. Sorting happens on a local copy, so the manager's
    // own history keeps its order.
    std::sort(viewed.begin(), viewed.end());
    for (const auto& building : *_buildings) {
        if (!building || !building->ShowInShop()) continue;
        // A kind without unlock levels counts as 0. One whose first level lies beyond the highest
        // player level, say 60 with a maximum of 50, gets no entry at all, not even a locked one.
        const int firstUnlock = building->UnlockLevels().empty() ? 0 : building->UnlockLevels().front();
        if (firstUnlock > maxLevel) continue;
        const float size = building->BuildingRarity() == BuildingRarity::Common ? BuildingShopItemElement::CommonSize
                                                                                 : BuildingShopItemElement::RareSize;
        // Without a manager nothing can refuse the purchase, so being unlocked is enough.
        if (building->IsUnlocked(level) && (cashForGold || !_buildingsManager || _buildingsManager->CanBeBuilt(*building))) {
            BuildingShopItemElement entry;
            entry.ElementSize = size;
            entry.BuildingProperties = building;
            // The event is attached only where it applies; the card takes a non-null event on an
            // unlocked entry as its sign to show the sale.
            entry.BuildingSaleEvent = saleEvent && saleEvent->IsRelevantForBuilding(building->BuildingType(), building->BuildingRarity())
                                         ? saleEvent
                                         : nullptr;
            // Decorations are never marked new; other kinds are until their BaseKey appears in the
            // viewed history.
            entry.IsNew = building->BuildingType() != BuildingType::Decoration &&
                          !std::binary_search(viewed.begin(), viewed.end(), building->BaseKey());
            entries.push_back(std::move(entry));
        }
        // The largest int means that no further unlock follows. This step does not depend on the
        // buyable entry above, so a kind that is still fully locked appears here alone.
        const int next = building->GetNextUnlockLevel(level);
        if (next != std::numeric_limits<int>::max()) {
            BuildingShopItemElement locked;
            locked.ElementSize = size;
            locked.BuildingProperties = building;
            locked.NextUnlockLevel = next;
            locked.IsLocked = true;
            entries.push_back(std::move(locked));
        }
    }
    // std::sort is not stable: entries the comparer treats as equal may land in either order, so
    // an order that matters has to be decided in the comparer.
    if (_comparer) std::sort(entries.begin(), entries.end(), *_comparer);
    return entries;
}

// Matches by address, so the argument must be the very object the entries share, not an equal
// copy. If a kind has two entries, the one sorted first is scrolled to; if it has none, the list
// stays where it is.
void BuildingShopItemRecyclerLayout::TryScrollToBuilding(const BuildingProperties& buildingProperties) {
    for (const auto& e : _entries) {
        if (e.BuildingProperties.get() == &buildingProperties) {
            ScrollToElement(e, 0);
            return;
        }
    }
}

void BuildingShopItemRecyclerLayout::InitializeElementView(BuildingShopItemView* view,
                                                           const BuildingShopItemElement& element) {
    RecyclerLayout::InitializeElementView(view, element);
    // Relies on FilterBuildings, which skips null kinds before it makes an entry.
    const BuildingProperties& kind = *element.BuildingProperties;
    // Asked when the view is bound rather than stored in the entry, so a card bound later shows
    // what the manager answers then. Without a manager the balancing price is used.
    const Currency price = _buildingsManager ? _buildingsManager->GetConstructionCost(kind) : kind.BaseConstructionCost();
    const bool badges = _properties && _properties->Fixed<Slots::FeatureFlagProperties>() &&
                        _properties->Fixed<Slots::FeatureFlagProperties>()->BuildingPropertyPreviewInShop();
    view->Initialize(element.BuildingProperties, element.BuildingSaleEvent, badges, _badgeProperties,
                     _popupManager, price, element.NextUnlockLevel, element.IsLocked, element.IsNew,
                     _popupSequence.lock());
    // Seen once, never new again; locked copies and decorations count too.
    if (_buildingsManager) _buildingsManager->AddViewedBuilding(kind);
}

// --- Item ---------------------------------------------------------------------------------

void BuildingShopItemView::Initialize(std::shared_ptr<const Korv::BuildingProperties> buildingProperties,
                                      std::shared_ptr<Korv::BuildingSaleEvent> saleEvent, bool badgesEnabled,
                                      const std::vector<BuildingProperty>& badgeProperties, PopupManager* popupManager,
                                      const Currency& price, int nextUnlockLevel, bool isLocked, bool isNew,
                                      std::shared_ptr<PopupSequence> activePopupSequence) {
    // The same view is filled again for other entries, so each part has to be set for both
    // outcomes of a condition; one set in a single branch would keep the look of the entry before.
    _buildingProperties = std::move(buildingProperties);
    _saleEvent = std::move(saleEvent);
    _popupManager = popupManager;
    _activePopupSequence = activePopupSequence;
    // Read through the member, because the parameter was moved from above and is null by now.
    const Korv::BuildingProperties& kind = *_buildingProperties;

    Activate(_parts.newBanner, isNew);
    if (_parts.buildingNameText) _parts.buildingNameText->SetLocalizedString(kind.LocalizedName());
    // Buyable entries write their 0 here as well, but the label sits in the locked group, which is
    // switched off for them.
    if (_parts.unlockLevelLabel)
        _parts.unlockLevelLabel->SetLocalizedString(
            Localization::Format(Localization::Key("level_x"), {Localization::Integer(nextUnlockLevel)}));
    // A locked card has neither an active background nor a visible buy button, so a tap on it
    // opens no popup.
    if (_parts.backgroundButton) _parts.backgroundButton->SetInteractable(!isLocked);
    Activate(_parts.buyButtonRoot, !isLocked);
    Activate(_parts.lockedGroupRoot, isLocked);
    Activate(_parts.rareBuildingParticles, kind.BuildingRarity() != BuildingRarity::Common);

    // Only Rare gets the gold look; Legendary keeps the normal one.
    _rareLook = kind.BuildingRarity() == BuildingRarity::Rare;
    _newBannerWidth = _rareLook ? GoldNewBannerWidth : DefaultNewBannerWidth;
    _imageMaxWidth = _rareLook ? 275.0f : 240.0f;
    if (_parts.frame) {
        // The frame is 16 smaller than the item in both directions: a Rare item of 275 by 445 gets
        // 259 by 429, the others 224 by 394. Create uses the same inset for its first size.
        const Vector2 size = _rareLook ? RareItemSize : NormalItemSize;
        UI::RectTransform::Of(_parts.frame)->SetSizeDelta({size.x - 16, size.y - 16});
    }
    if (_parts.newBanner) UI::RectTransform::Of(_parts.newBanner)->SetSizeDelta({_newBannerWidth, 34});
    if (_parts.buyButton) _parts.buyButton->ApplyStyle(_rareLook ? ButtonStyleType::RectangleGold : ButtonStyleType::RectangleGreen);
    // Locked outranks rare in the frames and the name: a locked Rare card looks disabled, although
    // its hidden buy button keeps the gold style.
    if (FrameGradient* g = _parts.outerFrameGradient)
        g->ApplyStyle(isLocked ? FrameGradientType::Disabled : _rareLook ? FrameGradientType::RareOuter : FrameGradientType::NormalOuter);
    // A recycled view that showed a locked entry gets its inner frame back.
    if (FrameGradient* g = _parts.innerFrameGradient)
        g->ApplyStyle(isLocked ? FrameGradientType::Disabled : FrameGradientType::QuestInner);
    if (_parts.buildingNameText)
        _parts.buildingNameText->ApplyStyle(isLocked ? TextStyleType::GrayDarkDefault
                                            : _rareLook ? TextStyleType::OrangeDefault
                                                        : TextStyleType::BlueDefault);
    const MaterialType material = isLocked ? MaterialType::UIClipGreyscale : MaterialType::UIClip;
    // The picture receives a plain pointer to the kind; _buildingProperties keeps that object
    // alive until the next Initialize.
    if (BuildingImage* image = _parts.buildingImage) image->Initialize(&kind, material, _imageMaxWidth, false, true);
    if (_parts.buildingNameText) _parts.buildingNameText->SetMaterialType(material);

    const bool sale = _saleEvent && !isLocked;
    Activate(_parts.rays, sale);
    _shownPrice = price;
    // An invalid or zero price has nothing to take off, so the card shows no struck-out price even
    // while the sale's rays are on.
    const bool discounted = sale && _saleEvent->DiscountsPurchasePrice() && price.IsValid() && price.Value > 0;
    // Picks one of the two old-price slots, so they are never on together. A Gold price on a
    // Common kind still uses the ordinary slot.
    const bool goldSlot = price.IsMatchingName("Gold") && kind.BuildingRarity() != BuildingRarity::Common;
    Activate(_parts.oldGoldPriceRoot, discounted && goldSlot);
    Activate(_parts.oldPriceRoot, discounted && !goldSlot);
    // The struck-out slot gets the full price and the buy button the reduced one: if
    // GetDiscountedCurrency turns 200 into 150, the card shows 200 crossed out and 150 on the
    // button. In all other cases _shownPrice stays the price passed in.
    if (discounted) {
        CurrencyView* old = goldSlot ? _parts.oldGoldPriceCurrencyView : _parts.oldPriceCurrencyView;
        if (old) old->Initialize(price);
        _shownPrice = _saleEvent->GetDiscountedCurrency(price);
    }
    if (_parts.priceCurrencyView) _parts.priceCurrencyView->Initialize(_shownPrice);

    // Badge i shows property i. With the three badges made by Create, two properties leave the
    // third badge hidden, and of five properties the last two are not shown.
    for (std::size_t i = 0; i < _parts.propertyBadges.size(); ++i) {
        BuildingPropertyBadge* badge = _parts.propertyBadges[i];
        const bool shown = badgesEnabled && !isLocked && i < badgeProperties.size();
        Activate(badge, shown);
        if (shown) badge->Show(kind, badgeProperties[i]);
    }
}

// Does nothing until Initialize has supplied a kind and a popup manager. The sequence may have
// ended since then, in which case lock() passes null to the request.
void BuildingShopItemView::OnItemClicked() {
    if (!_popupManager || !_buildingProperties) return;
    _popupManager->RequestInSequence(_activePopupSequence.lock(),
                                     std::make_shared<BuildingPopupRequest>(_buildingProperties, _saleEvent, false,
                                                                            false, false, nullptr));
}

// Builds the card once, in the normal look and without any entry data. Optional groups are all
// created here and sorted out by Initialize, so a new card has to be initialized before it is
// shown.
BuildingShopItemView* BuildingShopItemView::Create(GameObject* parent) {
    GameObject* root = Kit::Node("ShopItem", parent, NormalItemSize);
    auto* element = root->AddComponent<UI::LayoutElement>();
    // Every card asks for the taller Rare height of 445, so normal and Rare cards request the same
    // height in the row.
    element->SetPreferredHeight(RareItemSize.y);
    auto* view = root->AddComponent<BuildingShopItemView>();
    view->SetLayoutElement(element);
    Parts p;
    UI::Image* outer = Kit::Frame(root, "Frame", {NormalItemSize.x - 16, NormalItemSize.y - 16}, {0, 0},
                                  FrameGradientType::NormalOuter, 22);
    p.frame = outer->GetGameObject();
    p.outerFrameGradient = p.frame->GetComponent<FrameGradient>();
    UI::Image* inner = Kit::Frame(p.frame, "Inner", {200, 200}, {0, 40}, FrameGradientType::QuestInner, 18);
    p.innerFrameGradient = inner->GetGameObject()->GetComponent<FrameGradient>();
    // Makes the whole frame tappable. It leads to the same OnItemClicked as the buy button, so
    // both places open the same popup.
    auto* background = p.frame->AddComponent<KorvButton>();
    background->SetTargetGraphic(outer);
    background->OnClick.Add([view] { view->OnItemClicked(); }, view);
    p.backgroundButton = background;
    // A corner radius of 110 on a 230 square leaves a nearly round disc.
    p.rays = Kit::Frame(p.frame, "Rays", {230, 230}, {0, 40}, FrameGradientType::GoldInner, 110)->GetGameObject();
    // A soft halo behind the picture, not a second badge.
    UI::Image* glow = Kit::Frame(p.frame, "RareGlow", {216, 216}, {0, 40}, FrameGradientType::ChestInfoRareYellow, 100);
    glow->SetColor(Color(1, 1, 1, 0.35f));
    // Despite the name, this is a tinted frame and not a particle effect.
    p.rareBuildingParticles = glow->GetGameObject();
    GameObject* picture = Kit::Node("Picture", p.frame, {200, 200}, {0, 40});
    p.buildingImage = BuildingImage::Create(picture, BuildingImage::Look{200, UISpriteAssetCollection::OutlineType::Shop2,
                                                                         false, true, 0.85f});
    p.buildingNameText = Kit::Text(p.frame, "Name", {210, 40}, {0, 172}, TextStyleType::BlueDefault, FontSize::Size22);
    // Starts at the default width; Initialize widens it to 150 for the Rare look.
    p.newBanner = Kit::Frame(p.frame, "NewBanner", {DefaultNewBannerWidth, 34}, {-60, 140},
                             FrameGradientType::PersonalSaleInner, 14)->GetGameObject();
    Kit::Text(p.newBanner, "Text", {86, 30}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size18,
              UI::TextAnchor::MiddleCenter, Localization::Key("new_banner"));
    p.buyButtonRoot = Kit::Node("Buy", p.frame, {200, 70}, {0, -150});
    // Made without a text of its own, since the price icon and amount below serve as its face.
    p.buyButton = Kit::Button(p.buyButtonRoot, "BuyButton", {190, 64}, {0, 0}, ButtonStyleType::RectangleGreen, nullptr);
    p.buyButton->OnClick.Add([view] { view->OnItemClicked(); }, view);
    GameObject* price = Kit::Node("Price", p.buyButton->GetGameObject(), {170, 50});
    p.priceCurrencyView = price->AddComponent<CurrencyView>();
    p.priceCurrencyView->SetIcon(Kit::Icon(price, "Icon", {34, 34}, {-46, 0}));
    p.priceCurrencyView->SetAmountText(Kit::Text(price, "Amount", {110, 44}, {18, 0}, TextStyleType::WhiteHeaderSh,
                                                 FontSize::Size30));
    // Builds one struck-out price slot. Both slots share the same spot, which works because
    // Initialize shows at most one. The root parameter hides the card's root inside the lambda;
    // the slot hangs under p.frame.
    auto oldPrice = [&](const char* name, GameObject** root, CurrencyView** currency) {
        *root = Kit::Node(name, p.frame, {140, 30}, {0, -100});
        *currency = (*root)->AddComponent<CurrencyView>();
        (*currency)->SetIcon(Kit::Icon(*root, "Icon", {24, 24}, {-40, 0}));
        (*currency)->SetAmountText(Kit::Text(*root, "Amount", {90, 30}, {14, 0}, TextStyleType::GrayDarkDefault, FontSize::Size22));
        // A thin red bar across the icon and amount marks the price as no longer valid.
        auto* strike = Kit::Node("Strike", *root, {100, 3}, {4, 0})->AddComponent<UI::Image>();
        strike->SetColor(Color(0.85f, 0.15f, 0.1f, 1));
    };
    oldPrice("OldPrice", &p.oldPriceRoot, &p.oldPriceCurrencyView);
    oldPrice("OldGoldPrice", &p.oldGoldPriceRoot, &p.oldGoldPriceCurrencyView);
    // Occupies the same place as the buy group; Initialize turns on exactly one of the two.
    p.lockedGroupRoot = Kit::Frame(p.frame, "Locked", {190, 64}, {0, -150}, FrameGradientType::Disabled, 16)->GetGameObject();
    p.unlockLevelLabel = Kit::Text(p.lockedGroupRoot, "Level", {180, 50}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // The badges are centred at -70, 0 and 70; at a width of 66 this leaves gaps of 4 between
    // them.
    for (int i = 0; i < 3; ++i) {
        GameObject* b = Kit::Node("Badge", p.frame, {66, 36}, {-70.0f + 70.0f * i, -88});
        auto* badge = b->AddComponent<BuildingPropertyBadge>();
        badge->SetParts(Kit::Icon(b, "Icon", {26, 26}, {-18, 0}),
                        Kit::Text(b, "Text", {44, 32}, {14, 0}, TextStyleType::BlueDarkDefault, FontSize::Size18));
        p.propertyBadges.push_back(badge);
    }
    // SetParts stores a copy, so it has to come after the last change to p; later changes would
    // not reach the view.
    view->SetParts(p);
    return view;
}

}  // namespace Korv
