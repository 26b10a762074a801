/*
 * Builds and runs the key deals popup and its cards. Create lays out the fixed parts, Initialize
 * makes a row of hidden cards, and Open fills them and subscribes to the manager and the balance.
 * A tap goes to the deal or the manager, and the result comes back through their events rather
 * than from the tap itself. A change of the set refills whole cards, while a change of balance
 * only updates the key counts and whether each card can be bought. Closing ends the timer and both
 * subscriptions.
 */
#include "chests/KeyDealsPopup.h"

#include <algorithm>

#include "buildings/BuildingImage.h"
#include "chests/KeyDealsManager.h"
#include "chests/KeyDealsPopupRequest.h"
#include "content/assets/MaterialAssetCollection.h"
#include "content/localization/Localization.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BuildingProperties.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

KeyDealsPopupRequest::KeyDealsPopupRequest()
    : PopupRequest(typeid(KeyDealsPopup), true, true, true, false, false,
                   HUDRegionType::All & ~(HUDRegionType::Level | HUDRegionType::CurrencyBars |
                                          HUDRegionType::PopulationBars | HUDRegionType::PresentsBar)) {}

namespace {

constexpr Vector2 CardSize{220, 350};
// The card width of 220 plus a gap of 16. Four cards span 3 * 236 + 220 = 928, within the 980 of
// the items container.
constexpr float CardStep = 236;

// Only Rare and Legendary have a colour of their own; any other rarity gets the green style.
ButtonStyleType ShopStyleOf(BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Rare: return ButtonStyleType::ShopGold;
        case BuildingRarity::Legendary: return ButtonStyleType::ShopPurple;
        default: return ButtonStyleType::ShopGreen;
    }
}

SpritePtr SmallestCurrencySprite(const std::string& name) { return EconomyPopupParts::CurrencySprite(name, 0); }

}  // namespace

// ---- one card ---------------------------------------------------------------------------

void KeyDealItem::Initialize(GameState* gameState) { _gameState = gameState; }

void KeyDealItem::ApplyMaterial(bool greyed) {
    // Stored before the early returns, so IsGreyed reports the deal's state even when the material
    // could not be applied.
    _greyed = greyed;
    MaterialAssetCollection* materials = MaterialAssetCollection::Instance();
    if (!materials) return;
    const MaterialType type = greyed ? MaterialType::UIClipGreyscale : MaterialType::UIClip;
    if (!materials->ContainsAsset(type)) return;
    // Covers only the graphics registered in Create, the card's face and inner frame. The building
    // picture gets its material in RefreshKeyDeal, and the buy button is greyed through its style.
    for (const auto& ref : _switchingGraphics)
        if (UI::Image* image = ref.Get()) image->SetMaterial(materials->GetAsset(type));
}

