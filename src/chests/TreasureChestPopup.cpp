/*
 * Shows one chest opening from the taps on the chest to the collected rewards. Open puts the chest
 * on an off-screen stage whose picture fills the screen; taps go to the chest view, and its events
 * drive the reward card, the landmark pages and finally the overview. ToggleContent is the single
 * switch between these stages, and _content remembers the current one. The overview is rebuilt
 * from _rewards each time it is filled, and a wooden chest can be doubled there by video or by
 * VIP. Rewards are granted only by the collect button, so any other way out leaves the record
 * unconsumed.
 */
#include "chests/TreasureChestPopup.h"

#include <algorithm>

#include "analytics/VideoAds3Manager.h"
#include "analytics/WatchVideoButton.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingsManager.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "chests/ChestViewParts.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestPopupRequest.h"
#include "chests/TreasureChestRenderer.h"
#include "chests/TreasureChestView.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/EconomyPopupParts.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BuildingProperties.h"
#include "minigames/PresentsEventManager.h"
#include "shop/VIPPopupRequest.h"
#include "shop/VIPSequenceManager.h"
#include "shop/types/VIPGameManager.h"
#include "ui/widgets/VIPAnimation.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

namespace {

// Without an audio manager the popup simply stays silent. The delay is in seconds and lets a sound
// land with the end of a movement.
void Play(Clip clip, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClip(clip, false, 1.0f, delay);
}

// Decided by the class of the balancing object, not by its rarity or its key. A null building is
// not a landmark.
bool IsLandmark(const std::shared_ptr<const BuildingProperties>& b) {
    return b && dynamic_cast<const LandmarkBuildingProperties*>(b.get()) != nullptr;
}

// A range check on the enum's numbers: it holds only while Wooden is the lowest and Platinum the
// highest of the real chest kinds. A new kind placed outside that range would skip the chest and
// go straight to the overview.
bool HasChestKind(const TreasureChestRewardsPtr& rewards) {
    const int type = static_cast<int>(rewards->TreasureChestType());
    return type >= static_cast<int>(TreasureChestType::Wooden) && type <= static_cast<int>(TreasureChestType::Platinum);
}

// The stage's picture passes its taps to the popup.
class TreasureChestTapArea : public UI::UIBehaviour, public UI::IPointerClickHandler {
public:
    // A plain pointer is enough because this component sits on a child of the popup's own root;
    // Create sets it right after adding the component.
    TreasureChestPopup* popup = nullptr;
    void OnPointerClick(UI::PointerEventData& data) override {
        if (popup) popup->OnChestImageClicked(data.position);
    }
};

}  // namespace

// Keeps the key pointer without copying the text, so pass a string literal or something else that
// outlives the component.
void TreasureChestOverviewNumber::Setup(KorvText* text, const char* key) {
    _text = text;
    _key = key;
}

// The text is looked up on every call, as it may have been destroyed while a count-up was still
// running. An empty key shows the bare number; any other key is a format that receives the number.
// Values between two steps of a count-up are fractions, so they are turned into whole numbers
// before display.
void TreasureChestOverviewNumber::UpdateValue(Decimal value) {
    KorvText* text = _text.Get();
    if (!text) return;
    if (!*_key)
        text->SetLocalizedString(Localization::Integer(value.ToInt64()));
    else
        text->SetLocalizedString(Localization::Format(Localization::Key(_key), {Localization::Integer(value.ToInt64())}));
}

// Collects the services used later. Without a view model they all stay unset, which is why the
// rest of the class checks each manager before using it. The watch-video button gets
// OnMultiplyClicked as its callback, so the path of a double by video is OnDoubleClicked, the
// button, then OnMultiplyClicked.
void TreasureChestPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (!popupViewModel) return;
    _treasureChestManager = popupViewModel->Get<TreasureChestManager>();
    _buildingsManager = popupViewModel->Get<BuildingsManager>();
    _presentsEventManager = popupViewModel->Get<PresentsEventManager>();
    _videoManager = popupViewModel->Get<VideoAds3Manager>();
    _vipGameManager = popupViewModel->Get<VIPGameManager>();
    _vipSequenceManager = popupViewModel->GetVIPSequenceManager();
    if (WatchVideoButton* video = _watchVideoButton.Get())
        video->Initialize(_videoManager, popupViewModel->Get<PopupManager>(), [this] { OnMultiplyClicked(); },
                          VideoSource::DoubleWoodenChestReward);
    for (const auto& ref : _vipAnimations)
        if (VIPAnimation* animation = ref.Get()) animation->Initialize(_vipGameManager);
}

