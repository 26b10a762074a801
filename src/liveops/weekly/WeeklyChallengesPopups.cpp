/*
 * Builds the weekly challenges popups and keeps them in step with the running event. A request
 * carries the event, the week or a close callback; Open reads it back by type, fills the widgets
 * and, for the event popup, makes a view for each challenge slot. From then on the views and the
 * reward bar redraw on the events of slot, challenge and week, while Update drives the countdowns.
 * A score that has flown to the bar comes back as an arrival, which may close the popup. Closed
 * undoes what Open set up, so a popup can be opened again.
 */
#include "liveops/weekly/WeeklyChallengesPopups.h"

#include <utility>

#include "buildings/BuildingImage.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestPopupRequest.h"
#include "content/assets/ArtLibrary.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/MaterialType.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "island/BuildingProperties.h"
#include "island/IslandViewTemplates.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"
#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/Tweener.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/widgets/ProgressBar.h"

namespace Korv {

using Translation::Localization;

namespace {

// Every region but the level, currency, population and presents bars and
// the visiting information.
constexpr HUDRegionType HelpHiddenRegions = PopupRequest::DefaultHiddenHudRegion;

// A null value hides the whole label, which callers use to leave a text out; a later call with a
// value brings it back. A missing widget is skipped, so a popup can be built without some of its
// parts.
void SetText(KorvText* text, const Translation::ILocalizedStringPtr& value) {
    if (!text) return;
    text->GetGameObject()->SetActive(value != nullptr);
    if (value) text->SetLocalizedString(value);
}

// Asks Has first, so a picture missing from the art library gives null rather than a lookup for an
// unknown name.
SpritePtr ArtSprite(const char* name) {
    const ArtLibrary& art = IslandViewTemplates::SharedArt();
    return art.Has(name) ? art.Get(name) : nullptr;
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Of the flat icon and the building picture one is shown and the other hidden, as they share a
// place. A null week is allowed: the casts on it all give null and the red cross is shown. Without
// an icon widget nothing is touched, not even the building picture.
void ShowRewardPicture(UI::Image* image, BuildingImage* picture, const WeeklyChallengesEventWeekBase* week,
                       Properties* properties, float width) {
    if (!image) return;
    SpritePtr sprite;
    if (auto* currency = dynamic_cast<const WeeklyChallengesEventWeekCurrency*>(week)) {
        if (auto* sprites = CurrencySpriteAssetCollection::Instance())
            sprite = sprites->GetCurrencySprite(currency->CurrencyReward(), CurrencySpriteSize::Special);
    } else if (auto* chest = dynamic_cast<const WeeklyChallengesEventWeekTreasureChest*>(week)) {
        if (auto* sprites = UISpriteAssetCollection::Instance()) sprite = sprites->GetChestSprite(chest->TreasureChestReward());
    } else if (auto* building = dynamic_cast<const WeeklyChallengesEventWeekBuilding*>(week)) {
        if (picture) {
            auto props = properties && properties->HasProperties(building->BuildingReward())
                             ? properties->GetProperties<BuildingProperties>(building->BuildingReward())
                             : nullptr;
            // The building picture draws itself from the properties, so without them, or without a
            // picture widget, the code goes on to the red cross below.
            if (props) {
                picture->GetGameObject()->SetActive(true);
                picture->Initialize(props.get(), MaterialType::UIClip, width, false, true);
                image->GetGameObject()->SetActive(false);
                return;
            }
        }
    }
    // Catches each way to end up without a sprite: an unknown or null week, a sprite collection
    // that is not there, or a building that could not be drawn.
    if (!sprite)
        if (auto* sprites = UISpriteAssetCollection::Instance()) sprite = sprites->GetAsset(UISpriteType::RedCross);
    // The widgets are kept between openings, so a building left from an earlier week has to be
    // hidden again.
    if (picture) picture->GetGameObject()->SetActive(false);
    image->GetGameObject()->SetActive(true);
    image->SetSprite(sprite);
}

}  // namespace

Translation::ILocalizedStringPtr EventTitle() { return Localization::Key(WeeklyChallengesEvent::TitleLocalizationKey); }

// Turns a week's reward into text and a sprite name. For a building without properties the text
// stays null, which SetText shows as no label, while isBuilding is still set so that the layout
// fits.
WeeklyChallengesRewardLook RewardLookOf(const WeeklyChallengesEventWeekBase* week, Properties* properties) {
    WeeklyChallengesRewardLook look;
    if (auto* currency = dynamic_cast<const WeeklyChallengesEventWeekCurrency*>(week)) {
        look.text = Localization::Integer(currency->CurrencyReward().Value);
        look.spriteName = currency->CurrencyReward().Name.value_or("");
    } else if (auto* chest = dynamic_cast<const WeeklyChallengesEventWeekTreasureChest*>(week)) {
        look.text = TreasureChest::GetName(chest->TreasureChestReward());
        look.spriteName = "Chest";
    } else if (auto* building = dynamic_cast<const WeeklyChallengesEventWeekBuilding*>(week)) {
        if (properties && properties->HasProperties(building->BuildingReward()))
            if (auto props = properties->GetProperties<BuildingProperties>(building->BuildingReward()))
                look.text = props->LocalizedName();
        look.isBuilding = true;
        look.spriteName = building->BuildingReward();
    } else {
        // A null week lands here too. It is tested before typeid, because typeid on a dereferenced
        // null pointer throws.
        Log::Error(std::string("Unknown reward type: ") + (week ? typeid(*week).name() : "none"));
        look.text = Localization::Key("unknown");
        look.spriteName = "RedCross";
    }
    return look;
}

// The index counts from zero, so index 0 of 2 weeks is written with the numbers 1 and 2. A single
// week gives null, and SetText then hides the label.
Translation::ILocalizedStringPtr WeekText(const WeeklyChallengesEvent& weeklyChallengesEvent) {
    if (weeklyChallengesEvent.TotalWeeks() <= 1) return nullptr;
    return Localization::Format(Localization::Key("week_x_y"),
                                {Localization::Integer(weeklyChallengesEvent.CurrentWeekIndex() + 1),
                                 Localization::Integer(weeklyChallengesEvent.TotalWeeks())});
}

// ---- Requests ---------------------------------------------------------------

WeeklyChallengesHelpPopupRequest::WeeklyChallengesHelpPopupRequest(
    WeeklyChallengesEventHelpPopup::ContentType contentType, WeeklyChallengesEventWeekBase* week,
    std::function<void()> closeCallback, bool enqueue)
    : PopupRequest(typeid(WeeklyChallengesEventHelpPopup), enqueue, true, true, false, false, HelpHiddenRegions),
      _contentType(contentType),
      _week(week),
      _closeCallback(std::move(closeCallback)) {}

// Unlike the event popup's request, which passes true, this one passes false for enqueue.
WeeklyChallengesEndOfEventPopupRequest::WeeklyChallengesEndOfEventPopupRequest(std::function<void()> closeCallback)
    : PopupRequest(typeid(WeeklyChallengesEndOfEventPopup), false, true, true, false, false, HelpHiddenRegions),
      _closeCallback(std::move(closeCallback)) {}

// Event and week belong together: the popup's Open stops early if either is missing. This request
// hides all HUD regions, where the help and end popups use the default set.
WeeklyChallengesEventPopupRequest::WeeklyChallengesEventPopupRequest(WeeklyChallengesEvent* weeklyChallengesEvent,
                                                                     WeeklyChallengesEventWeekBase* week)
    : PopupRequest(typeid(WeeklyChallengesEventPopup), true, true, true, false, false, HUDRegionType::All),
      _event(weeklyChallengesEvent),
      _week(week) {}

// ---- Help popup -------------------------------------------------------------

void WeeklyChallengesEventHelpPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // Without a view model the manager and the properties stay unset; Open then has no week to
    // fall back on and building rewards cannot be drawn.
    if (popupViewModel) {
        _manager = popupViewModel->Get<WeeklyChallengesEventManager>();
        _properties = popupViewModel->Get<Properties>();
    }
}

// The start announcement comes without a week, so the held event's current week is taken. If there
// is none either, the reward is shown as unknown.
void WeeklyChallengesEventHelpPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<WeeklyChallengesHelpPopupRequest>();
    WeeklyChallengesEventWeekBase* week = typed ? typed->Week() : nullptr;
    if (!week && _manager && _manager->CurrentWeeklyChallengesEvent())
        week = _manager->CurrentWeeklyChallengesEvent()->CurrentWeek();
    SetText(_parts.title, Localization::Format(Localization::Key("challenges_event_here"), {EventTitle()}));
    _closeCallback = typed ? typed->CloseCallback() : nullptr;
    auto content = typed ? typed->ContentType() : ContentType::Tutorial;
    // The value is cast to a number for the log, so even one outside the enum can be reported
    // before the tutorial takes its place.
    if (content != ContentType::Tutorial && content != ContentType::Announcement) {
        Log::Warning(Fmt("[{0}]: No content action defined for type {1}! Showing how to play content as fallback.",
                         "WeeklyChallengesEventPopup", static_cast<int>(content)));
        content = ContentType::Tutorial;
    }
    // The announcement trades the how-to-play header for the banner and the play button; the
    // window, body text and reward are the same in both.
    const bool announcement = content == ContentType::Announcement;
    Show(_parts.closeButton, !announcement);
    Show(_parts.howToPlayHeader, !announcement);
    Show(_parts.banner, announcement);
    Show(_parts.playNow, announcement);
    const WeeklyChallengesRewardLook look = RewardLookOf(week, _properties);
    SetText(_parts.rewardText, look.isBuilding ? nullptr : look.text);
    ShowRewardPicture(_parts.rewardImage, _parts.rewardBuilding, week, _properties, 130);
    // A building stands alone, with no amount beside it: in the middle of
    // its frame rather than left of an empty half.
    const float pictureX = look.isBuilding ? 0.0f : -70.0f;
    // The icon is 110 wide, so at -70 it spans -125 to -15 and leaves the right half to the
    // amount. Both the building's holder and the icon are moved, whichever of them is visible, so
    // that no offset from the last opening remains.
    if (_parts.rewardPicture) UI::RectTransform::Of(_parts.rewardPicture)->SetAnchoredPosition({pictureX, 0});
    if (_parts.rewardImage) UI::RectTransform::Of(_parts.rewardImage->GetGameObject())->SetAnchoredPosition({pictureX, 0});
}

