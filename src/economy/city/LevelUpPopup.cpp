/*
 * Builds and runs the popup for a reached level: a title, a strip of the buildings that level
 * unlocks, the reward and a continue button. Create lays out the fixed parts, Initialize collects
 * services, and Open fills the parts from the request and starts the opening animation. That
 * animation hides the button and then starts the strip, whose finished event shows the button
 * again. The reward is held from Open until the popup closes and is handed out once. A separate
 * small view shows the XP still needed and hides itself after a while.
 */
#include "economy/city/LevelUpPopup.h"

#include <algorithm>
#include <utility>

#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopupRequest.h"
#include "island/BuildingProperties.h"
#include "buildings/types/BuildingRarity.h"
#include "content/assets/ArtLibrary.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/services/Timing.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "economy/LevelUpPopupRequest.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/IslandsManagerView.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/TextWaveAnimation.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupSequence.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;
namespace P = EconomyPopupParts;

namespace {

// The distance from one item to the next. The card is 14 narrower, 216, which leaves that much
// space between neighbours.
constexpr float ItemWidth = 230;
constexpr float ImageMaxWidth = 200;
constexpr float ImageBoxHeight = 120;
constexpr float ItemHeight = 250;
// A little over three items are in view at once: 3 * 230 = 690.
constexpr float StripWidth = 720;

ButtonStyleType RarityStyle(BuildingRarity rarity) {
    switch (rarity) {
        case BuildingRarity::Rare: return ButtonStyleType::ShopGold;
        case BuildingRarity::Legendary: return ButtonStyleType::ShopPurple;
        // Rarities without a case of their own also get the green button.
        default: return ButtonStyleType::ShopGreen;
    }
}

// The building's painted picture, where the packaged art has one.
SpritePtr PackagedBuildingSprite(const std::string& baseKey) {
    // Made on the first call and shared by all later ones, so the items of a strip do not each
    // open the library.
    static const ArtLibrary art(ArtLibrary::DefaultDir());
    const std::string name = ArtLibrary::BuildingName(baseKey, 1);
    // Null makes LevelUpPopupScrollRectItem::Initialize draw the building from its properties
    // instead.
    return art.Has(name) ? art.Get(name) : nullptr;
}

// A fade and a short rise: how an item slides in.
::Tweening::Tweener* SlideIn(GameObject* object) {
    auto* group = object->AddComponent<UI::CanvasGroup>();
    auto* fade = object->AddComponent<::Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.25f);
    auto* tweener = object->AddComponent<::Tweening::Tweener>();
    tweener->AddTrack(fade);
    return tweener;
}

// One item of the strip: its card, building picture, name, "new" label and
// the shop button of the kind's rarity.
LevelUpPopupScrollRectItem* BuildItem(GameObject* parent) {
    GameObject* itemObject = P::Object(parent, "LevelUpPopupScrollRectItem", {ItemWidth - 14, ItemHeight - 16});
    // Built inactive, so its texts record their authored alignment when first shown.
    itemObject->SetActive(false);
    auto* itemRect = UI::RectTransform::Of(itemObject);
    // Both anchors sit at the middle of the parent's left edge, so the x given by
    // LevelUpPopupScrollRect::Initialize counts from the left end of the content.
    itemRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    P::Panel(itemObject, "Card", {ItemWidth - 14, ItemHeight - 16}, {0, 0}, Color(1.0f, 0.98f, 0.92f, 1));
    auto* item = itemObject->AddComponent<LevelUpPopupScrollRectItem>();
    GameObject* imageObject = P::Object(itemObject, "Building", {190, ImageBoxHeight}, {0, 42});
    item->_buildingImage = imageObject->AddComponent<BuildingImage>();
    item->_buildingImage.Get()->SetImage(P::Icon(imageObject, "Image", {190, ImageBoxHeight}, {0, 0}));
    item->_name = P::Text(itemObject, "Name", {200, 32}, {0, -36}, TextStyleType::BlackDefault, 24, nullptr);
    GameObject* newLabel = P::Panel(itemObject, "New", {90, 34}, {-58, 96}, Color(0.9f, 0.25f, 0.2f, 1))->GetGameObject();
    P::Text(newLabel, "Text", {84, 32}, {0, 0}, TextStyleType::WhiteHeaderSh, 22, Localization::Key("new_exclamation"));
    item->_newLabel = newLabel;
    // Green is only the starting style; the item's Initialize replaces it with that of the
    // building's rarity.
    KorvButton* shop = P::Button(itemObject, "ShopButton", {184, 60}, {0, -84}, ButtonStyleType::ShopGreen,
                                 Localization::Key("info"), 24);
    shop->OnClick.Add([item] { item->OnClick(); }, item);
    item->_shopButton = shop;
    item->SetSlideInTweener(SlideIn(itemObject));
    auto* element = itemObject->AddComponent<UI::LayoutElement>();
    element->SetPreferredWidth(ItemWidth);
    element->SetPreferredHeight(ItemHeight);
    item->SetLayoutElement(element);
    return item;
}

}  // namespace