// Picks one of three starts. Without rewards the popup closes at once; a request to skip, a record
// without a chest kind or a missing stage leads straight to ShowRewards; otherwise the chest is
// shown and its events are connected. The early returns come before the chest subscriptions, so on
// those paths only the overview's buttons move things on.
void TreasureChestPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<TreasureChestPopupRequest>();
    _rewards = typed->Rewards();
    if (!_rewards) {
        Close(true);
        return;
    }
    // VIP rewards celebrate on the VIP sequence's own backdrop.
    if (GameObject* bg = _background.Get()) bg->SetActive(!_rewards->IsVIP());
    for (const auto& ref : _vipAnimations)
        if (VIPAnimation* animation = ref.Get()) animation->Show();
    // A record without a chest kind has no chest to tap: it is shown and
    // collected on its overview.
    if (typed->SkipToOverview() || !HasChestKind(_rewards)) {
        ShowRewards();
        return;
    }
    // The taps and the chest's frames run at the full frame rate.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
    if (KorvText* header = _header.Get()) header->SetLocalizedString(TreasureChest::GetName(_rewards->TreasureChestType()));
    // A popup object can be opened again, so handlers and stage of an earlier opening go first.
    // Otherwise one tap could be handled twice.
    UnsubscribeChest();
    RemoveChest();
    _renderer = _vipSequenceManager ? _vipSequenceManager->GetTreasureChestRenderer() : nullptr;
    if (_renderer) {
        // Subscribed before Show, so that a texture created while the chest is being set up
        // already reaches the image.
        _renderTextureChanged =
            _renderer->RenderTextureChangedEvent.Subscribe([this](const TexturePtr& t) { OnRenderTextureChanged(t); });
        _chestView = _renderer->Show(_rewards, _buildingsManager, _presentsEventManager);
    }
    TreasureChestView* chest = _chestView.Get();
    // Without a stage there is no chest to tap: the rewards are shown and
    // collected on the overview.
    if (!chest) {
        RemoveChest();
        ShowRewards();
        return;
    }
    {
        // Kept together in one vector so that UnsubscribeChest can drop all of them at once. The
        // handlers capture this popup and must not outlive it.
        _chestSubscriptions.push_back(chest->TreasureChestTappedEvent.Subscribe(
            [this](bool afterCooldown, bool finalTap) { OnTreasureChestTapped(afterCooldown, finalTap); }));
        _chestSubscriptions.push_back(chest->TreasureChestOpenedEvent.Subscribe([this] { OnTreasureChestOpened(); }));
        _chestSubscriptions.push_back(chest->TreasureChestRewardFlyStartEvent.Subscribe(
            [this](const RewardItemData& item) { OnTreasureChestRewardFlyStarted(item); }));
        _chestSubscriptions.push_back(
            chest->TreasureChestClosedEvent.Subscribe([this](bool landmark) { OnTreasureChestClosed(landmark); }));
        _chestSubscriptions.push_back(chest->TreasureChestLeftEvent.Subscribe([this] { OnTreasureChestLeft(); }));
        _chestSubscriptions.push_back(chest->TreasureChestLandmarkOpenedEvent.Subscribe(
            [this](const std::vector<std::shared_ptr<const BuildingProperties>>& l) { OnTreasureChestLandmarkOpened(l); }));
    }
    // The opening starts with the tap hint and without a continue button; OnTreasureChestClosed
    // later brings the button and hides the hint.
    if (KorvButton* b = _continueButton.Get()) b->GetGameObject()->SetActive(false);
    if (KorvText* t = _tapToOpen.Get()) t->GetGameObject()->SetActive(true);
    VanishCard();
    bool vipSequence = false;
    if (_rewards->IsVIP() && _vipSequenceManager) {
        _vipSequenceManager->ShowSequence(this);
        // Once the sequence ends, the chest appears. HasPlayedAnimation is read after
        // ShowSequence: if the animation has already been played, the popup starts on the chest
        // directly instead of waiting for an end that may not come.
        _vipSequenceFinished =
            _vipSequenceManager->VIPSequenceFinishedEvent.Subscribe([this] { ToggleContent(Content::Opening); });
        vipSequence = !_vipSequenceManager->HasPlayedAnimation();
    }
    ToggleContent(vipSequence ? Content::VIPSequence : Content::Opening);
}

// Receives each new target of the stage. A null texture clears and disables the image, so no blank
// rectangle is drawn over the screen.
void TreasureChestPopup::OnRenderTextureChanged(const TexturePtr& texture) {
    UI::Image* image = _chestImage.Get();
    if (!image) return;
    image->SetSprite(texture ? Sprite::Create(texture) : nullptr);
    image->SetEnabled(texture != nullptr);
}

// Safe to call with no chest on show, as Open and Closed both do. The texture subscription is
// dropped before the renderer removes the chest, so a change announced during removal cannot reach
// the image, which is cleared by hand at the end.
void TreasureChestPopup::RemoveChest() {
    _renderTextureChanged.Reset();
    if (_renderer) _renderer->Remove();
    _renderer = nullptr;
    _chestView = {};
    if (UI::Image* image = _chestImage.Get()) {
        image->SetSprite(nullptr);
        image->SetEnabled(false);
    }
}

// The stage's picture fills the screen and its target is the screen's size,
// so a screen point is a point of the target (scaled, should they differ).
void TreasureChestPopup::OnChestImageClicked(Vector2 screenPoint) {
    TreasureChestView* chest = _chestView.Get();
    if (!chest || !_renderer || !_renderer->ChestRenderTexture()) return;
    const TexturePtr& target = _renderer->ChestRenderTexture();
    // On a screen 1920 wide with a target 960 wide the factor is 0.5, so a tap at x = 1000 tests x
    // = 500 on the target. A screen size of zero falls back to 1 to avoid the division.
    const float sx = Screen::Width() > 0 ? static_cast<float>(target->Width()) / static_cast<float>(Screen::Width()) : 1;
    const float sy = Screen::Height() > 0 ? static_cast<float>(target->Height()) / static_cast<float>(Screen::Height()) : 1;
    Vector3 hit;
    // A tap beside the chest hits nothing and is dropped; only a hit is passed on, with its point
    // in the stage's space.
    if (_renderer->HitChest({screenPoint.x * sx, screenPoint.y * sy}, hit)) chest->OnPointerClick(hit);
}

// The reverse of the scaling in OnChestImageClicked: with a 960 target on a 1920 screen, target x
// = 500 becomes screen x = 1000. Without a target the result is the zero point.
Vector2 TreasureChestPopup::ChestScreenPoint() const {
    if (!_renderer || !_renderer->ChestRenderTexture()) return {};
    const TexturePtr& target = _renderer->ChestRenderTexture();
    const Vector2 p = _renderer->ChestTargetPoint();
    return {p.x * static_cast<float>(Screen::Width()) / static_cast<float>(target->Width()),
            p.y * static_cast<float>(Screen::Height()) / static_cast<float>(target->Height())};
}

// The finish subscription goes together with the sequence, so a late end cannot switch a closed
// popup back to the chest.
void TreasureChestPopup::HideVIPSequence() {
    if (_vipSequenceManager) _vipSequenceManager->HideSequence(this);
    _vipSequenceFinished.Reset();
}

// Exactly one of the opening, landmark and overview views is active afterwards, or none of them
// during the VIP sequence. The chest object and its drawing are switched separately: on the
// landmark page the chest stays active so that it can carry on, but the stage is not rendered.
void TreasureChestPopup::ToggleContent(Content content) {
    _content = content;
    if (TreasureChestView* chest = _chestView.Get()) chest->SetActive(IsInFocus() && content != Content::VIPSequence);
    if (_renderer) _renderer->SetActive(_chestView.Get() && content == Content::Opening);
    if (UI::Image* image = _chestImage.Get()) image->GetGameObject()->SetActive(content == Content::Opening);
    if (GameObject* v = _openingView.Get()) v->SetActive(content == Content::Opening);
    if (GameObject* v = _landmarkView.Get()) v->SetActive(content == Content::Landmark);
    if (GameObject* v = _overview.Get()) v->SetActive(content == Content::Overview);
    // The look is settled before the window pops in, so the buttons do not jump during the
    // animation. The end of this tweener starts the count-up of the totals.
    if (content == Content::Overview) {
        UpdateOverviewLook();
        if (auto* open = _overviewOpenTweener.Get()) open->PlayFromStart();
    }
}