// The callback is moved out and the member cleared before it is called, so a callback that closes
// the popup again does not run twice. The explicit null is needed because a moved-from
// std::function may still hold something. It runs before the base closes the popup.
void WeeklyChallengesEventHelpPopup::Close(bool instant) {
    auto callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    Popup::Close(instant);
}

WeeklyChallengesEventHelpPopup* WeeklyChallengesEventHelpPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("WeeklyChallengesEventHelpPopup", parent, {0, 0});
    // Switched off before the component and widgets are added, so the half-built popup is not
    // seen; the other Create methods do the same.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<WeeklyChallengesEventHelpPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {720, 520}, BannerGradientType::Pink, &title, &subtitle);
    subtitle->SetLocalizedString(Localization::Key("challenges_event_help_subtitle"));
    Parts parts;
    parts.title = title;
    parts.howToPlayHeader = Kit::Text(window, "HowToPlay", {640, 40}, {0, 150}, TextStyleType::BlueShSt, FontSize::Size30,
                                      UI::TextAnchor::MiddleCenter, Localization::Key("challenges_event_how_to_play"))
                                ->GetGameObject();
    parts.body = Kit::Text(window, "Body", {640, 150}, {0, 60}, TextStyleType::BlackDefault, FontSize::Size22,
                           UI::TextAnchor::MiddleCenter, Localization::Key("challenges_event_help_body"));
    // The banner keeps a padding under the subtitle, whose Arabic descenders
    // reach lower than Latin letters; its white writing takes the green
    // outline style, which reads on the banner's light green where a shadow
    // alone leaves the letters' tops bare.
    parts.banner = Kit::Frame(window, "Banner", {360, 40}, {0, 140}, FrameGradientType::WeeklyChallengeAchieved, 14)->GetGameObject();
    Kit::Text(parts.banner, "Text", {340, 36}, {0, 0}, TextStyleType::GreenSt, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("challenges_event_new"));
    GameObject* reward = Kit::Frame(window, "Reward", {300, 150}, {0, -80}, FrameGradientType::WeeklyChallengeInProgress, 18)->GetGameObject();
    GameObject* helpPicture = Kit::Node("Picture", reward, {130, 130}, {-70, 0});
    // The building sits in its own holder at the icon's place, so that Open can move the holder
    // without touching the picture inside.
    parts.rewardBuilding = BuildingImage::Create(helpPicture, BuildingImage::Look{130, UISpriteAssetCollection::OutlineType::Shop1, false});
    parts.rewardPicture = helpPicture;
    parts.rewardImage = Kit::Icon(reward, "Icon", {110, 110}, {-70, 0});
    parts.rewardText = Kit::Text(reward, "Text", {150, 50}, {70, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size30);
    KorvButton* play = Kit::Button(window, "PlayNow", {240, 70}, {0, -205}, ButtonStyleType::RectangleGreen,
                                   Localization::Key("challenges_event_play_now"));
    // Playing means closing the popup: whatever should follow comes from the close callback of the
    // request.
    play->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    parts.playNow = play->GetGameObject();
    parts.closeButton = nullptr;
    popup->SetParts(parts);
    return popup;
}