// ---- strip items ----------------------------------------------------------------------------

void LevelUpPopupScrollRectItem::Initialize(std::int32_t level,
                                            std::shared_ptr<const BuildingProperties> buildingProperties,
                                            std::shared_ptr<PopupSequence> activePopupSequence) {
    _building = std::move(buildingProperties);
    // Kept as a weak reference, so an item does not hold the sequence alive; OnClick has to lock
    // it first.
    _activePopupSequence = activePopupSequence;
    if (!_building) return;
    GetGameObject()->SetName("LevelUpPopupScrollRectItem:" + _building->BaseKey());
    if (BuildingImage* image = _buildingImage.Get()) {
        const SpritePtr sprite = PackagedBuildingSprite(_building->BaseKey());
        // Called once at full width and, for a picture that turns out too tall, a second time with
        // a smaller one. Both calls use the same source, packaged or drawn.
        auto show = [&](float width) {
            if (sprite)
                image->Initialize(sprite, MaterialType::UIClip, width, true);
            else
                image->Initialize(_building.get(), MaterialType::UIClip, width, false, true);
        };
        show(ImageMaxWidth);
        // A tall building would reach over the card's top and its name:
        // narrower, it keeps to the picture's box.
        const UI::Image* main = image->MainImage();
        const float height = main ? main->GetRectTransform()->SizeDelta().y : 0.0f;
        // A picture 200 wide and 160 high is shown again at 200 * 120 / 160 = 150 wide. The
        // division is reached only with a height above 120, so a missing main image, counted as 0,
        // skips it.
        if (height > ImageBoxHeight) show(image->Width() * ImageBoxHeight / height);
    }
    const std::vector<int>& unlocks = _building->UnlockLevels();
    // Only the first unlock level counts as new. A building with unlock levels 3 and 7 is listed
    // at both, but carries the label only at 3.
    if (GameObject* label = _newLabel.Get()) label->SetActive(!unlocks.empty() && unlocks.front() == level);
    if (KorvText* name = _name.Get()) name->SetLocalizedString(_building->LocalizedName());
    if (KorvButton* button = _shopButton.Get()) button->SetInteractableStyle(RarityStyle(_building->BuildingRarity()));
}

void LevelUpPopupScrollRectItem::OnClick() {
    std::shared_ptr<PopupSequence> sequence = _activePopupSequence.lock();
    // A click does nothing once the sequence is gone, or on an item that was given no building.
    if (!sequence || !_building) return;
    sequence->AddRequest(std::make_shared<BuildingPopupRequest>(_building, false, false, false, nullptr));
}

// ---- the strip -----------------------------------------------------------------------------------