// Applies the same rule as ToggleContent, so that a chest behind another popup pauses and comes
// back only if the VIP sequence is not running.
void TreasureChestPopup::OnFocusChanged() {
    Popup::OnFocusChanged();
    if (TreasureChestView* chest = _chestView.Get())
        chest->SetActive(IsInFocus() && _content != Content::VIPSequence);
}

// ---- the opening ------------------------------------------------------------------------

void TreasureChestPopup::OnTreasureChestTapped(bool afterCooldown, bool finalTap) {
    if (afterCooldown) VanishCard();
    if (finalTap) OnContinueClicked();
}

void TreasureChestPopup::OnTreasureChestOpened() {
    if (KorvText* t = _tapToOpen.Get()) t->GetGameObject()->SetActive(false);
}

// Runs once for each reward that flies out and reuses the same card. A building shows its picture
// and name, anything else its sprite and text; one of the two pictures is always switched off, or
// the previous reward would remain visible under the new one.
void TreasureChestPopup::OnTreasureChestRewardFlyStarted(const RewardItemData& item) {
    GameObject* card = _card.Get();
    if (!card) return;
    card->SetActive(true);
    const auto& building = item.BuildingProperties;
    if (BuildingImage* image = _cardBuilding.Get()) {
        image->GetGameObject()->SetActive(building != nullptr);
        if (building) image->Initialize(building.get(), MaterialType::UITransparent, 160, false, true);
    }
    if (UI::Image* icon = _cardIcon.Get()) {
        icon->GetGameObject()->SetActive(!building);
        if (!building) icon->SetSprite(item.Sprite);
    }
    if (KorvText* t = _cardText.Get()) t->SetLocalizedString(building ? building->LocalizedName() : item.Text);
    Play(Clip::TreasureChestItemDrop, 0.3f);
}

// Acts only on a visible card, so Open, Closed and OnContinueClicked can call it freely without an
// extra sound.
void TreasureChestPopup::VanishCard() {
    GameObject* card = _card.Get();
    if (card && card->ActiveSelf()) {
        card->SetActive(false);
        Play(Clip::Woosh);
    }
}

// With a landmark still to come the button stays hidden, because the landmark page brings its own.
// Showing it here would let the player leave before the landmark is seen.
void TreasureChestPopup::OnTreasureChestClosed(bool landmark) {
    if (!landmark)
        if (KorvButton* b = _continueButton.Get()) b->GetGameObject()->SetActive(true);
    if (KorvText* t = _tapToOpen.Get()) t->GetGameObject()->SetActive(false);
}

// Does not open the overview itself: the chest leaves first and reports back through
// TreasureChestLeftEvent, which leads to ShowRewards. Hiding the button prevents a second press
// while the chest is on its way out.
void TreasureChestPopup::OnContinueClicked() {
    VanishCard();
    if (TreasureChestView* chest = _chestView.Get()) chest->Leave();
    if (KorvButton* b = _continueButton.Get()) b->GetGameObject()->SetActive(false);
}

void TreasureChestPopup::OnTreasureChestLeft() { ShowRewards(); }

// ---- landmarks --------------------------------------------------------------------------

void TreasureChestPopup::OnTreasureChestLandmarkOpened(
    const std::vector<std::shared_ptr<const BuildingProperties>>& landmarks) {
    if (landmarks.empty()) return;
    // A second announcement replaces the running one, so two routines never take turns on the same
    // page.
    if (_landmarksRoutine.IsValid()) StopRoutine(_landmarksRoutine);
    _landmarksRoutine = StartRoutine(LandmarksRoutine(this, landmarks));
}

// The list is taken by value because a coroutine keeps its parameters across waits. A reference to
// the event's vector could be dangling by the time the second landmark is due.
Routine TreasureChestPopup::LandmarksRoutine(TreasureChestPopup* popup,
                                             std::vector<std::shared_ptr<const BuildingProperties>> landmarks) {
    // The first at once, every further one 3 s of game time later.
    for (std::size_t i = 0; i < landmarks.size(); ++i) {
        if (i > 0) co_yield WaitForSeconds{LandmarkInterval};
        // Only the final picture gets the button: with three landmarks the flag is false, false,
        // true, so the player cannot skip a later one.
        popup->ShowLandmark(landmarks[i], i + 1 == landmarks.size());
    }
    popup->_landmarksRoutine = {};
}

// Picture, name and button are set before the page is switched on, so the previous landmark does
// not flash up. ToggleContent is called again for every further landmark and is harmless when the
// page is already showing.
void TreasureChestPopup::ShowLandmark(const std::shared_ptr<const BuildingProperties>& landmark, bool last) {
    if (BuildingImage* image = _landmarkImage.Get()) image->Initialize(landmark.get(), MaterialType::UIClip, 400, false, true);
    if (KorvText* t = _landmarkName.Get()) t->SetLocalizedString(landmark->LocalizedName());
    if (KorvButton* b = _landmarkContinue.Get()) b->GetGameObject()->SetActive(last);
    Play(Clip::TreasureChestItemDrop, 0.3f);
    ToggleContent(Content::Landmark);
}

// Goes directly to the overview without asking the chest to leave; ToggleContent stops drawing the
// stage.
void TreasureChestPopup::OnLandmarkContinueClicked() {
    Play(Clip::ButtonClick);
    ShowRewards();
}

// ---- the overview -----------------------------------------------------------------------

void TreasureChestPopup::ShowRewards() {
    ChestViewParts::SetActive(_doubleRewardBadge.Get(), false);
    FillOverview();
    ToggleContent(Content::Overview);
}