// ---- End popup --------------------------------------------------------------

void WeeklyChallengesEndOfEventPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<WeeklyChallengesEndOfEventPopupRequest>();
    _closeCallback = typed ? typed->CloseCallback() : nullptr;
    SetText(_body, Localization::Format(Localization::Key("challenges_event_end_popup_body"), {EventTitle()}));
}

// Here the callback waits until the popup has closed, where the help popup calls it as closing
// begins. It is taken out of the member first, so it runs once per opening.
void WeeklyChallengesEndOfEventPopup::Closed() {
    auto callback = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (callback) callback();
    Popup::Closed();
}

WeeklyChallengesEndOfEventPopup* WeeklyChallengesEndOfEventPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("WeeklyChallengesEndOfEventPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<WeeklyChallengesEndOfEventPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {620, 360}, BannerGradientType::Pink, &title, &subtitle);
    title->SetLocalizedString(Localization::Format(Localization::Key("challenges_event_title_exclamation"), {EventTitle()}));
    // The window brings a subtitle of its own that this popup has no text for.
    subtitle->GetGameObject()->SetActive(false);
    popup->_body = Kit::Text(window, "Body", {560, 160}, {0, 10}, TextStyleType::BlackDefault, FontSize::Size30);
    KorvButton* ok = Kit::Button(window, "Ok", {200, 70}, {0, -120}, ButtonStyleType::RectangleGreen, Localization::Key("ok"));
    ok->OnClick.Add([popup] { popup->OnCloseClicked(); }, popup);
    return popup;
}

