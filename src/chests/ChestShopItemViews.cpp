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

namespace Korv {

using Translation::Localization;

namespace {

constexpr Vector2 TileSize{172, 330};

using ChestViewParts::Click;
using ChestViewParts::SetActive;

void SetMaterial(UI::Image* image, MaterialType type) {
    MaterialAssetCollection* materials = MaterialAssetCollection::Instance();
    if (image && materials && materials->ContainsAsset(type)) image->SetMaterial(materials->GetAsset(type));
}

}  // namespace

// ---- the tile ---------------------------------------------------------------------------

void ChestShopItemView::Initialize(TreasureChestManager* treasureChestManager,
                                   PresentsEventManager* presentsEventManager, TreasureChest* treasureChest) {
    _treasureChestManager = treasureChestManager;
    _presentsEventManager = presentsEventManager;
    _treasureChest = treasureChest;
    if (!treasureChest) return;
    if (UI::Image* image = _chestImage.Get())
        if (UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance())
            image->SetSprite(sprites->GetChestSprite(treasureChest->Properties().TreasureChestType()));
    if (KorvText* t = _nameText.Get()) t->SetLocalizedString(treasureChest->Name());
    _openableChanged.Reset();
    if (treasureChestManager)
        _openableChanged = treasureChestManager->ChestOpenableChangedEvent.Subscribe([this](TreasureChestType) {
            if (GetGameObject()->ActiveInHierarchy()) UpdateVisuals();
        });
}

void ChestShopItemView::SetVisible(bool visible, bool /*wasVisible*/, bool /*inSequence*/) {
    GetGameObject()->SetActive(visible);
    if (visible) UpdateVisuals();
}

void ChestShopItemView::UpdateVisuals() {}

void ChestShopItemView::OnDestroy() {
    _openableChanged.Reset();
    Component::OnDestroy();
}

void ChestShopItemView::BuildBase(GameObject* root, FrameGradientType look) {
    Kit::Frame(root, "Frame", TileSize, {0, 0}, look);
    Kit::Icon(root, "Rays", {172, 172}, {0, 60}, Kit::RaysSprite());
    _chestImage = Kit::Icon(root, "Chest", {136, 136}, {0, 60});
    _nameText = Kit::Text(root, "Name", {164, 40}, {0, 145}, TextStyleType::NavyDarkDefault, FontSize::Size22);
}

// ---- a paid chest -----------------------------------------------------------------------

void PaidChestShopItemView::Initialize(TreasureChestManager* treasureChestManager,
                                       PresentsEventManager* presentsEventManager, TreasureChest* treasureChest,
                                       PopupManager* popupManager, GameState* gameState,
                                       const FeatureFlagProperties* featureFlags,
                                       const GameTuneManager* offerDecisions) {
    ChestShopItemView::Initialize(treasureChestManager, presentsEventManager, treasureChest);
    _popupManager = popupManager;
    _gameState = gameState;
    _featureFlags = featureFlags;
    _offerDecisions = offerDecisions;
}

void PaidChestShopItemView::UpdateVisuals() {
    if (!_treasureChest) return;
    const bool diamondKeys = _gameState && _gameState->DiamondKeysEnabled();
    const Currency& price = _treasureChest->Properties().GetCost(diamondKeys);
    if (UI::Image* icon = _keyPriceIcon.Get())
        icon->SetSprite(EconomyPopupParts::CurrencySprite(price.Name.value_or(""), 1));
    if (KorvText* t = _keyPriceText.Get()) t->SetLocalizedString(Localization::Integer(price.Value));
}

// Keys are spent only after the player confirms the price.
void PaidChestShopItemView::OnKeyPriceClicked() {
    if (!_treasureChest || !_treasureChestManager || !_popupManager) return;
    Click();
    const bool diamondKeys = _gameState && _gameState->DiamondKeysEnabled();
    const Currency& price = _treasureChest->Properties().GetCost(diamondKeys);
    TreasureChest* chest = _treasureChest;
    TreasureChestManager* manager = _treasureChestManager;
    auto request = GenericPopupRequest::Create("buy_chest_confirm");
    request
        ->SetTexts(chest->Name(), Localization::Format(Localization::Key("buy_chest_confirm"),
                                                       {Localization::Literal(Localization::Integer(price.Value)->Translate())}))
        .SetGreenButton(Localization::Integer(price.Value), nullptr,
                        [manager, chest] { manager->BuyChestWithKeys(*chest, false); },
                        EconomyPopupParts::CurrencySprite(price.Name.value_or(""), 1))
        .SetRedCancelButton()
        .SetDismissable(true);
    _popupManager->RequestInSequence(_activePopupSequence, request);
}

void PaidChestShopItemView::OnContentsClicked() {
    if (!_treasureChest || !_popupManager || !_featureFlags) return;
    Click();
    _popupManager->RequestInSequence(
        _activePopupSequence,
        TreasureChestContentsPopupRequest::CreatePopupRequest(_treasureChest, *_featureFlags, _offerDecisions));
}

PaidChestShopItemView* PaidChestShopItemView::Create(GameObject* parent, Vector2 position) {
    GameObject* root = Kit::Node("PaidChestItem", parent, TileSize, position);
    auto* item = root->AddComponent<PaidChestShopItemView>();
    item->BuildBase(root, FrameGradientType::ChestInfoBlue);
    KorvButton* contents = Kit::Button(root, "ContentsButton", {150, 52}, {0, -60}, ButtonStyleType::RectangleBlue,
                                       Localization::Key("chest_contents"), FontSize::Size22);
    contents->OnClick.Add([item] { item->OnContentsClicked(); }, item);
    item->_contentsButton = contents;
    KorvButton* keys = Kit::Button(root, "KeyButton", {150, 70}, {0, -125}, ButtonStyleType::ShopGreen, nullptr);
    keys->OnClick.Add([item] { item->OnKeyPriceClicked(); }, item);
    item->_keyButton = keys;
    item->_keyPriceIcon = Kit::Icon(keys->GetGameObject(), "Icon", {46, 46}, {-40, 2});
    item->_keyPriceText = Kit::Text(keys->GetGameObject(), "Price", {90, 50}, {25, 2}, TextStyleType::WhiteHeaderSh,
                                    FontSize::Size30);
    return item;
}

// ---- the wooden chest -------------------------------------------------------------------

void WoodenChestShopItemView::Initialize(TreasureChestManager* treasureChestManager, PopupManager* popupManager,
                                         BaseVideoAdsManager* videoAds3Manager,
                                         PresentsEventManager* presentsEventManager) {
    _popupManager = popupManager;
    ChestShopItemView::Initialize(treasureChestManager, presentsEventManager,
                                  treasureChestManager ? treasureChestManager->GetTreasureChest(TreasureChestType::Wooden)
                                                       : nullptr);
    if (WatchVideoButton* video = _watchVideoButton.Get())
        video->Initialize(videoAds3Manager, popupManager, [this] { OnClicked(); }, VideoSource::OpenWoodenChest);
    const bool video = treasureChestManager && treasureChestManager->ShouldWatchVideoToOpenWoodenChest();
    _activeOpenButton = video ? _openWithVideo.Get() : _openInstantly.Get();
    SetActive(video ? _openInstantly.Get() : _openWithVideo.Get(), false);
    SetActive(_activeOpenButton.Get(), true);
}

void WoodenChestShopItemView::OnItemClicked() {
    if (!_treasureChestManager) return;
    Click();
    if (_treasureChestManager->ShouldWatchVideoToOpenWoodenChest()) {
        if (WatchVideoButton* video = _watchVideoButton.Get()) video->OnClicked();
        return;
    }
    _treasureChestManager->OpenWoodenChest(_activePopupSequence);
}

void WoodenChestShopItemView::OnClicked() {
    if (_treasureChestManager && _treasureChestManager->CanOpenChest(TreasureChestType::Wooden))
        _treasureChestManager->OpenWoodenChest(_activePopupSequence);
}

void WoodenChestShopItemView::SetVisible(bool visible, bool wasVisible, bool inSequence) {
    ChestShopItemView::SetVisible(visible, wasVisible, inSequence);
    SetActive(_watchVideoButton.Get(), visible);
}

void WoodenChestShopItemView::UpdateVisuals() {
    ChestShopItemView::UpdateVisuals();
    if (!_treasureChestManager) return;
    const bool canOpen = _treasureChestManager->CanOpenChest(TreasureChestType::Wooden);
    SetActive(_openNowBanner.Get(), canOpen);
    _greyed = !canOpen;
    SetMaterial(_chestImage.Get(), canOpen ? MaterialType::UIClip : MaterialType::UIClipGreyscale);
    const bool ready = _treasureChestManager->WoodenChestTimeExpired();
    SetActive(_timerGroup.Get(), !ready);
    SetActive(_activeOpenButton.Get(), ready);
    if (KorvButton* frame = _frameButton.Get()) frame->SetInteractable(ready);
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
    frame->OnClick.Add([item] { item->OnItemClicked(); }, item);
    item->_frameButton = frame;

    GameObject* banner = Kit::Frame(root, "OpenNowBanner", {164, 44}, {0, -30}, FrameGradientType::UltraRareOuter, 10)
                             ->GetGameObject();
    Kit::Text(banner, "Text", {156, 40}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("chest_open_now"));
    item->_openNowBanner = banner;

    GameObject* timerGroup = Kit::Node("TimerGroup", root, {190, 80}, {0, -110});
    Kit::Text(timerGroup, "Label", {190, 34}, {0, 18}, TextStyleType::NavyDarkDefault, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("chest_free_in"));
    KorvText* time = Kit::Text(timerGroup, "Time", {190, 40}, {0, -18}, TextStyleType::BlueDarkDefault, FontSize::Size30);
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

void ChestsShopContent::Initialize(PopupViewModel* popupViewModel) {
    if (!popupViewModel) return;
    auto* manager = popupViewModel->Get<TreasureChestManager>();
    auto* popups = popupViewModel->Get<PopupManager>();
    auto* presents = popupViewModel->Get<PresentsEventManager>();
    _gameState = popupViewModel->Get<GameState>();
    auto* properties = popupViewModel->Get<Properties>();
    const FeatureFlagProperties* flags =
        properties ? properties->Fixed<Slots::FeatureFlagProperties>().get() : nullptr;
    if (auto* wooden = _wooden.Get())
        wooden->Initialize(manager, popups, popupViewModel->Get<VideoAds3Manager>(), presents);
    const TreasureChestType paid[] = {TreasureChestType::Silver, TreasureChestType::Gold, TreasureChestType::Platinum};
    for (int i = 0; i < 3; ++i)
        if (auto* item = _paid[i].Get())
            item->Initialize(manager, presents, manager ? manager->GetTreasureChest(paid[i]) : nullptr, popups,
                             _gameState, flags, popupViewModel->Get<GameTuneManager>());
    if (auto* freeKeys = _freeKeys.Get()) {
        KorvButton* button = freeKeys->GetGameObject()->GetComponent<KorvButton>();
        freeKeys->Initialize(popupViewModel->Get<FreeKeysRewarder>(), button);
    }
    if (auto* badge = _tabBadge.Get()) badge->Initialize(manager);
}

void ChestsShopContent::AttachTabBadge(GameObject* tabButton, Vector2 buttonSize) {
    auto* badge = tabButton->AddComponent<ShopChestCountBadge>();
    badge->SetBadge(ShopCountBadge::AddBadge(tabButton, buttonSize));
    _tabBadge = badge;
}

PaidChestShopItemView* ChestsShopContent::PaidItem(TreasureChestType type) const {
    const int i = static_cast<int>(type) - static_cast<int>(TreasureChestType::Silver);
    return i >= 0 && i < 3 ? _paid[i].Get() : nullptr;
}

void ChestsShopContent::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    GetGameObject()->SetActive(true);
    if (auto* wooden = _wooden.Get()) {
        wooden->SetActivePopupSequence(activePopupSequence);
        wooden->SetVisible(true, false, activePopupSequence != nullptr);
    }
    for (auto& ref : _paid)
        if (auto* item = ref.Get()) {
            item->SetActivePopupSequence(activePopupSequence);
            item->SetVisible(true, false, activePopupSequence != nullptr);
        }
    if (auto* freeKeys = _freeKeys.Get()) freeKeys->Show(activePopupSequence, _keysAnchor.Get());
}

void ChestsShopContent::Hide() {
    if (auto* freeKeys = _freeKeys.Get()) freeKeys->Hide();
    if (auto* wooden = _wooden.Get()) wooden->SetVisible(false, true, false);
    GetGameObject()->SetActive(false);
}

void ChestsShopContent::OnDestroy() { Component::OnDestroy(); }

ChestsShopContent* ChestsShopContent::Create(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* root = Kit::Node("ChestsContent", parent, size, position);
    auto* content = root->AddComponent<ChestsShopContent>();
    const float top = size.y / 2;
    // The free-keys button at the foot; the keys themselves show in the
    // shop's strip under the window.
    GameObject* keys = Kit::Node("Keys", root, {size.x, 56}, {0, -top + 28});
    GameObject* anchor = Kit::Node("FreeKeysAnchor", keys, {220, 56}, {0, 0});
    content->_keysAnchor = anchor;
    KorvButton* freeKeys = Kit::Button(anchor, "FreeKeysButton", {220, 52}, {0, 0}, ButtonStyleType::ShopPurple,
                                       Localization::Key("free_keys"), FontSize::Size22);
    content->_freeKeys = freeKeys->GetGameObject()->AddComponent<FreeKeysVideoButtonView>();

    const float step = 180;
    const float y = 30;
    content->_wooden = WoodenChestShopItemView::Create(root, {-1.5f * step, y});
    for (int i = 0; i < 3; ++i) content->_paid[i] = PaidChestShopItemView::Create(root, {(i - 0.5f) * step, y});
    root->SetActive(false);
    return content;
}

}  // namespace Korv
