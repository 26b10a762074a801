/*
 * Builds the reward window and its strip of tiles, plays the slide-in, and hands the reward over
 * when the popup goes away. Open copies the request's data into the popup, settles which services
 * to use, turns the reward into tile data and starts the strip's routine. That routine brings the
 * tiles in one after another and then snaps the strip to its middle tile. Both closing hooks run
 * Collect, which takes the reward out of the popup before granting it, so the second call finds
 * nothing. Initialize has to run before Open for the fallback services to be there.
 */
#include "economy/city/ReceiveRewardPopup.h"

#include <utility>

#include "buildings/BuildingImage.h"
#include "island/BuildingProperties.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "content/localization/Localization.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/PresentsEventManager.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

namespace {
// The strip is 620 wide and a tile slot 200, so about three tiles are visible at a time.
constexpr float TileWidth = 200;
constexpr float TileHeight = 230;
constexpr float StripWidth = 620;

// Returns the tile inactive: the strip positions a tile before switching it on, and the template
// made in Create is never switched on there.
ReceiveRewardPopupScrollRectItem* BuildTile(GameObject* parent) {
    GameObject* object = P::Object(parent, "ReceiveRewardPopupScrollRectItem", {TileWidth - 14, TileHeight - 10});
    object->SetActive(false);
    // Both anchors sit on the parent's left edge at half height, so the x positions set later
    // count from the left of the content.
    UI::RectTransform::Of(object)->SetAnchors({0, 0.5f}, {0, 0.5f});
    P::Panel(object, "Card", {TileWidth - 14, TileHeight - 10}, {0, 0}, Color(1.0f, 0.98f, 0.92f, 1));
    auto* item = object->AddComponent<ReceiveRewardPopupScrollRectItem>();
    GameObject* imageObject = P::Object(object, "Image", {175, 150}, {0, 25});
    item->_image = imageObject->AddComponent<BuildingImage>();
    item->_image.Get()->SetImage(P::Icon(imageObject, "Picture", {175, 150}, {0, 0}));
    item->_text = P::Text(object, "Caption", {180, 40}, {0, -82}, TextStyleType::BlackDefault, 30, nullptr);
    auto* group = object->AddComponent<UI::CanvasGroup>();
    auto* fade = object->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
    // This is the slide-in tweener's only track and it works on the CanvasGroup's alpha, so a tile
    // appears by fading and its position stays with the strip.
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.25f);
    auto* tweener = object->AddComponent<::Tweening::Tweener>();
    tweener->AddTrack(fade);
    item->SetSlideInTweener(tweener);
    auto* element = object->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(TileWidth);
    element->SetPreferredHeight(TileHeight);
    item->SetLayoutElement(element);
    return item;
}
}  // namespace

// Callers choose only the enqueue flag; the other base flags are the same for every reward
// request. The reward pointer is moved in, so the request shares the reward object with whoever
// else holds it.
ReceiveRewardPopupRequest::ReceiveRewardPopupRequest(RewardPtr reward, CurrenciesEarnedReason currenciesEarnedReason,
                                                     WarehouseSource warehouseSource, bool enqueue,
                                                     CollectCallback onCollect, ReceiveRewardServices services)
    : PopupRequest(typeid(ReceiveRewardPopup), enqueue, false, true, false, false, DefaultHiddenHudRegion),
      Reward(std::move(reward)),
      EarnedReason(currenciesEarnedReason),
      Source(warehouseSource),
      OnCollect(std::move(onCollect)),
      Services(services) {}

// A set BuildingProperties decides both the picture and the caption; otherwise the sprite and text
// prepared for a currency are used. The width limit passed on is this class's own constant of 175.
void ReceiveRewardPopupScrollRectItem::Initialize(const RewardItemData& data) {
    if (BuildingImage* image = _image.Get()) {
        if (data.BuildingProperties)
            image->Initialize(data.BuildingProperties.get(), MaterialType::UITransparent, MaxImageWidth, false, true);
        else
            image->Initialize(data.Sprite, MaterialType::UITransparent, MaxImageWidth, true);
    }
    if (KorvText* text = _text.Get())
        text->SetLocalizedString(data.BuildingProperties ? data.BuildingProperties->LocalizedName() : data.Text);
}