// ---- Slot view --------------------------------------------------------------

WeeklyChallengeSlotView::WeeklyChallengeSlotView(WeeklyChallengesEventWeekBase* week, WeeklyChallengeSlot* slot,
                                                 Parts parts, std::shared_ptr<PopupSequence> sequence)
    : _week(week), _slot(slot), _parts(parts), _sequence(sequence), _scoreSource(parts.scoreSource) {
    // The slot tells when its challenge is replaced, the week when score lands. The challenge
    // itself is not listened to here: the UpdateLook at the end does that through Follow, and it
    // also fills the widgets, so parts must be complete when the view is made.
    _slotToken = _slot->ChallengeChangedEvent.Add([this] { UpdateLook(); }, this);
    _scoreToken = _week->ScoreEarnedEvent.Add([this](std::int64_t, const void*) { UpdateLook(); }, this);
    UpdateLook();
}

// Slot and week must still be alive here, as both are asked to remove their listeners. The score
// source is fetched through Get and tested, since the popup destroys the slot's widgets before it
// drops the views.
WeeklyChallengeSlotView::~WeeklyChallengeSlotView() {
    Unfollow();
    if (CurrencyAnimationSource* source = _scoreSource.Get()) source->Deinitialize();
    _slot->ChallengeChangedEvent.Remove(_slotToken);
    _week->ScoreEarnedEvent.Remove(_scoreToken);
}

// Moves the listeners to the slot's present challenge. UpdateLook calls this on every redraw, so
// the early return for an unchanged challenge keeps listeners from piling up. The old challenge
// must still exist when the slot reports a change, because Unfollow reaches into it.
void WeeklyChallengeSlotView::Follow() {
    WeeklyChallenge* challenge = _slot->CurrentChallenge();
    if (challenge == _followed) return;
    Unfollow();
    _followed = challenge;
    if (!challenge) return;
    // The order matters: Unfollow takes the first token for the state and the second for the
    // progress.
    _tokens.push_back(challenge->StateChangedEvent.Add([this](QuestState, QuestState) { UpdateLook(); }, this));
    _tokens.push_back(challenge->ProgressChangedEvent.Add([this](std::int64_t, std::int64_t) { UpdateLook(); }, this));
}

void WeeklyChallengeSlotView::Unfollow() {
    if (_followed && _tokens.size() == 2) {
        _followed->StateChangedEvent.Remove(_tokens[0]);
        _followed->ProgressChangedEvent.Remove(_tokens[1]);
    }
    _tokens.clear();
    _followed = nullptr;
}

// Redraws the whole slot from the model and keeps no look of its own, so any event may call it at
// any time. Listeners are moved first, then the score source, then the widgets.
void WeeklyChallengeSlotView::UpdateLook() {
    Follow();
    WeeklyChallenge* challenge = _slot->CurrentChallenge();
    // Set up again just when the challenge differs, not on each step of progress.
    if (CurrencyAnimationSource* source = _scoreSource.Get(); source && source->AnimationSource() != challenge) {
        if (challenge) source->Initialize(challenge);
        else source->Deinitialize();
    }
    Show(_parts.challengeGroup, challenge != nullptr);
    Show(_parts.noChallengeGroup, challenge == nullptr);
    if (!challenge) {
        // Fills the countdown at once; otherwise the label would show its old text until the next
        // Update.
        Tick();
        return;
    }
    // In progress shows the bar with skip, discard and action; achieved shows collect and the
    // completed mark. Any other state shows none of these, while the description and reward stay.
    const bool inProgress = challenge->State() == QuestState::InProgress;
    const bool achieved = challenge->State() == QuestState::Achieved;
    SetText(_parts.description, challenge->Description());
    SetText(_parts.rewardText, Localization::Integer(challenge->Reward().GetCurrency().Value));
    SetText(_parts.scoreText, Localization::Integer(challenge->EventReward()));
    if (_parts.progressBar) {
        _parts.progressBar->GetGameObject()->SetActive(inProgress);
        _parts.progressBar->SetProgress(challenge->Progress(), challenge->TargetAmount());
    }
    // With 3 done of 10 this reads 3/10; in other states the null hides the label.
    SetText(_parts.progressText, inProgress ? Localization::Format("{0}/{1}", {Localization::Integer(challenge->Progress()),
                                                                              Localization::Integer(challenge->TargetAmount())})
                                            : nullptr);
    Show(_parts.skipButton ? _parts.skipButton->GetGameObject() : nullptr, inProgress);
    if (_parts.actionButton) {
        Show(_parts.actionButton->GetGameObject(), inProgress);
        // A challenge without actions keeps its button visible but greyed to taps, so the row's
        // layout stays the same.
        _parts.actionButton->SetInteractable(challenge->Actions() != nullptr);
    }
    if (_parts.skipButton)
        if (Kit::Label* label = Kit::ButtonLabel(_parts.skipButton))
            label->SetLocalizedString(Localization::Integer(challenge->SkipPrice().Value));
    // Once the week is finished its challenges can no longer be discarded. The score listener of
    // the constructor redraws the slot, so the button goes when the deciding score lands.
    Show(_parts.discardButton ? _parts.discardButton->GetGameObject() : nullptr, inProgress && !_week->HasFinished());
    Show(_parts.collectButton ? _parts.collectButton->GetGameObject() : nullptr, achieved);
    Show(_parts.completed, achieved);
}