void KeyDealItem::RefreshKeyDeal(const KeyDealPtr& keyDeal) {
    if (!keyDeal || keyDeal->Type() == KeyDeal::KeyDealType::Invalid || !keyDeal->BuildingProperties()) {
        // Dropping the deal along with hiding the card makes RefreshPrice and OnBuyPressed do
        // nothing until a valid deal arrives.
        _keyDeal = nullptr;
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(true);
    _keyDeal = keyDeal;
    const bool bought = keyDeal->Purchased();
    // Applied for unbought deals too, since the same card may have shown a bought one from the
    // previous set and must lose its grey.
    ApplyMaterial(bought);
    if (GameObject* banner = _boughtBanner.Get()) banner->SetActive(bought);

    const BuildingProperties& building = *keyDeal->BuildingProperties();
    if (KorvText* t = _categoryText.Get()) t->SetLocalizedString(building.CategoryName());
    const Currency price = keyDeal->Price();
    if (UI::Image* icon = _priceIcon.Get()) icon->SetSprite(SmallestCurrencySprite(price.Name.value_or("")));
    if (KorvText* t = _priceText.Get()) t->SetLocalizedString(Localization::Integer(price.Value));

    const int level = _gameState ? _gameState->Level() : 0;
    // One row serves two purposes: the construction cost for an unlocked building, or the XP icon
    // and the next unlock level for a locked one. Both branches set icon and text, so nothing is
    // left over from the card's previous deal. Without a game state the level counts as 0.
    if (building.IsUnlocked(level)) {
        const Currency cost = keyDeal->BuildingConstructionCost();
        if (UI::Image* icon = _oldPriceIcon.Get()) icon->SetSprite(SmallestCurrencySprite(cost.Name.value_or("")));
        if (KorvText* t = _oldPriceText.Get()) t->SetLocalizedString(Localization::Integer(cost.Value));
    } else {
        if (UI::Image* icon = _oldPriceIcon.Get()) icon->SetSprite(SmallestCurrencySprite("XP"));
        if (KorvText* t = _oldPriceText.Get())
            t->SetLocalizedString(Localization::Format(Localization::Key("level_x"),
                                                       {Localization::Integer(building.GetNextUnlockLevel(level))}));
    }
    // Needs _keyDeal as set above, because it reads the price and the bought mark from there.
    RefreshPrice();
    if (BuildingImage* image = _buildingImage.Get())
        image->Initialize(&building, bought ? MaterialType::UIClipGreyscale : MaterialType::UIClip, 200, false, true);
}

// Also called alone on each balance change, so it touches only the two buttons. With a price of 5
// keys and 4 in hand the buy button is grey and dead; when the fifth key arrives, it gets its
// rarity colour back and can be tapped. A bought deal stays grey at any balance.
void KeyDealItem::RefreshPrice() {
    if (!_keyDeal) return;
    const bool affordable = _gameState && _gameState->CanAfford(_keyDeal->Price());
    const bool bought = _keyDeal->Purchased();
    const bool buyable = affordable && !bought;
    if (KorvButton* buy = _buyButton.Get()) {
        buy->SetInteractableStyle(buyable ? ShopStyleOf(_keyDeal->BuildingProperties()->BuildingRarity())
                                          : ButtonStyleType::ShopGrey);
        buy->SetInteractable(buyable);
        buy->UpdateStyle();
    }
    // The frame follows the same condition as the buy button, since a tap on either leads to
    // OnBuyPressed.
    if (KorvButton* frame = _frameButton.Get()) frame->SetInteractable(buyable);
}

// Asks for the purchase and changes nothing on the card. The ribbon and the grey appear once the
// manager reports the purchase and RefreshKeyDeal runs again.
void KeyDealItem::OnBuyPressed() {
    if (!_keyDeal) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    _keyDeal->Purchase();
}

// Builds the card with its deal texts still empty. Initialize must follow with the game state:
// without one RefreshPrice treats every price as too high, and the card cannot be bought from.
KeyDealItem* KeyDealItem::Create(GameObject* parent) {
    GameObject* root = Kit::Node("KeyDealItem", parent, CardSize);
    auto* item = root->AddComponent<KeyDealItem>();
    // The whole card is a button too: a tap anywhere on it buys.
    UI::Image* face = Kit::Frame(root, "Frame", CardSize, {0, 0}, FrameGradientType::NormalOuter);
    auto* frameButton = face->GetGameObject()->AddComponent<KorvButton>();
    frameButton->SetTargetGraphic(face);
    frameButton->OnClick.Add([item] { item->OnBuyPressed(); }, item);
    item->_frameButton = frameButton;
    // Registered for ApplyMaterial, as is the inner frame next; a graphic added to the card turns
    // grey with a bought deal only if it is put on this list.
    item->_switchingGraphics.emplace_back(face);
    item->_switchingGraphics.emplace_back(
        Kit::Frame(root, "Inner", {200, 190}, {0, 60}, FrameGradientType::GrassInner));

    GameObject* picture = Kit::Node("Picture", root, {200, 180}, {0, 60});
    item->_buildingImage = BuildingImage::Create(picture, BuildingImage::Look{180});
    item->_categoryText = Kit::Text(root, "Category", {200, 30}, {0, -50}, TextStyleType::NavyDarkDefault,
                                    FontSize::Size22);
    GameObject* oldPrice = Kit::Node("OldPrice", root, {200, 34}, {0, -88});
    item->_oldPriceIcon = Kit::Icon(oldPrice, "Icon", {30, 30}, {-60, 0});
    item->_oldPriceText = Kit::Text(oldPrice, "Amount", {140, 34}, {20, 0}, TextStyleType::NavyDarkDefault,
                                    FontSize::Size22);

    // The green is only a starting style, which RefreshPrice replaces. Icon and price are children
    // of the button, placed relative to it.
    KorvButton* buy = Kit::Button(root, "BuyButton", {190, 70}, {0, -140}, ButtonStyleType::ShopGreen, nullptr);
    buy->OnClick.Add([item] { item->OnBuyPressed(); }, item);
    item->_buyButton = buy;
    item->_priceIcon = Kit::Icon(buy->GetGameObject(), "Icon", {44, 44}, {-45, 2});
    item->_priceText = Kit::Text(buy->GetGameObject(), "Price", {100, 50}, {25, 2}, TextStyleType::WhiteHeaderSh,
                                 FontSize::Size30);

    // The "bought" ribbon across the picture.
    GameObject* banner = Kit::Frame(root, "BoughtBanner", {230, 52}, {0, 40}, FrameGradientType::UltraRareOuter, 10)
                             ->GetGameObject();
    Kit::Text(banner, "Text", {210, 46}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("key_deals_bought"));
    // Hidden until RefreshKeyDeal meets a bought deal.
    banner->SetActive(false);
    item->_boughtBanner = banner;
    return item;
}

// ---- the popup ------------------------------------------------------------------------

void KeyDealsPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
    _keyDealsManager = popupViewModel ? popupViewModel->Get<KeyDealsManager>() : nullptr;
    GameObject* container = _itemsContainer.Get();
    // A repeated call renews the two pointers above but does not build a second row of cards. The
    // container comes from Create, and without it there is nowhere to put them.
    if (!container || !_cards.empty()) return;
    // The number of cards is settled here, once. Later sets are fitted to it by OnKeyDealsChanged.
    const int amount = _keyDealsManager ? _keyDealsManager->Amount() : KeyDealsProperties::DefaultAmount;
    for (int i = 0; i < amount; ++i) {
        KeyDealItem* card = KeyDealItem::Create(container);
        // Centres the row on the container. Four cards stand at -354, -118, 118 and 354; three
        // would stand at -236, 0 and 236. Dividing by 2.0f keeps the half step that an even count
        // needs.
        UI::RectTransform::Of(card->GetGameObject())
            ->SetAnchoredPosition({(static_cast<float>(i) - (amount - 1) / 2.0f) * CardStep, 0});
        card->Initialize(_gameState);
        card->GetGameObject()->SetActive(false);
        _cards.push_back(card);
    }
}

void KeyDealsPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    // Nothing below works without both objects, so the popup closes again before it starts a timer
    // or subscribes.
    if (!_gameState || !_keyDealsManager) {
        Close(true);
        return;
    }
    // If Open runs again without Closed in between, the old timer must go, or two would run side
    // by side.
    if (_timerRoutine.IsValid()) StopRoutine(_timerRoutine);
    _timerRoutine = StartRoutine(TimerRoutine(this));
    if (KorvText* t = _refreshPriceText.Get())
        t->SetLocalizedString(Localization::Integer(KeyDealsManager::RefreshGoldPrice));
    UpdateKeyTexts();
    // Clears what an earlier Open may have left, so that each event has one handler.
    Unsubscribe();
    // Any balance change may make a deal affordable or put it out of reach, so every card is
    // checked again. Pictures and texts of the cards do not depend on the balance and are left
    // alone.
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe([this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) {
        UpdateKeyTexts();
        for (KeyDealItem* card : _cards) card->RefreshPrice();
    });
    _dealsChanged = _keyDealsManager->OnKeyDealsChangedEvent.Subscribe(
        [this](const std::vector<KeyDealPtr>&) { OnKeyDealsChanged(); });
    // The event tells only of later changes, so the present set has to be shown by hand.
    OnKeyDealsChanged();
}

// Never finishes by itself; Open and Closed stop it through _timerRoutine. It updates before it
// waits, so the time is right as soon as the popup opens.
Routine KeyDealsPopup::TimerRoutine(KeyDealsPopup* popup) {
    // Real time, so the count goes on while the game's clocks are scaled.
    while (true) {
        popup->UpdateTimer();
        co_yield WaitForSecondsRealtime{1.0f};
    }
}

// Asks the manager afresh each time, so after a refresh the count jumps to the new period without
// a restart of the routine.
void KeyDealsPopup::UpdateTimer() {
    if (KorvText* t = _timerText.Get(); t && _keyDealsManager)
        t->SetLocalizedString(Localization::FullTimeSpan(_keyDealsManager->DealTimeRemaining(), true));
}

void KeyDealsPopup::UpdateKeyTexts() {
    if (!_gameState) return;
    if (KorvText* t = _goldKeysText.Get())
        t->SetLocalizedString(Localization::Integer(_gameState->Balance()->GetValue("GoldKey")));
    if (KorvText* t = _silverKeysText.Get())
        t->SetLocalizedString(Localization::Integer(_gameState->Balance()->GetValue("SilverKey")));
}

void KeyDealsPopup::OnKeyDealsChanged() {
    if (!_keyDealsManager) return;
    // Works on a copy of the list, so the loop does not depend on the manager's own vector. Cards
    // beyond the end of the list receive no deal and hide: with three deals and four cards, the
    // fourth disappears.
    const std::vector<KeyDealPtr> deals = _keyDealsManager->KeyDeals();
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->RefreshKeyDeal(i < deals.size() ? deals[i] : nullptr);
}