// Without a content transform no tile is built and the base class receives an empty list.
void ReceiveRewardsPopupScrollRect::Initialize(const std::vector<RewardItemData>& data) {
    std::vector<ReceiveRewardPopupScrollRectItem*> items;
    if (UI::RectTransform* content = Content()) {
        for (std::size_t i = 0; i < data.size(); ++i) {
            ReceiveRewardPopupScrollRectItem* item = BuildTile(content->GetGameObject());
            // The first tile lands at x = 310, half of the 620 strip, the second at 510 and the
            // third at 710.
            UI::RectTransform::Of(item->GetGameObject())
                ->SetAnchoredPosition({StripWidth / 2 + TileWidth * static_cast<float>(i), 0});
            item->GetGameObject()->SetActive(true);
            item->Initialize(data[i]);
            items.push_back(item);
        }
    }
    // The qualified name is needed: this class's own Initialize hides the base one, which takes
    // finished tiles instead of data.
    FocusRewardsScrollRectBase::Initialize(items);
}

Routine ReceiveRewardsPopupScrollRect::AnimationRoutine() {
    if (!Items.empty()) {
        // The scroll position is reset one frame after the routine starts, and only in x; the
        // content keeps its y.
        co_yield nullptr;
        if (UI::RectTransform* content = Content()) content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    }
    if (StartDelay() > 0) co_yield WaitForSeconds{StartDelay()};
    for (std::size_t i = 0; i < Items.size(); ++i) {
        ReceiveRewardPopupScrollRectItem* item = Items[i].Get();
        // A tile whose weak reference has gone is skipped together with its delay.
        if (!item) continue;
        item->AnimateIn();
        SetFocusedItem(static_cast<int>(i));
        while (item->IsAnimating()) co_yield nullptr;
        co_yield WaitForSeconds{SlideItemDelay()};
    }
    // Reached with an empty strip too, once the start delay is over, so the base class is still
    // told that the animation ended.
    FinishAnimation();
}

void ReceiveRewardsPopupScrollRect::FinishAnimation() {
    if (!Items.empty()) {
        // A snap that is still running would move the content at the same time as the new one, so
        // it is stopped first.
        if (_snapRoutine.IsValid()) StopRoutine(_snapRoutine);
        // Integer division picks the tile to centre: index 2 for five tiles, also 2 for four, and
        // 0 for a single one.
        _snapRoutine = StartRoutine(
            SnapRoutine(GetDeltaPositionToCenter(static_cast<int>(Items.size()) / 2), BackToCenterSnapAnimationCurve(), 0.5f));
    }
    FocusRewardsScrollRectBase::FinishAnimation();
}

// These go into _gameServices, not _services, so that services brought by one request do not carry
// over to the next opening.
void ReceiveRewardPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _gameServices.gameState = popupViewModel->Get<GameState>();
    _gameServices.presentsEventManager = popupViewModel->Get<PresentsEventManager>();
    _gameServices.buildingWarehouseManager = popupViewModel->Get<BuildingWarehouseManager>();
    _gameServices.buildingsManager = popupViewModel->Get<BuildingsManager>();
}