// Called each frame by the popup and idle while the slot has a challenge. The end may have passed
// before the slot gets its next challenge: five seconds late would give minus five, so the time is
// held at zero.
void WeeklyChallengeSlotView::Tick() {
    if (_slot->CurrentChallenge() || !_parts.timer) return;
    TimeSpan left = _slot->CooldownEndTime() - AntiCheatDateTime::UtcNow();
    if (left < TimeSpan::Zero) left = TimeSpan::Zero;
    _parts.timer->SetLocalizedString(Localization::TimeSpan(left, true));
}

void WeeklyChallengeSlotView::OnDiscard() { _slot->DiscardChallenge(); }
void WeeklyChallengeSlotView::OnSkip() { _slot->TrySkipChallenge(); }
// The slot may have lost its challenge since it was drawn, so it is asked anew instead of using
// the followed pointer. The look is not changed here; it follows from the events the view listens
// to.
void WeeklyChallengeSlotView::OnCollect() {
    if (WeeklyChallenge* challenge = _slot->CurrentChallenge()) challenge->Collect();
}
void WeeklyChallengeSlotView::OnAction() {
    if (WeeklyChallenge* challenge = _slot->CurrentChallenge(); challenge && challenge->Actions())
        challenge->Actions()->Perform();
}
// The view holds the sequence weakly; if it is gone by the time of the tap, the slot gets a null
// one.
void WeeklyChallengeSlotView::OnSpeedup() { _slot->SpeedupCooldown(_sequence.lock()); }

// ---- Reward bar -------------------------------------------------------------

void WeeklyChallengesEventRewardBar::SetParts(const Parts& parts) {
    // The old target is left before _parts is overwritten, as afterwards the bar could no longer
    // find it and would keep getting its landings.
    if (_parts.currencyAnimationTarget) _parts.currencyAnimationTarget->RemoveTarget(this);
    _parts = parts;
    if (_parts.currencyAnimationTarget) _parts.currencyAnimationTarget->AddTarget(this);
    _bumpFinished.Reset();
    // The end of the swelling is passed on as the arrival, so listeners act after the animation
    // rather than in the middle of it.
    if (_parts.scaleTweener)
        _bumpFinished = _parts.scaleTweener->FinishedPlaying.Subscribe([this](::Tweening::Tweener*) {
            FlyingCurrencyFinishedPlayingEvent.Fire();
        });
}

// Dropping the old week first means that a second call leaves no listener on it. The tweener is
// stopped so that a swelling cut off by closing does not go on at the next opening.
void WeeklyChallengesEventRewardBar::Initialize(WeeklyChallengesEventWeekBase* week) {
    Deinitialize();
    _week = week;
    if (_week) _scoreEarned = _week->ScoreEarnedEvent.Subscribe([this](std::int64_t, const void*) { UpdateBar(); });
    UpdateBar();
    if (_parts.scaleTweener) _parts.scaleTweener->StopAndReset(false);
}

void WeeklyChallengesEventRewardBar::Deinitialize() {
    _scoreEarned.Reset();
    _week = nullptr;
}

// Progress and target are read from the week each time instead of adding up the earned amounts, so
// the bar cannot drift from the model.
void WeeklyChallengesEventRewardBar::UpdateBar() {
    if (!_week) return;
    if (_parts.progressBar) _parts.progressBar->SetProgress(_week->Progress(), _week->Target());
    SetText(_parts.scoreText, Localization::Format("{0}/{1}", {Localization::Integer(_week->Progress()),
                                                               Localization::Integer(_week->Target())}));
}

// A landed score normally starts the swelling, whose end fires the arrival. With no tweener, or
// with the bar not active in the scene, that end could not be counted on, so the arrival is fired
// directly and the popup is not left waiting.
void WeeklyChallengesEventRewardBar::FlyingCurrencyFinishedPlaying(FlyingCurrency*, const Currency&, bool) {
    if (_parts.scaleTweener && GetGameObject()->ActiveInHierarchy()) {
        _parts.scaleTweener->PlayFromStart();
        return;
    }
    FlyingCurrencyFinishedPlayingEvent.Fire();
}

void WeeklyChallengesEventRewardBar::OnDestroy() {
    Deinitialize();
    _bumpFinished.Reset();
    // The target must not go on holding a bar that is being destroyed.
    if (_parts.currencyAnimationTarget) _parts.currencyAnimationTarget->RemoveTarget(this);
    Component::OnDestroy();
}