// Rebuilds the whole overview from the record. Buildings are split into landmarks and others,
// FillHighlights takes its share out of a working copy of the currencies, and what remains becomes
// the plain row. Then the totals are computed and the double event is subscribed. It can be called
// repeatedly, since ClearOverview removes the earlier entries first.
void TreasureChestPopup::FillOverview() {
    ClearOverview();
    if (!_rewards) return;
    // A record doubled before this overview (a restart) shows its doubled amounts as they are.
    _shownDoubled = _rewards->IsDoubled();
    if (KorvText* t = _overviewHeader.Get())
        t->SetLocalizedString(HasChestKind(_rewards) ? TreasureChest::GetName(_rewards->TreasureChestType())
                                                     : Localization::Key("rewards.collect"));
    const auto& won = _rewards->Reward().Buildings;
    std::vector<std::shared_ptr<const BuildingProperties>> landmarks, others;
    for (const auto& b : won)
        if (b) (IsLandmark(b) ? landmarks : others).push_back(b);
    // A wooden chest shows its currencies alone; the others their
    // highlights first, and what is left in the plain row below them.
    Currencies working = *_rewards->Reward().Currencies;
    const bool wooden = _rewards->TreasureChestType() == TreasureChestType::Wooden;
    ChestViewParts::SetActive(_highlightsRow.Get(), false);
    const bool compact = !wooden && FillHighlights(working, landmarks);
    GameObject* row = _entriesRow.Get();
    std::vector<Currency> shown;
    const bool presents =
        _presentsEventManager && _presentsEventManager->CurrentState() == PresentsEvent::State::Enabled;
    for (int i = 0; i < working.KeyCount(); ++i) {
        const Currency c = working.GetCurrency(i);
        // Amounts of zero or less get no entry, and neither do the presents currencies while their
        // event is not enabled. The filter only affects what is shown, not what the record holds.
        if (c.Value <= 0) continue;
        if ((*c.Name == GameState::PresentCurrency || *c.Name == PresentsEvent::TicketCurrency) && !presents) continue;
        shown.push_back(c);
    }
    // Under the highlights the currencies and the buildings share one row,
    // smaller; without them the currencies have a row of their own.
    const float step = compact ? 130.0f : 150.0f;
    const float buildingSize = compact ? 110.0f : 150.0f;
    const std::size_t count = shown.size() + (compact ? others.size() : 0);
    // Centres the entries around zero. Three entries at a step of 150 land at -150, 0 and 150. In
    // the compact row two currencies and one building also count as three and land at -130, 0 and
    // 130, the building last.
    const auto slot = [&](std::size_t i) { return (static_cast<float>(i) - (count - 1) / 2.0f) * step; };
    if (row) UI::RectTransform::Of(row)->SetAnchoredPosition({0, compact ? -40.0f : 140.0f});
    for (std::size_t i = 0; row && i < shown.size(); ++i) {
        GameObject* entry = Kit::Node("Currency:" + *shown[i].Name, row, {140, 130}, {slot(i), 0});
        const float icon = compact ? 64.0f : 84.0f;
        Kit::Icon(entry, "Icon", {icon, icon}, {0, 18}, EconomyPopupParts::CurrencySprite(*shown[i].Name, 2));
        KorvText* amount = Kit::Text(entry, "Amount", {140, 40}, {0, -44}, TextStyleType::NavyDarkDefault,
                                     compact ? FontSize::Size22 : FontSize::Size30, UI::TextAnchor::MiddleCenter,
                                     Localization::Integer(shown[i].Value));
        auto* number = entry->AddComponent<TreasureChestOverviewNumber>();
        number->Setup(amount);
        // The amount is stored beside its widget because the doubling routine needs the plain
        // number as the start of its count-up.
        _currencyNumbers.emplace_back(number, shown[i].Value);
        _overviewEntries.emplace_back(entry);
    }
    // The buildings won (landmarks among the highlights) and what they are worth.
    std::int64_t cash = 0, gold = 0, rare = 0;
    GameObject* buildings = compact ? row : _buildingsRow.Get();
    // Covers all buildings won, landmarks included, unlike the pictures below. A construction cost
    // adds to the total of its own currency, and one in any other currency adds to neither.
    for (const auto& b : won) {
        if (!b) continue;
        const Currency& cost = b->BaseConstructionCost();
        if (cost.IsMatchingName("Cash")) cash += cost.Value;
        if (cost.IsMatchingName("Gold")) gold += cost.Value;
        if (b->BuildingRarity() == BuildingRarity::Rare) ++rare;
    }
    for (std::size_t i = 0; buildings && i < others.size(); ++i) {
        const auto& b = others[i];
        const float x = compact ? slot(shown.size() + i) : (static_cast<float>(i) - (others.size() - 1) / 2.0f) * 190;
        GameObject* holder = Kit::Node("Building:" + b->BaseKey(), buildings, {buildingSize, buildingSize}, {x, 0});
        BuildingImage* image = BuildingImage::Create(holder, BuildingImage::Look{buildingSize});
        image->Initialize(b.get(), MaterialType::UIClip, buildingSize, false, true);
        _overviewEntries.emplace_back(holder);
    }
    // The totals show 0 until the overview has opened, then count up.
    _totalCashValue = cash;
    _totalGoldValue = gold;
    _totalRareBuildings = rare;
    // Remembered for the end of the opening animation, so that a reward without buildings starts
    // no count-up.
    _tweenBottomValues = cash > 0 || gold > 0 || rare > 0;
    const std::pair<TreasureChestOverviewNumber*, std::int64_t> numbers[] = {
        {_cashNumber.Get(), cash}, {_goldNumber.Get(), gold}, {_rareNumber.Get(), rare}};
    // Filled again once shown (the doubled currencies): the totals stay.
    auto* open = _overviewOpenTweener.Get();
    const bool counted = _content == Content::Overview && !(open && open->IsPlaying());
    for (const auto& [number, total] : numbers) {
        if (!number) continue;
        // A count-up left over from before would otherwise overwrite the value set two lines
        // further on.
        number->StopTweening();
        number->GetGameObject()->SetActive(total > 0);
        number->Show(counted ? total : 0);
    }
    if (GameObject* g = _totalsGroup.Get()) g->SetActive(cash > 0 || gold > 0 || rare > 0);
    // The totals shown share the row evenly.
    std::vector<KorvText*> totals;
    // Relies on the loop above having switched the totals on or off, as the number components sit
    // on the same objects as these texts. Two visible totals land at -145 and 145, three at -290,
    // 0 and 290.
    for (KorvText* t : {_cashValue.Get(), _goldValue.Get(), _rareBuildings.Get()})
        if (t && t->GetGameObject()->ActiveSelf()) totals.push_back(t);
    for (std::size_t i = 0; i < totals.size(); ++i)
        UI::RectTransform::Of(totals[i]->GetGameObject())
            ->SetAnchoredPosition({(static_cast<float>(i) - (totals.size() - 1) / 2.0f) * 290, 0});
    _doubled = _rewards->VideoWatchedForDoubleRewardEvent.Subscribe([this](bool success) { OnVideoWatchedForDoubleReward(success); });
}