void ReceiveRewardPopup::Open(const PopupRequestPtr& request) {
    // The base call comes first because GetRequest takes no argument and reads back the request
    // the base was given.
    Popup::Open(request);
    auto typed = GetRequest<ReceiveRewardPopupRequest>();
    _reward = typed->Reward;
    _reason = typed->EarnedReason;
    _source = typed->Source;
    _onCollect = typed->OnCollect;
    // The game's services unless the request brings its own (a visit's).
    const ReceiveRewardServices& given = typed->Services;
    // Each service is chosen on its own: a request that brings only a game state still uses the
    // game's other three.
    _services.gameState = given.gameState ? given.gameState : _gameServices.gameState;
    _services.presentsEventManager =
        given.presentsEventManager ? given.presentsEventManager : _gameServices.presentsEventManager;
    _services.buildingWarehouseManager =
        given.buildingWarehouseManager ? given.buildingWarehouseManager : _gameServices.buildingWarehouseManager;
    _services.buildingsManager = given.buildingsManager ? given.buildingsManager : _gameServices.buildingsManager;
    if (ReceiveRewardsPopupScrollRect* strip = _strip.Get()) {
        // A request without a reward opens with an empty strip.
        strip->Initialize(_reward ? RewardItemData::FromReward(*_reward, _services.buildingsManager,
                                                               _services.presentsEventManager)
                                  : std::vector<RewardItemData>{});
        strip->StartAnimation();
    }
}

void ReceiveRewardPopup::Collect() {
    // The member is emptied before Give and the callback run, so a Collect reached again from
    // either of them, or later from Closed, returns at the null check.
    RewardPtr reward = std::move(_reward);
    _reward = nullptr;
    if (!reward) return;
    // buildingsManager is not part of this test because granting does not use it; it only serves
    // the tile data.
    if (_services.gameState && _services.presentsEventManager && _services.buildingWarehouseManager)
        reward->Give(*_services.gameState, *_services.presentsEventManager, *_services.buildingWarehouseManager, _source,
                     Decimal::One, _reason);
    // Taken out of the member before the call, so it runs at most once per opening and its
    // captures are released when this method returns. It runs after Give and therefore sees the
    // reward as Give left it.
    ReceiveRewardPopupRequest::CollectCallback callback = std::move(_onCollect);
    _onCollect = nullptr;
    if (callback) callback(reward);
}

void ReceiveRewardPopup::Close(bool instant) {
    Collect();
    Popup::Close(instant);
}

void ReceiveRewardPopup::Closed() {
    // Covers a popup that ends without passing through Close; after a normal Close there is
    // nothing left to collect.
    Collect();
    if (ReceiveRewardsPopupScrollRect* strip = _strip.Get()) strip->Deinitialize();
    Popup::Closed();
}

ReceiveRewardPopup* ReceiveRewardPopup::Create(GameObject* parent) {
    auto* popup = P::Root<ReceiveRewardPopup>(parent, "ReceiveRewardPopup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    GameObject* window = P::Window(root, {680, 440}, &title);
    title->SetLocalizedString(Localization::Key("receive_reward_title"));
    auto* strip = P::MaskedStrip<ReceiveRewardsPopupScrollRect>(window, {StripWidth, TileHeight}, {0, 30});
    GameObject* mask = strip->GetGameObject();
    strip->SetHorizontal(true);
    strip->SetVertical(false);
    // The first tile waits 0.2 seconds; the 0.1 second pause comes after each tile has finished
    // fading in.
    strip->SetStartDelay(0.2f);
    strip->SetSlideItemDelay(0.1f);
    strip->SetSnapAnimationCurve(AnimationCurve::DefaultEaseInOut());
    strip->SetBackToCenterSnapAnimationCurve(AnimationCurve::DefaultEaseInOut());
    // Parented to the mask instead of the content, so the template does not sit among the tiles
    // that Initialize adds.
    ReceiveRewardPopupScrollRectItem* itemTemplate = BuildTile(mask);
    itemTemplate->GetGameObject()->SetName("ItemTemplate");
    strip->SetItemTemplate(itemTemplate);
    popup->_strip = strip;
    KorvButton* collect = P::Button(window, "CollectButton", {260, 80}, {0, -160}, ButtonStyleType::ShopGreen,
                                    Localization::Key("collect"), 34);
    // The button only asks the popup to close. The grant follows from the closing path, so
    // collecting and closing cannot differ in what they give.
    collect->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    P::FadeIn(root, popup);
    return popup;
}

}  // namespace Korv