// Claims just the event score; for any other currency, such as a challenge's cash, it returns null
// and so offers no place to fly to.
CurrencyAnimationTarget* WeeklyChallengesEventPopupCurrencyAnimationTargetFinder::FindCurrencyAnimationTarget(
    const Currency& currency) {
    return currency.ToCurrencyType() == CurrencyType::WeeklyChallengeEventScore ? _target.Get() : nullptr;
}

// ---- Event popup ------------------------------------------------------------

void WeeklyChallengesEventPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    if (popupViewModel) _properties = popupViewModel->Get<Properties>();
    if (_parts.targetFinder) _parts.targetFinder->Initialize();
}

void WeeklyChallengesEventPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<WeeklyChallengesEventPopupRequest>();
    _event = typed ? typed->Event() : nullptr;
    _week = typed ? typed->Week() : nullptr;
    // Nothing is built without both of them. Update, the info button and the score arrival test
    // _week for the same reason.
    if (!_event || !_week) return;
    SetText(_parts.title, Localization::Format(Localization::Key("challenges_event_title_exclamation"), {EventTitle()}));
    SetText(_parts.weekText, WeekText(*_event));
    const WeeklyChallengesRewardLook look = RewardLookOf(_week, _properties);
    SetText(_parts.rewardText, look.text);
    ShowRewardPicture(_parts.rewardImage, _parts.rewardBuilding, _week, _properties, 96);
    // Active from opening to Closed, so flying score is sent to this popup's bar just while it is
    // open.
    if (_parts.targetFinder) _parts.targetFinder->Activate();
    if (_parts.rewardBar) {
        _parts.rewardBar->Initialize(_week);
        // Held as a subscription that Closed resets; without that each reopening would find the
        // earlier listener still set.
        _flyingScoreArrived = _parts.rewardBar->FlyingCurrencyFinishedPlayingEvent.Subscribe([this] { OnFlyingScoreArrived(); });
    }
    const auto& slots = _week->ChallengeSlots();
    // The rows are made anew at each opening, as the week may have changed, and Closed destroys
    // them.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        WeeklyChallengeSlotView::Parts p;
        // Rows are 118 high and 128 apart, which leaves a gap of 10. The first three lie at 120,
        // -8 and -136, reaching from 179 down to -195 and so within the 400 high parent; a fourth
        // at -264 would stick out below.
        const float y = 120.0f - static_cast<float>(i) * 128.0f;
        p.root = Kit::Node("Slot" + std::to_string(i + 1), _parts.slotsParent ? _parts.slotsParent : GetGameObject(),
                           {820, 118}, {0, y});
        p.frame = Kit::Frame(p.root, "Frame", {820, 118}, {0, 0}, FrameGradientType::WeeklyChallengeInProgress, 16);
        p.challengeGroup = Kit::Node("Challenge", p.root, {820, 118});
        p.actionButton = Kit::Button(p.challengeGroup, "ShowMe", {52, 52}, {-375, 22}, ButtonStyleType::RoundedBlue, nullptr);
        Kit::Icon(p.actionButton->GetGameObject(), "Glass", {36, 36}, {0, 0}, ArtSprite("UI/MagnifyingGlassIcon"));
        p.description = Kit::Text(p.challengeGroup, "Description", {370, 50}, {-155, 22}, TextStyleType::WhiteHeaderSh,
                                  FontSize::Size22, UI::TextAnchor::MiddleLeft);
        p.progressBar = Kit::Bar(p.challengeGroup, "Progress", {300, 24}, {-230, -28}, FrameGradientType::CashInner);
        p.progressText = Kit::Text(p.challengeGroup, "ProgressText", {120, 30}, {-10, -28}, TextStyleType::WhiteHeaderSh,
                                   FontSize::Size22);
        GameObject* cash = Kit::Node("Cash", p.challengeGroup, {110, 40}, {90, 22});
        if (auto* sprites = CurrencySpriteAssetCollection::Instance())
            Kit::Icon(cash, "Icon", {36, 36}, {-36, 0}, sprites->GetCurrencySprite(Currency("Cash", 1), CurrencySpriteSize::Smallest));
        p.rewardText = Kit::Text(cash, "Amount", {80, 36}, {18, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
        GameObject* score = Kit::Node("Score", p.challengeGroup, {110, 40}, {90, -24});
        SpritePtr scoreSprite = CurrencySpriteAssetCollection::IsAvailable()
                                    ? CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(
                                          Currency("WeeklyChallengeEventScore", 1), CurrencySpriteSize::Smallest)
                                    : nullptr;
        // The score's star has a stand-by: if the collection or its sprite is missing, the kit's
        // rays are drawn.
        Kit::Icon(score, "Star", {36, 36}, {-36, 0}, scoreSprite ? scoreSprite : Kit::RaysSprite());
        p.scoreText = Kit::Text(score, "Amount", {80, 36}, {18, 0}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
        // Score flies off from this node; the view ties the source to the slot's challenge and
        // unties it when the slot empties.
        p.scoreSource = score->AddComponent<CurrencyAnimationSource>();
        p.scoreSource->SetPositionType(CurrencyAnimPositionType::RawPosition);
        // The number is just a first text: the view writes the challenge's real skip price over it
        // as soon as it is made.
        p.skipButton = Kit::Button(p.challengeGroup, "Skip", {130, 56}, {240, 0}, ButtonStyleType::RectanglePurple,
                                   Localization::Integer(std::int64_t{2}), FontSize::Size22);
        if (auto* sprites = CurrencySpriteAssetCollection::Instance())
            Kit::Icon(p.skipButton->GetGameObject(), "Gold", {30, 30}, {-40, 0},
                      sprites->GetCurrencySprite(Currency("Gold", 1), CurrencySpriteSize::Smallest));
        p.discardButton = Kit::Button(p.challengeGroup, "Discard", {80, 56}, {355, 0}, ButtonStyleType::RectangleRed,
                                      Localization::Key("challenges_event_discard"), FontSize::Size18);
        // Spans 180 to 380 and so covers the places of skip and discard. That works because those
        // show in progress and this one once achieved; the completed text shares the progress
        // bar's place in the same way.
        p.collectButton = Kit::Button(p.challengeGroup, "Collect", {200, 60}, {280, 0}, ButtonStyleType::RectangleGreen,
                                      Localization::Key("rewards.collect"));
        p.completed = Kit::Text(p.challengeGroup, "Completed", {160, 36}, {-230, -28}, TextStyleType::WhiteHeaderSh,
                                FontSize::Size22, UI::TextAnchor::MiddleCenter, Localization::Key("challenges_event_completed"))
                          ->GetGameObject();
        p.noChallengeGroup = Kit::Node("Cooldown", p.root, {820, 118});
        Kit::Text(p.noChallengeGroup, "Next", {360, 40}, {-200, 18}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
                  UI::TextAnchor::MiddleLeft, Localization::Key("challenges_event_next_task_in"));
        p.timer = Kit::Text(p.noChallengeGroup, "Timer", {360, 40}, {-200, -22}, TextStyleType::WhiteHeaderSh,
                            FontSize::Size30, UI::TextAnchor::MiddleLeft);
        p.videoButton = Kit::Button(p.noChallengeGroup, "Video", {240, 64}, {260, 0}, ButtonStyleType::RectanglePurple,
                                    Localization::Key("challenges_event_watch_video"), FontSize::Size22);
        // Made after all the widgets above, because the constructor copies the parts and draws the
        // slot straight away.
        auto view = std::make_unique<WeeklyChallengeSlotView>(_week, slots[i].get(), p, request->ParentPopupSequence());
        WeeklyChallengeSlotView* raw = view.get();
        // The buttons may keep the raw pointer: the view lives on the heap, so a growing
        // _slotViews moves just the owning pointers and not the view. Closed removes the buttons'
        // row together with the view.
        p.discardButton->OnClick.Add([raw] { raw->OnDiscard(); }, this);
        p.skipButton->OnClick.Add([raw] { raw->OnSkip(); }, this);
        p.collectButton->OnClick.Add([raw] { raw->OnCollect(); }, this);
        p.videoButton->OnClick.Add([raw] { raw->OnSpeedup(); }, this);
        p.actionButton->OnClick.Add([raw] { raw->OnAction(); }, this);
        _slotViews.push_back(std::move(view));
    }
}

void WeeklyChallengesEventPopup::Update() {
    Popup::Update();
    if (!_week) return;
    for (auto& view : _slotViews) view->Tick();
    if (_parts.timer) {
        // The week's end is taken against the trusted clock, so changing the device's time does
        // not stretch the countdown. It stops at zero if the popup is still open when the week
        // ends.
        TimeSpan left = _week->EndDateTime() - AntiCheatDateTime::UtcNow();
        if (left < TimeSpan::Zero) left = TimeSpan::Zero;
        _parts.timer->SetLocalizedString(Localization::TimeSpan(left, true));
    }
}

// Lets the score finish its flight before making room: the popup closes itself if the week's
// reward is waiting or a chest popup has been asked for. Otherwise it stays open for the next
// challenge.
void WeeklyChallengesEventPopup::OnFlyingScoreArrived() {
    if (!_week) return;
    if (_week->HasPendingReward() || (_popupManager && _popupManager->IsPopupRequested<TreasureChestPopupRequest>()))
        OnCloseClicked();
}

// Opens the help as a tutorial for the week on show, given explicitly so that it does not fall
// back to the manager's current week. It joins the sequence this popup belongs to, if there is
// one.
void WeeklyChallengesEventPopup::OnInfoClicked() {
    if (!_popupManager || !_week) return;
    _popupManager->RequestInSequence(Request() ? Request()->ParentPopupSequence() : nullptr,
                                     std::make_shared<WeeklyChallengesHelpPopupRequest>(
                                         WeeklyChallengesEventHelpPopup::ContentType::Tutorial, _week, nullptr, false));
}

// The order counts: the rows are found through the views, so they are destroyed before the views
// are cleared, and the attention mark is reset while _event is still set. With both pointers null
// afterwards, a late Update or arrival does nothing.
void WeeklyChallengesEventPopup::Closed() {
    for (auto& view : _slotViews)
        if (view->GetParts().root) GameObject::Destroy(view->GetParts().root);
    _slotViews.clear();
    if (_parts.targetFinder) _parts.targetFinder->Deactivate();
    if (_event) _event->ResetRequireAttention();
    _flyingScoreArrived.Reset();
    if (_parts.rewardBar) _parts.rewardBar->Deinitialize();
    _event = nullptr;
    _week = nullptr;
    Popup::Closed();
}

WeeklyChallengesEventPopup* WeeklyChallengesEventPopup::Create(GameObject* parent) {
    GameObject* root = Kit::Node("WeeklyChallengesEventPopup", parent, {0, 0});
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<WeeklyChallengesEventPopup>();
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    GameObject* window = Kit::Window(root, popup, {900, 640}, BannerGradientType::Pink, &title, &subtitle);
    Parts parts;
    parts.title = title;
    parts.weekText = subtitle;
    // The bar ends at 95, 55 below its middle at 150, and the slots' area begins at 85, so a
    // change of height here has to leave room for the rows.
    GameObject* bar = Kit::Frame(window, "RewardBar", {820, 110}, {0, 150}, FrameGradientType::WeeklyChallengeInProgress, 18)->GetGameObject();
    // The bar's head, left to right: the countdown clear of the help
    // button over the bar's corner, "Week reward" after it, the building
    // and its name. Side by side, not over each other, so a long word
    // (French, Polish, Persian) shrinks in its own box instead of running
    // into its neighbour.
    parts.timer = Kit::Text(bar, "Timer", {170, 30}, {-275, 34}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    {
        WeeklyChallengesEventRewardBar::Parts barParts;
        barParts.progressBar = Kit::Bar(bar, "Bar", {520, 34}, {-120, -10}, FrameGradientType::GoldInner);
        barParts.scoreText = Kit::Text(bar, "Score", {200, 34}, {-120, -10}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
        // An empty node in the middle of the progress bar marks where the flying score lands.
        GameObject* landing = Kit::Node("ScoreTarget", bar, {60, 60}, {-120, -10});
        barParts.currencyAnimationTarget = landing->AddComponent<CurrencyAnimationTarget>();
        // The bar swells a little as each score lands and settles back.
        auto* track = bar->AddComponent<::Tweening::TransformScaleTweenerTrack>();
        track->SetComponent(bar);
        // Starts at the swollen size and ends at the normal one, so the jump comes with the
        // landing. At 1.06 the 820 wide bar measures about 869, still within the 900 wide window.
        track->SetFromAndToScale(Vector3{1.06f, 1.06f, 1}, Vector3::One());
        track->SetDuration(0.3f);
        track->SetCurve(AnimationCurve::DefaultEaseInOut());
        barParts.scaleTweener = bar->AddComponent<::Tweening::Tweener>();
        barParts.scaleTweener->SetTracks({track});
        parts.rewardBar = bar->AddComponent<WeeklyChallengesEventRewardBar>();
        // Target and tweener have to exist by now, since SetParts registers with both of them.
        parts.rewardBar->SetParts(barParts);
    }
    parts.targetFinder = root->AddComponent<WeeklyChallengesEventPopupCurrencyAnimationTargetFinder>();
    // Read back from the bar's parts, so finder and bar share one target: the score flies to the
    // same place whose landing the bar is told about.
    parts.targetFinder->SetTarget(parts.rewardBar->GetParts().currencyAnimationTarget);
    Kit::Text(bar, "Label", {320, 34}, {-20, 30}, TextStyleType::WhiteHeaderSh, FontSize::Size22,
              UI::TextAnchor::MiddleCenter, Localization::Key("challenges_event_week_reward"));
    GameObject* barPicture = Kit::Node("Reward", bar, {100, 100}, {250, 4});
    parts.rewardBuilding = BuildingImage::Create(barPicture, BuildingImage::Look{100, UISpriteAssetCollection::OutlineType::Shop1, false});
    // Centred on the same spot as the building's holder; ShowRewardPicture shows one of the two.
    parts.rewardImage = Kit::Icon(bar, "Icon", {86, 86}, {250, 4});
    // Spans 304 to 408: right of the building, which ends at 300, and just inside the bar's edge
    // at 410.
    parts.rewardText = Kit::Text(bar, "RewardText", {104, 36}, {356, -30}, TextStyleType::WhiteHeaderSh, FontSize::Size22);
    KorvButton* info = Kit::Button(window, "Info", {56, 56}, {-400, 215}, ButtonStyleType::RoundedBlue,
                                   Localization::Format("?"), FontSize::Size30);
    info->OnClick.Add([popup] { popup->OnInfoClicked(); }, popup);
    parts.slotsParent = Kit::Node("Slots", window, {820, 400}, {0, -115});
    popup->SetParts(parts);
    return popup;
}

}  // namespace Korv