// The look is updated first because that starts the badge's pop, and the routine started at the
// end waits for exactly this animation. What counts is the record's own IsDoubled, not the
// reported success, so a failed video changes no number.
void TreasureChestPopup::OnVideoWatchedForDoubleReward(bool success) {
    UpdateOverviewLook();
    // The shown values double once: a second press (which a VIP's instant
    // double still reports as a success) finds them doubled already.
    (void)success;
    if (_shownDoubled || !_rewards || !_rewards->IsDoubled()) return;
    _shownDoubled = true;
    if (_doubleRewardRoutine.IsValid()) StopRoutine(_doubleRewardRoutine);
    _doubleRewardRoutine = StartRoutine(WoodenChestDoubleRewardRoutine(this));
}

// Changes only the shown numbers; the record has been doubled before. It lets the badge finish,
// pauses for 0.2 s and then counts each amount up, for example from 25 to 50. The stored value is
// doubled as well, so it keeps matching the text.
Routine TreasureChestPopup::WoodenChestDoubleRewardRoutine(TreasureChestPopup* popup) {
    co_yield std::make_shared<WaitWhile>([popup] {
        auto* pop = popup->_doubleRewardBadgeTweener.Get();
        return pop && pop->IsPlaying();
    });
    co_yield WaitForSeconds{0.2f};
    for (auto& [ref, value] : popup->_currencyNumbers) {
        if (TreasureChestOverviewNumber* number = ref.Get()) number->TweenTo(Decimal(value), Decimal(value * 2));
        value *= 2;
    }
    popup->_doubleRewardRoutine = {};
}

// The landmarks' pictures keep to the highlights' row, beside two groups:
// narrower than the widest the overview allows.
constexpr float LandmarkPicture = std::min(170.0f, TreasureChestPopup::LandmarkImageWidth);

// Builds the row of large groups and returns whether there is one, which also decides the compact
// layout in FillOverview. Everything shown here is removed from working, so the plain row does not
// repeat it. Groups are collected with their widths first and placed at the end, when the full
// width is known.
bool TreasureChestPopup::FillHighlights(Currencies& working,
                                        const std::vector<std::shared_ptr<const BuildingProperties>>& landmarks) {
    struct Shown {
        GameObject* object;
        float width;
    };
    std::vector<Shown> row;
    // The landmarks: one or two pictures; more are not laid out.
    if (landmarks.size() >= 3)
        Log::Error(Fmt("{0} landmarks is not supported!", static_cast<int>(landmarks.size())));
    const bool single = landmarks.size() == 1, pair = landmarks.size() == 2;
    ChestViewParts::SetActive(_landmarkGroup.Get(), !landmarks.empty());
    ChestViewParts::SetActive(_singleLandmarkGroup.Get(), single);
    ChestViewParts::SetActive(_doubleLandmarkGroup.Get(), pair);
    if (single) {
        if (BuildingImage* image = _singleLandmark.Get())
            image->Initialize(landmarks[0].get(), MaterialType::UIClip, LandmarkPicture, false, true);
        row.push_back({_landmarkGroup.Get(), 240});
    } else if (pair) {
        for (int i = 0; i < 2; ++i)
            if (BuildingImage* image = _doubleLandmarks[i].Get())
                image->Initialize(landmarks[i].get(), MaterialType::UIClip, LandmarkPicture, false, true);
        row.push_back({_landmarkGroup.Get(), 420});
    }
    // The gold chest's gold, as a stack of its own, when no landmark came.
    const std::int64_t goldAmount = working.GetValue("Gold");
    // Needs all three: no landmark, a gold chest and some gold. The removal below also keeps the
    // loop over the special currencies from showing the same gold a second time.
    const bool stack =
        landmarks.empty() && _rewards->TreasureChestType() == TreasureChestType::Gold && goldAmount > 0;
    ChestViewParts::SetActive(_goldStack.Get(), stack);
    if (stack) {
        if (KorvText* t = _goldStackText.Get()) t->SetLocalizedString(Localization::Integer(goldAmount));
        working.Remove("Gold");
        row.push_back({_goldStack.Get(), 200});
    }
    // Gold, cranes and tokens in groups of their own, two at most.
    int showing = 0;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t amount = working.GetValue(SpecialCurrencies[i]);
        // The limit counts only these groups, not the stack or the landmarks. If all three
        // currencies have an amount, the third stays in working and appears in the plain row.
        const bool show = amount > 0 && showing <= 1;
        ChestViewParts::SetActive(_specialGroups[i].Get(), show);
        if (!show) continue;
        if (KorvText* t = _specialTexts[i].Get()) t->SetLocalizedString(Localization::Integer(amount));
        working.Remove(SpecialCurrencies[i]);
        ++showing;
        row.push_back({_specialGroups[i].Get(), 170});
    }
    // What shows shares the row, centred.
    constexpr float Gap = 24;
    // Starts at minus one gap because n groups have n - 1 gaps. A single landmark (240) and one
    // currency group (170) give 240 + 24 + 170 = 434, so x starts at -217 and the centres are -97
    // and 132.
    float total = -Gap;
    for (const Shown& s : row) total += s.width + Gap;
    float x = -total / 2;
    for (const Shown& s : row) {
        if (s.object) UI::RectTransform::Of(s.object)->SetAnchoredPosition({x + s.width / 2, 0});
        x += s.width + Gap;
    }
    // Three landmarks or more keep the group, without pictures.
    const bool any = !row.empty() || !landmarks.empty();
    ChestViewParts::SetActive(_highlightsRow.Get(), any);
    return any;
}

// Called at the end of every run of the window's tweener, in either direction. The totals were set
// to zero by FillOverview, so counting from zero makes no visible jump.
void TreasureChestPopup::OnOpenTweenerFinishedPlaying(::Tweening::Tweener* tweener) {
    // Closing plays it backwards: no count-up then.
    if ((tweener && tweener->IsPlaybackReversed()) || !_tweenBottomValues) return;
    const std::pair<TreasureChestOverviewNumber*, std::int64_t> numbers[] = {
        {_goldNumber.Get(), _totalGoldValue}, {_cashNumber.Get(), _totalCashValue}, {_rareNumber.Get(), _totalRareBuildings}};
    for (const auto& [number, total] : numbers)
        if (number) number->TweenTo(Decimal(0), Decimal(total));
}