// Does not look at the balance itself; the manager's payment decides. New cards arrive through the
// changed event, and after a refused payment the old ones simply stay.
void KeyDealsPopup::OnRefreshPressed() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(Clip::ButtonClick, false, 1.0f, 0.0f);
    if (_keyDealsManager) _keyDealsManager->BuyKeyDealsRefresh();
}

// Both handlers hold a bare pointer to the popup, so this has to run before it is gone.
void KeyDealsPopup::Unsubscribe() {
    _balanceChanged.Reset();
    _dealsChanged.Reset();
}

void KeyDealsPopup::Closed() {
    if (_timerRoutine.IsValid()) StopRoutine(_timerRoutine);
    // Emptied so that a later Open does not take the stopped routine for a running one.
    _timerRoutine = {};
    Unsubscribe();
    Popup::Closed();
}

// Covers a popup destroyed while still open, when Closed may not have run.
void KeyDealsPopup::OnDestroy() {
    Unsubscribe();
    Popup::OnDestroy();
}

// Builds the popup switched off and without cards. Initialize adds those to the items container
// made here, and Open fills in the key counts, the time and the refresh price.
KeyDealsPopup* KeyDealsPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("KeyDealsPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<KeyDealsPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    // The window hands back its title and subtitle through the two pointers, which are used right
    // after without a check. The subtitle is not needed here and is hidden.
    GameObject* window = Kit::Window(root, popup, {1000, 600}, BannerGradientType::Yellow, &title, &subtitle);
    title->SetLocalizedString(Localization::Key("hud_key_deals"));
    subtitle->GetGameObject()->SetActive(false);

    // The player's keys on the left, the time left on the right.
    GameObject* keys = Kit::Node("Keys", window, {360, 50}, {-290, 225});
    Kit::Icon(keys, "GoldKeyIcon", {44, 44}, {-150, 0}, EconomyPopupParts::CurrencySprite("GoldKey", 1));
    popup->_goldKeysText = Kit::Text(keys, "GoldKeys", {100, 44}, {-80, 0}, TextStyleType::NavyDarkDefault,
                                     FontSize::Size30, UI::TextAnchor::MiddleLeft);
    Kit::Icon(keys, "SilverKeyIcon", {44, 44}, {20, 0}, EconomyPopupParts::CurrencySprite("SilverKey", 1));
    popup->_silverKeysText = Kit::Text(keys, "SilverKeys", {100, 44}, {90, 0}, TextStyleType::NavyDarkDefault,
                                       FontSize::Size30, UI::TextAnchor::MiddleLeft);
    // Shares its height of 225 with the keys. Measured from the middle of the window, the keys
    // take -470 to -110 and the timer 90 to 470, so the two do not overlap.
    GameObject* timer = Kit::Node("Timer", window, {380, 50}, {280, 225});
    Kit::Text(timer, "Label", {200, 44}, {-90, 0}, TextStyleType::NavyDarkDefault, FontSize::Size22,
              UI::TextAnchor::MiddleRight, Localization::Key("key_deals_new_in"));
    popup->_timerText = Kit::Text(timer, "Time", {170, 44}, {100, 0}, TextStyleType::BlueDarkDefault, FontSize::Size30,
                                  UI::TextAnchor::MiddleLeft);

    // Must be set before Initialize, which places the cards in it. Its height of 360 leaves 10 to
    // spare over a card.
    popup->_itemsContainer = Kit::Node("Items", window, {980, 360}, {0, 10});

    KorvButton* refresh = Kit::Button(window, "RefreshButton", {300, 76}, {0, -235}, ButtonStyleType::ShopGreen,
                                      nullptr);
    refresh->OnClick.Add([popup] { popup->OnRefreshPressed(); }, popup);
    popup->_refreshButton = refresh;
    Kit::Text(refresh->GetGameObject(), "Label", {170, 56}, {-50, 2}, TextStyleType::WhiteHeaderSh, FontSize::Size30,
              UI::TextAnchor::MiddleCenter, Localization::Key("key_deals_refresh"));
    Kit::Icon(refresh->GetGameObject(), "GoldIcon", {44, 44}, {70, 2}, EconomyPopupParts::CurrencySprite("Gold", 0));
    // Left empty here; Open writes RefreshGoldPrice into it, the same constant the manager
    // charges, so the shown and the paid price cannot differ.
    popup->_refreshPriceText = Kit::Text(refresh->GetGameObject(), "Price", {50, 50}, {115, 2},
                                         TextStyleType::WhiteHeaderSh, FontSize::Size30);
    return popup;
}

}  // namespace Korv