void LevelUpPopupScrollRect::Initialize(const std::vector<std::shared_ptr<const BuildingProperties>>& buildings,
                                        std::int32_t level, const std::shared_ptr<PopupSequence>& activePopupSequence) {
    std::vector<LevelUpPopupScrollRectItem*> items;
    UI::RectTransform* content = Content();
    LevelUpPopupScrollRectItem* itemTemplate = ItemTemplate();
    // The template only has to be present: each item is built afresh by BuildItem, not copied from
    // it.
    if (content && itemTemplate) {
        for (std::size_t i = 0; i < buildings.size(); ++i) {
            LevelUpPopupScrollRectItem* item = BuildItem(content->GetGameObject());
            // Items are placed by half steps of the item width: the first at 115, the second at
            // 345, the third at 575.
            UI::RectTransform::Of(item->GetGameObject())->SetAnchoredPosition({ItemWidth * (static_cast<float>(i) + 0.5f), 0});
            // BuildItem leaves the item inactive, so it is switched on here, before Initialize
            // fills in its name and picture.
            item->GetGameObject()->SetActive(true);
            item->Initialize(level, buildings[i], activePopupSequence);
            items.push_back(item);
        }
        // The content spans all the steps, so three items make it 690 wide and the last card ends
        // inside it.
        content->SetSizeDelta({ItemWidth * static_cast<float>(buildings.size()), ItemHeight});
    }
    // Reached with an empty list too, so the base is set up even when the level unlocks nothing.
    RewardsScrollRectBase::Initialize(items);
}

void LevelUpPopupScrollRect::Deinitialize() { RewardsScrollRectBase::Deinitialize(); }

Routine LevelUpPopupScrollRect::AnimationRoutine() {
    if (!Items.empty()) {
        co_yield nullptr;
        if (UI::RectTransform* content = Content()) {
            // Half the visible width, 360 for the strip that Create builds; without a mask the
            // offset is left out.
            const float maskHalf = _maskTransform.Get() ? _maskTransform.Get()->SizeDelta().x / 2 : 0.0f;
            const float last = GetDeltaPositionToCenter(static_cast<int>(Items.size()) - 1).x;
            // The content starts out placed by its last item, and FinishAnimation later snaps it
            // back. The upper limit of 0 keeps a short strip from being pushed right of its normal
            // start.
            content->SetAnchoredPosition({std::min(0.0f, last + maskHalf - LastItemFocusOffset),
                                          content->AnchoredPosition().y});
        }
    }
    co_yield RevealItemsOneByOne();
}

void LevelUpPopupScrollRect::FinishAnimation() {
    // Create switches horizontal scrolling off, so the player can drag the strip only from here
    // on.
    SetHorizontal(true);
    if (!Items.empty()) {
        // An earlier snap is stopped first, or two routines would move the same content at once.
        if (_snapRoutine.IsValid()) StopRoutine(_snapRoutine);
        _snapRoutine = StartRoutine(SnapRoutine({0, 0, 0}, BackToCenterSnapAnimationCurve(), 0.5f));
    }
    RewardsScrollRectBase::FinishAnimation();
}

void LevelUpRewardItem::Initialize(SpritePtr currencyIcon, Translation::ILocalizedStringPtr rewardText) {
    if (UI::Image* icon = _currencyIcon.Get()) icon->SetSprite(std::move(currencyIcon));
    if (KorvText* text = _rewardText.Get()) text->SetLocalizedString(std::move(rewardText));
}

// ---- the popup --------------------------------------------------------------------------------------

std::vector<std::shared_ptr<const BuildingProperties>> LevelUpPopup::UnlockedBuildings(const Properties& properties,
                                                                                       std::int32_t level) {
    std::vector<std::shared_ptr<const BuildingProperties>> buildings;
    for (const auto& building : properties.Fixed<Slots::AllBuildingProperties>()) {
        const std::vector<int>& unlocks = building->UnlockLevels();
        // Any entry in the list is enough, not just the first, so a building can return at a later
        // level. The result keeps the order of the properties.
        if (std::find(unlocks.begin(), unlocks.end(), level) != unlocks.end()) buildings.push_back(building);
    }
    return buildings;
}

void LevelUpPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    // The game's own services: the HUD's request names only the level and
    // its reward, and without the balancing the strip would stay empty.
    if (GameState* gameState = popupViewModel->Get<GameState>()) _gameState = gameState;
    if (const Properties* properties = popupViewModel->Get<Properties>()) _properties = properties;
    IslandsManagerView* islands = popupViewModel->GetIslandsManagerView();
    // The islands' state is a fallback for when the view model offers none and none was set
    // before.
    if (!_gameState && islands) _gameState = islands->GetGameState();
    if (Timing* timing = popupViewModel->Get<Timing>())
        if (TextWaveAnimation* wave = _textWaveAnimation.Get()) wave->Initialize(*timing);
}

void LevelUpPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<LevelUpPopupRequest>();
    // Services named by the request take precedence over those found in Initialize; a null one
    // leaves the earlier choice in place.
    if (typed->GameStateService) _gameState = typed->GameStateService;
    if (typed->PropertiesService) _properties = typed->PropertiesService;
    _reward = typed->Reward;
    // The flag pairs each push with one pop under the same key, this popup, so opening again
    // before a release does not push twice.
    if (!_frameRateRaised && FPSLimiter::IsAvailable()) {
        FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
        _frameRateRaised = true;
    }
    BuildElements(typed->Level, typed->ParentPopupSequence());
    // The jingle over quieter music, which comes back when the jingle ends.
    if (AudioManager::IsAvailable()) {
        AudioManager* audio = AudioManager::Instance();
        audio->PlayClip(Clip::LevelUp);
        audio->SetMusicVolume(0.2f, audio->GetClipLength(Clip::LevelUp));
    }
}

void LevelUpPopup::ReleaseFrameRate() {
    // Both Closed and OnDestroy come through here; the flag makes the second call do nothing.
    if (_frameRateRaised && FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    _frameRateRaised = false;
}

void LevelUpPopup::BuildElements(std::int32_t level, const std::shared_ptr<PopupSequence>& sequence) {
    std::vector<std::shared_ptr<const BuildingProperties>> buildings;
    // Without properties the list stays empty, and the strip is still initialized and animated.
    if (_properties) buildings = UnlockedBuildings(*_properties, level);
    if (KorvText* title = _titleText.Get())
        title->SetLocalizedString(
            Localization::Format(Localization::Key("you_have_reached_level_exclamation"), Localization::Integer(level)));
    if (KorvText* subtitle = _subtitleText.Get())
        subtitle->SetLocalizedString(Localization::Key("you_have_unlocked_buildings"));
    LevelUpPopupScrollRect* strip = _levelUpPopupScrollRect.Get();
    if (strip) {
        strip->Initialize(buildings, level, sequence);
        // Subscribed before the opening animation starts the strip, so its end cannot be missed.
        // The handler captures this popup, so the subscription is dropped in both Closed and
        // OnDestroy.
        _stripFinished = strip->AnimationFinishedEvent.Subscribe([this] {
            if (KorvButton* b = _continueButton.Get()) b->GetGameObject()->SetActive(true);
        });
    }
    GameObject* container = _rewardContainer.Get();
    if (container && _reward) {
        const int count = _reward->KeyCount();
        for (int i = 0; i < count; ++i) {
            const Currency c = _reward->GetCurrency(i);
            // Centres the row on the container in steps of 180: two currencies land at -90 and 90,
            // three at -180, 0 and 180. Dividing by 2.0f keeps the half step that an even count
            // needs.
            GameObject* object = P::Object(container, "LevelUpRewardItem", {170, 60},
                                           {(static_cast<float>(i) - (count - 1) / 2.0f) * 180.0f, 0});
            auto* item = object->AddComponent<LevelUpRewardItem>();
            item->_currencyIcon = P::Icon(object, "Icon", {52, 52}, {-50, 0});
            item->_rewardText = P::Text(object, "Amount", {110, 50}, {30, 0}, TextStyleType::BlackDefault, 32, nullptr);
            item->Initialize(P::CurrencySprite(*c.Name, 1), Localization::Integer(c.Value));
            // Remembered so that Closed can destroy them; otherwise the next opening would add its
            // items on top of these.
            _rewardItems.emplace_back(item);
        }
    }
    // Ends a routine left from an earlier opening, so only one drives the button and the tweeners.
    StopAnimation();
    _animation = StartRoutine(OpeningAnimation(this));
}

Routine LevelUpPopup::OpeningAnimation(LevelUpPopup* popup) {
    // The button stays hidden until the strip reports its end, so the player cannot continue
    // before the buildings have been shown.
    if (KorvButton* b = popup->_continueButton.Get()) b->GetGameObject()->SetActive(false);
    // The tweeners are reset before the delay, so the parts wait in their starting state instead
    // of showing the final one and jumping back.
    for (const auto& t : popup->_openTweeners)
        if (auto* tweener = t.Get()) tweener->StopAndReset(false);
    co_yield WaitForSeconds{StartAnimationDelay};
    for (const auto& t : popup->_openTweeners)
        if (auto* tweener = t.Get()) tweener->Play();
    co_yield WaitForSeconds{SlideStartDelay};
    if (TextWaveAnimation* wave = popup->_textWaveAnimation.Get()) wave->Play();
    // Last in the chain: the strip's finished event is what brings the continue button back.
    if (LevelUpPopupScrollRect* strip = popup->_levelUpPopupScrollRect.Get()) strip->StartAnimation();
}

void LevelUpPopup::StopAnimation() {
    if (_animation.IsValid()) StopRoutine(_animation);
    _animation = {};
}

void LevelUpPopup::GiveReward() {
    // The member is emptied before the reward is given, so Closed following Close, or a call that
    // comes back here from the game state, finds nothing left to give.
    CurrenciesPtr reward = std::move(_reward);
    _reward = nullptr;
    if (reward && _gameState) _gameState->GiveLevelUpReward(reward);
}

void LevelUpPopup::Close(bool instant) {
    // Given as closing begins, before the base class does its part.
    GiveReward();
    Popup::Close(instant);
}

void LevelUpPopup::Closed() {
    // Covers a popup that gets here without Close; after a Close it has no effect.
    GiveReward();
    // The routine holds a bare pointer to the popup and touches its parts after each wait, so it
    // is stopped before they are taken down.
    StopAnimation();
    for (const auto& ref : _rewardItems)
        if (LevelUpRewardItem* item = ref.Get()) GameObject::Destroy(item->GetGameObject());
    _rewardItems.clear();
    // Unsubscribed before the strip is taken down, so nothing from the strip can show the button
    // on a closed popup.
    _stripFinished.Reset();
    if (LevelUpPopupScrollRect* strip = _levelUpPopupScrollRect.Get()) strip->Deinitialize();
    if (TextWaveAnimation* wave = _textWaveAnimation.Get()) wave->Stop();
    ReleaseFrameRate();
    Popup::Closed();
}

void LevelUpPopup::OnDestroy() {
    // A popup destroyed while open may not pass through Closed, so the frame rate request and the
    // subscription, which both refer to this object, are released here as well.
    ReleaseFrameRate();
    _stripFinished.Reset();
    Popup::OnDestroy();
}

LevelUpPopup* LevelUpPopup::Create(GameObject* parent) {
    auto* popup = P::Root<LevelUpPopup>(parent, "LevelUpPopup");
    GameObject* root = popup->GetGameObject();
    KorvText* title = nullptr;
    GameObject* window = P::Window(root, {760, 540}, &title);
    popup->_titleText = title;
    auto* wave = title->GetGameObject()->AddComponent<TextWaveAnimation>();
    wave->SetTextElement(title);
    // The curve rises from 0 to 1 at its middle and returns to 0, so each character ends in its
    // own place.
    wave->SetCurve(AnimationCurve({{0, 0}, {0.5f, 1}, {1, 0}}));
    wave->SetCharacterYOffset(12);
    wave->SetDelayBetweenCharacters(0.04f);
    wave->SetAnimationDuration(0.4f);
    popup->_textWaveAnimation = wave;
    popup->_subtitleText =
        P::Text(window, "Subtitle", {700, 40}, {0, 196}, TextStyleType::NavyDarkDefault, 28, nullptr);

    // The strip: a masked view over a content row of items.
    auto* strip = P::MaskedStrip<LevelUpPopupScrollRect>(window, {StripWidth, ItemHeight}, {0, 44});
    GameObject* mask = strip->GetGameObject();
    // Scrolling stays off while the items are revealed; FinishAnimation turns on the horizontal
    // direction only.
    strip->SetHorizontal(false);
    strip->SetVertical(false);
    strip->_maskTransform = UI::RectTransform::Of(mask);
    strip->SetStartDelay(0.2f);
    strip->SetSlideItemDelay(0.15f);
    strip->SetBackToCenterSnapAnimationCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    GameObject* overlay = P::Object(mask, "SkipOverlay", {StripWidth, ItemHeight});
    // Fully transparent, so the skip button can cover the strip without hiding the items.
    overlay->AddComponent<UI::Image>()->SetColor(Color(1, 1, 1, 0));
    auto* skip = overlay->AddComponent<KorvButton>();
    skip->OnClick.Add([strip] { strip->OnAnimationOverlayClicked(); }, strip);
    strip->SetAnimationOverlay(overlay);

    // The template hangs under the mask rather than the content, and stays inactive, so it takes
    // no place in the row of items.
    LevelUpPopupScrollRectItem* item = BuildItem(mask);
    item->GetGameObject()->SetName("ItemTemplate");
    GameObject* itemObject = item->GetGameObject();
    itemObject->SetActive(false);
    strip->SetItemTemplate(item);
    popup->_levelUpPopupScrollRect = strip;

    popup->_rewardContainer = P::Object(window, "Rewards", {700, 64}, {0, -128});
    KorvButton* next = P::Button(window, "ContinueButton", {270, 80}, {0, -210}, ButtonStyleType::ShopGreen,
                                 Localization::Key("continue"), 36);
    next->OnClick.Add([popup] { popup->OnContinueClicked(); }, popup);
    popup->_continueButton = next;
    P::FadeIn(root, popup);
    return popup;
}

// ---- the XP tooltip -------------------------------------------------------------------------

void XPNeededView::Initialize(GameState* gameState) {
    _gameState = gameState;
    // Starts out hidden, without playing the hide animation.
    Hide(false);
}

void XPNeededView::OnClicked() {
    if (_isShowing)
        Hide(true);
    else
        Show();
}

void XPNeededView::Show() {
    _isShowing = true;
    // A countdown from an earlier showing would otherwise hide the new one too soon.
    StopHideRoutine();
    if (KorvText* text = _text.Get())
        text->SetLocalizedString(Localization::Format(
            Localization::Key("xp_needed"), Localization::Integer(_gameState ? _gameState->GetRemainingXpForLevel() : 0)));
    // Stopped before the show tweener starts, so the two do not pull the view in opposite
    // directions.
    if (auto* hide = _hideTweener.Get()) hide->StopIfPlaying();
    if (auto* show = _showTweener.Get()) show->Play();
    GetGameObject()->SetActive(true);
    _hideRoutine = StartRoutine(HideLater(this));
}

Routine XPNeededView::HideLater(XPNeededView* view) {
    co_yield WaitForSeconds{HideAfterSeconds};
    // Cleared before Hide, which calls StopHideRoutine: with the handle still set, this routine
    // would be asked to stop itself while running.
    view->_hideRoutine = {};
    view->Hide(true);
}

void XPNeededView::Hide(bool animated) {
    _isShowing = false;
    // A click can hide the view before its time is up, so the pending countdown is dropped here
    // too.
    StopHideRoutine();
    if (animated) {
        if (auto* show = _showTweener.Get()) show->StopIfPlaying();
        if (auto* hide = _hideTweener.Get()) hide->Play();
    } else {
        if (auto* hide = _hideTweener.Get()) hide->StopIfPlaying();
        // Going back to the start of the show animation hides the view at once, ready for the next
        // showing.
        if (auto* show = _showTweener.Get()) show->StopAndReset(false);
    }
}

void XPNeededView::StopHideRoutine() {
    if (_hideRoutine.IsValid()) StopRoutine(_hideRoutine);
    _hideRoutine = {};
}

void XPNeededView::OnDisable() {
    StopHideRoutine();
    // Also clears the showing flag, so the first click after the view is enabled again shows it
    // rather than hides it.
    if (_isShowing) Hide(false);
}

}  // namespace Korv