// Derives buttons and badge from the record alone, so it can run whenever something may have
// changed. The double button shows only for a wooden chest not yet doubled. Collect then stands
// beside it at x = 150 in blue; in every other case it moves to the centre and turns green.
void TreasureChestPopup::UpdateOverviewLook() {
    const bool wooden = _rewards && _rewards->TreasureChestType() == TreasureChestType::Wooden;
    const bool doubled = _rewards && _rewards->IsDoubled();
    if (KorvButton* b = _doubleButton.Get()) {
        b->GetGameObject()->SetActive(wooden && !doubled);
        // Without a video ready the tap says so (the watch-video button's message).
        b->SetInteractable(true);
    }
    // Only the wooden chest offers VIP, and only where VIP is offered at all.
    if (KorvButton* b = _becomeVIPButton.Get())
        b->GetGameObject()->SetActive(wooden && _vipGameManager && _vipGameManager->VIPEnabled());
    if (KorvButton* b = _collectButton.Get()) {
        b->SetInteractableStyle(wooden && !doubled ? ButtonStyleType::RectangleBlue : ButtonStyleType::RectangleGreen);
        b->UpdateStyle();
        UI::RectTransform::Of(b->GetGameObject())->SetAnchoredPosition({wooden && !doubled ? 150.0f : 0.0f, -205});
    }
    GameObject* badge = _doubleRewardBadge.Get();
    // Skips a badge already visible, so repeated calls do not restart its pop.
    if (wooden && doubled && badge && !badge->ActiveSelf()) {
        badge->SetActive(true);
        if (auto* pop = _doubleRewardBadgeTweener.Get(); pop && !pop->IsPlaying()) pop->PlayFromStart();
    }
}

// The callback of the watch-video button. VIP is tested again because this is reached through that
// button and not straight from OnDoubleClicked. Without a request the video runs with no parent
// sequence.
void TreasureChestPopup::OnMultiplyClicked() {
    if (!_rewards) return;
    if (_vipGameManager && _vipGameManager->IsVIP()) {
        OnInstantDoubleClicked();
        return;
    }
    if (_videoManager) {
        auto typed = GetRequest<TreasureChestPopupRequest>();
        _rewards->MultiplyRewardsWithVideo(*_videoManager, typed ? typed->ParentPopupSequence() : nullptr);
    }
}

// Leaves without collecting: the same record travels in a new request handed to the VIP popup, so
// its rewards are neither granted nor lost here. The new popup is requested before this one
// closes, in the same parent sequence if there is one.
void TreasureChestPopup::OnBecomeVIPClicked() {
    if (!_rewards) return;
    auto typed = GetRequest<TreasureChestPopupRequest>();
    auto back = std::make_shared<TreasureChestPopupRequest>(_rewards, true, false, true);
    auto vip = std::make_shared<VIPPopupRequest>(false, true, back);
    if (PopupManager* popups = GetPopupManager())
        popups->RequestInSequence(typed ? typed->ParentPopupSequence() : nullptr, vip);
    Popup::OnCloseClicked();
}

// A VIP doubles at once without a video. Everyone else goes through the watch-video button, which
// deals with availability and calls OnMultiplyClicked.
void TreasureChestPopup::OnDoubleClicked() {
    if (_vipGameManager && _vipGameManager->IsVIP()) {
        OnInstantDoubleClicked();
        return;
    }
    if (WatchVideoButton* video = _watchVideoButton.Get()) video->OnClicked();
}

// Only changes the record. The screen follows through the same event as a double by video.
void TreasureChestPopup::OnInstantDoubleClicked() {
    if (_rewards) _rewards->MultiplyRewardsWithoutVideo();
}

// The only place in this popup that grants the rewards. _rewards is passed on before it is
// cleared, and once it is null a second press merely closes. The double event is dropped together
// with the record it belongs to.
void TreasureChestPopup::OnCollectClicked() {
    if (_rewards) {
        Play(Clip::QuestComplete);
        if (_treasureChestManager) _treasureChestManager->ConsumeRewards(_rewards);
        _doubled.Reset();
        _rewards = nullptr;
    }
    Popup::OnCloseClicked();
}

// Brings the overview back to empty. The doubling routine must be stopped here: if it were still
// waiting for the badge, it would wake up after a refill and double the new numbers. References
// whose objects are already gone are skipped.
void TreasureChestPopup::ClearOverview() {
    for (const auto& ref : _overviewEntries)
        if (GameObject* o = ref.Get()) GameObject::Destroy(o);
    _overviewEntries.clear();
    _currencyNumbers.clear();
    _shownDoubled = false;
    if (_doubleRewardRoutine.IsValid()) StopRoutine(_doubleRewardRoutine);
    _doubleRewardRoutine = {};
    _doubled.Reset();
}

// Destroying the subscriptions detaches the handlers, so nothing the chest still reports reaches
// the popup.
void TreasureChestPopup::UnsubscribeChest() { _chestSubscriptions.clear(); }

// Undoes what Open set up so that the same object can be opened again. Handlers go before the
// chest is removed, so its removal cannot trigger a change of page.
void TreasureChestPopup::Closed() {
    HideVIPSequence();
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    if (_landmarksRoutine.IsValid()) StopRoutine(_landmarksRoutine);
    _landmarksRoutine = {};
    UnsubscribeChest();
    RemoveChest();
    ClearOverview();
    VanishCard();
    _rewards = nullptr;
    // Needed for the next opening: if Overview stayed set, a request that skips to the overview
    // would show the full totals at once instead of zero, and they would then jump back to count
    // up.
    _content = Content::Opening;
    Popup::Closed();
}

// Repeats the release of outside resources for a popup destroyed while open. _overviewOpened is
// dropped only here because Create subscribes it once for the popup's whole life, not once per
// opening.
void TreasureChestPopup::OnDestroy() {
    HideVIPSequence();
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    UnsubscribeChest();
    RemoveChest();
    _doubled.Reset();
    _overviewOpened.Reset();
    Popup::OnDestroy();
}

// ---- layout -----------------------------------------------------------------------------

TreasureChestPopup* TreasureChestPopup::Create(GameObject* parent) {
    // Builds the complete hierarchy hidden and stores links to the parts that change later.
    // Nothing is filled with reward data here; that is left to Open and FillOverview.
    GameObject* root = Kit::Node("TreasureChestPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<TreasureChestPopup>();
    // The stage: a deep blue backdrop with soft rays behind the chest.
    UI::Image* backdrop = EconomyPopupParts::Panel(root, "Background", {0, 0}, {0, 0}, Color(0.1f, 0.2f, 0.38f, 0.94f));
    UI::RectTransform::Of(backdrop->GetGameObject())->Stretch();
    popup->_background = backdrop->GetGameObject();
    Kit::Icon(root, "Rays", {760, 760}, {0, 20}, Kit::RaysSprite());

    // Opening: the chest's name, the chest, "tap to open", the card of the
    // last reward and the continue button.
    // The chest's stage, drawn off-screen, over the whole screen; it takes the taps.
    GameObject* stage = Kit::Node("ChestImage", root, {0, 0});
    UI::RectTransform::Of(stage)->Stretch();
    UI::Image* chestImage = stage->AddComponent<UI::Image>();
    // Stays disabled until OnRenderTextureChanged delivers the first texture.
    chestImage->SetEnabled(false);
    stage->AddComponent<TreasureChestTapArea>()->popup = popup;
    popup->_chestImage = chestImage;
    GameObject* opening = Kit::Node("OpeningView", root, {1280, 720});
    popup->_openingView = opening;
    popup->_header = Kit::Text(opening, "Header", {900, 70}, {0, 300}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    popup->_tapToOpen = Kit::Text(opening, "TapToOpen", {600, 50}, {0, -280}, TextStyleType::WhiteHeaderSh,
                                  FontSize::Size30, UI::TextAnchor::MiddleCenter, Localization::Key("chest_tap_to_open"));
    // The card of the last reward pops up beside the chest.
    GameObject* card = Kit::Frame(opening, "Card", {240, 240}, {320, 40}, FrameGradientType::RareOuter)->GetGameObject();
    popup->_card = card;
    GameObject* cardPicture = Kit::Node("Picture", card, {180, 160}, {0, 24});
    // Picture and icon overlap in the same spot, as only one of them is active for any reward.
    popup->_cardBuilding = BuildingImage::Create(cardPicture, BuildingImage::Look{160, UISpriteAssetCollection::OutlineType::Shop1, false});
    popup->_cardIcon = Kit::Icon(card, "Icon", {130, 130}, {0, 24});
    popup->_cardText = Kit::Text(card, "Text", {240, 50}, {0, -92}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    card->SetActive(false);
    KorvButton* next = Kit::Button(opening, "ContinueButton", {260, 80}, {0, -285}, ButtonStyleType::RectangleGreen,
                                   Localization::Key("continue"));
    next->OnClick.Add([popup] { popup->OnContinueClicked(); }, popup);
    popup->_continueButton = next;

    // A landmark on its own stage.
    GameObject* landmark = Kit::Node("LandmarkView", root, {1280, 720});
    popup->_landmarkView = landmark;
    Kit::Text(landmark, "Title", {900, 60}, {0, 290}, TextStyleType::WhiteHeaderSh, FontSize::Size40,
              UI::TextAnchor::MiddleCenter, Localization::Key("ultra_rare_building"));
    GameObject* landmarkPicture = Kit::Node("Picture", landmark, {420, 420}, {0, 20});
    popup->_landmarkImage = BuildingImage::Create(landmarkPicture, BuildingImage::Look{400});
    popup->_landmarkName = Kit::Text(landmark, "Name", {800, 56}, {0, -215}, TextStyleType::WhiteHeaderSh, FontSize::Size40);
    KorvButton* landmarkNext = Kit::Button(landmark, "ContinueButton", {260, 80}, {0, -290},
                                           ButtonStyleType::RectangleGreen, Localization::Key("continue"));
    landmarkNext->OnClick.Add([popup] { popup->OnLandmarkContinueClicked(); }, popup);
    popup->_landmarkContinue = landmarkNext;
    landmark->SetActive(false);

    // The overview: a cream window with what the chest gave.
    GameObject* overview = Kit::Node("Overview", root, {1280, 720});
    popup->_overview = overview;
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(overview, popup, {900, 520}, BannerGradientType::Yellow, &title, &subtitle);
    popup->_overviewHeader = title;
    // The window always brings a subtitle and this popup has none to show, so it is hidden rather
    // than left out.
    subtitle->GetGameObject()->SetActive(false);
    // Collect is the way out: the chest is not closed without its rewards.
    if (GameObject* close = window->FindChild("CloseButton")) close->SetActive(false);
    // Only a starting place: FillOverview moves this row to y = -40 when highlights stand above it
    // and back to 140 when they do not.
    popup->_entriesRow = Kit::Node("Currencies", window, {900, 140}, {0, 140});
    popup->_buildingsRow = Kit::Node("Buildings", window, {900, 200}, {0, -30});
    // The highlights of a chest other than the wooden one, shown and placed
    // by what it gave: its landmarks, the gold chest's gold stack, and two
    // groups at most of gold, cranes and tokens.
    GameObject* highlights = Kit::Node("Highlights", window, {880, 170}, {0, 120});
    popup->_highlightsRow = highlights;
    // The widths of these groups reappear as numbers in FillHighlights: 240 for one landmark, 420
    // for two, 200 for the stack and 170 for a currency group. Change both places together, or the
    // row is no longer centred.
    GameObject* landmarks = Kit::Node("Landmarks", highlights, {420, 170});
    popup->_landmarkGroup = landmarks;
    const BuildingImage::Look landmarkLook{LandmarkPicture, UISpriteAssetCollection::OutlineType::Shop1, false};
    GameObject* single = Kit::Node("SingleLandmark", landmarks, {240, 170});
    popup->_singleLandmarkGroup = single;
    popup->_singleLandmark = BuildingImage::Create(Kit::Node("Picture", single, {170, 170}), landmarkLook);
    GameObject* twin = Kit::Node("DoubleLandmark", landmarks, {420, 170});
    popup->_doubleLandmarkGroup = twin;
    // Two pictures of 170 at -105 and 105 reach from -190 to 190, which fits the group's 420 and
    // leaves 40 between them.
    for (int i = 0; i < 2; ++i)
        popup->_doubleLandmarks[i] =
            BuildingImage::Create(Kit::Node("Picture" + std::to_string(i + 1), twin, {170, 170}, {i ? 105.0f : -105.0f, 0}),
                                  landmarkLook);
    // The gold stack: coins piled up over the amount.
    GameObject* stack = Kit::Frame(highlights, "GoldStack", {200, 170}, {0, 0}, FrameGradientType::ChestInfoGold)->GetGameObject();
    popup->_goldStack = stack;
    // Three coins at the bottom, two above and one on top, each layer 30 higher and shifted by
    // half a step.
    const Vector2 coins[] = {{-50, 4}, {0, 4}, {50, 4}, {-25, 34}, {25, 34}, {0, 64}};
    for (std::size_t i = 0; i < std::size(coins); ++i)
        Kit::Icon(stack, "Coin" + std::to_string(i + 1), {64, 64}, coins[i], EconomyPopupParts::CurrencySprite("Gold", 2));
    popup->_goldStackText = Kit::Text(stack, "Amount", {190, 44}, {0, -56}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    // Indexed like SpecialCurrencies, and so are the texts and groups stored below. FillHighlights
    // relies on one index meaning the same currency in all of them.
    const FrameGradientType groupLooks[3] = {FrameGradientType::ChestInfoGold, FrameGradientType::ChestInfoBlue,
                                             FrameGradientType::ChestInfoPurple};
    for (int i = 0; i < 3; ++i) {
        const std::string name = SpecialCurrencies[i];
        GameObject* group = Kit::Frame(highlights, name + "Group", {170, 170}, {0, 0}, groupLooks[i])->GetGameObject();
        Kit::Icon(group, "Icon", {100, 100}, {0, 22}, EconomyPopupParts::CurrencySprite(name, 2));
        popup->_specialTexts[i] = Kit::Text(group, "Amount", {160, 44}, {0, -56}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
        popup->_specialGroups[i] = group;
    }
    highlights->SetActive(false);
    GameObject* totals = Kit::Node("Totals", window, {880, 40}, {0, -140});
    popup->_totalsGroup = totals;
    // At 280 wide and placed 290 apart by FillOverview, three totals take 860 of the row's 880.
    const auto total = [&](const char* name, TextStyleType style) {
        return Kit::Text(totals, name, {280, 40}, {0, 0}, style, FontSize::Size22, UI::TextAnchor::MiddleCenter);
    };
    popup->_cashValue = total("CashValue", TextStyleType::GreenDarkDefault);
    popup->_goldValue = total("GoldValue", TextStyleType::NavyDarkDefault);
    popup->_rareBuildings = total("RareBuildings", TextStyleType::BlueDarkDefault);
    // The component goes on the text's own object, so hiding the number's object in FillOverview
    // hides the text as well.
    const auto number = [](KorvText* text, const char* key) {
        auto* n = text->GetGameObject()->AddComponent<TreasureChestOverviewNumber>();
        n->Setup(text, key);
        return n;
    };
    popup->_cashNumber = number(popup->_cashValue.Get(), "chest_overview_cash_value");
    popup->_goldNumber = number(popup->_goldValue.Get(), "chest_overview_gold_value");
    popup->_rareNumber = number(popup->_rareBuildings.Get(), "chest_overview_rare");
    // Grows an object to its size from a share of it.
    const auto popIn = [](GameObject* o, float from, float seconds) {
        return ::Tweening::ScaleTweener(o, {from, from, 1}, {1, 1, 1}, seconds);
    };
    // The window pops in; its end starts the count-ups.
    auto* open = popIn(window, 0.85f, 0.25f);
    popup->_overviewOpenTweener = open;
    // Subscribed once here and fired for every opening and closing, which is why the handler has
    // to check the direction.
    popup->_overviewOpened = open->FinishedPlaying.Subscribe([popup](::Tweening::Tweener* t) { popup->OnOpenTweenerFinishedPlaying(t); });
    // The doubled reward's badge, popping in over the window's corner.
    GameObject* badge =
        Kit::Frame(window, "DoubleRewardBadge", {120, 120}, {380, 150}, FrameGradientType::PersonalSaleInner, 60)
            ->GetGameObject();
    Kit::Text(badge, "Text", {100, 70}, {0, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size40,
              UI::TextAnchor::MiddleCenter,
              Localization::Format(Localization::Key("times_x"), {Localization::Integer(std::int32_t{2})}));
    // Hidden only after its tweener has been created at full size; UpdateOverviewLook shows it and
    // plays the pop.
    popup->_doubleRewardBadge = badge;
    popup->_doubleRewardBadgeTweener = popIn(badge, 0.2f, 0.3f);
    badge->SetActive(false);
    KorvButton* twice = Kit::Button(window, "DoubleButton", {240, 76}, {-150, -205}, ButtonStyleType::ShopGreen,
                                    Localization::Key("chest_double"));
    // Shares the object with the visible button but is not yet usable: its manager and callback
    // come in Initialize.
    popup->_watchVideoButton = twice->GetGameObject()->AddComponent<WatchVideoButton>();
    twice->OnClick.Add([popup] { popup->OnDoubleClicked(); }, popup);
    popup->_doubleButton = twice;
    KorvButton* vip = Kit::Button(window, "BecomeVIPButton", {240, 56}, {330, 205}, ButtonStyleType::ShopPurple,
                                  Localization::Key("liveops_what_is_vip"), FontSize::Size22);
    vip->OnClick.Add([popup] { popup->OnBecomeVIPClicked(); }, popup);
    // The VIP icon at the button's left, gold once the player is VIP.
    popup->_vipAnimations.emplace_back(VIPAnimation::Create(vip->GetGameObject(), {44, 44}, {-98, 0}));
    vip->GetGameObject()->SetActive(false);
    popup->_becomeVIPButton = vip;
    // Placed for the case with a double button beside it; UpdateOverviewLook centres it when there
    // is no double to offer.
    KorvButton* collect = Kit::Button(window, "CollectButton", {240, 76}, {150, -205}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("rewards.collect"));
    collect->OnClick.Add([popup] { popup->OnCollectClicked(); }, popup);
    popup->_collectButton = collect;
    overview->SetActive(false);
    return popup;
}

}  // namespace Korv
