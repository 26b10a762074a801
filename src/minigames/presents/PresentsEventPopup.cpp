/*
 * Lays out the presents event's reward window and keeps it in step with the event while it is
 * open. Create builds the fixed parts once; Open takes the event from the request, makes a marker
 * and a balloon per milestone and subscribes to their changes; Opened starts the bar's animation
 * if there is something new to show. Changes then run through UpdateContent, which redraws
 * everything from the event, and through SelectMilestone, either directly or at the end of
 * SelectionRoutine. Closed undoes what Open did, so the same window can be opened again.
 */
#include "minigames/presents/PresentsEventPopup.h"

#include <algorithm>

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/presents/PresentsEventMilestoneBalloonView.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "ui/KitWidgets.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/audio/AudioManager.h"
#include "ui/popups/PopupViewModel.h"
#include "ui/tweening/ComponentTweenerTracks.h"
#include "ui/tweening/GraphicTweenerTracks.h"
#include "ui/tweening/TransformTweenerTracks.h"
#include "ui/tweening/Tweener.h"
#include "ui/widgets/CurrencyView.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using namespace PresentsPopupArt;
using Translation::Localization;

namespace {

// The bar's frame, and the track inside it the fills cover; milestone i of
// n ends where a fill of (i + 1) / n stops.
constexpr float FrameWidth = 700, FillWidth = 680, BarY = 0;
// A balloon is 120 high, so its lower edge is at 84 - 60 = 24, the upper edge of the 48 high bar.
constexpr float BalloonY = BarY + 84;  // its string reaches down to the bar
constexpr float WindowDrop = 40;

// Milestones are spaced evenly whatever their present counts are. With 4 of them, index 0 ends at
// -340 + 680 * 1 / 4 = -170 and index 3 at 340, the track's right end. The count must not be 0;
// Open calls this only while looping over the milestones.
float SegmentEnd(std::size_t index, std::size_t count) {
    return -FillWidth / 2 + FillWidth * static_cast<float>(index + 1) / static_cast<float>(count);
}

}  // namespace

PresentsEventPopup* PresentsEventPopup::Create(GameObject* parent) {
    GameObject* root = UI::Controls::CreateUIObject("PresentsEventPopup", parent);
    // The popup stays inactive while its parts are added, and nothing in Create activates it.
    root->SetActive(false);
    UI::RectTransform::Of(root)->Stretch();
    auto* popup = root->AddComponent<PresentsEventPopup>();
    popup->Build(root);
    // A short fade in, played backwards to close; its end is what opens the
    // popup fully (Opened), where the bar starts filling.
    auto* group = root->AddComponent<UI::CanvasGroup>();
    auto* fade = root->AddComponent<Tweening::CanvasGroupAlphaTweenerTrack>();
    fade->Setup(group, 0.0f, 1.0f, 0.0f, 0.15f);
    auto* tweener = root->AddComponent<Tweening::Tweener>();
    tweener->AddTrack(fade);
    popup->SetOpenTweener(tweener);
    return popup;
}

// Creates the parts that do not depend on an event. Texts, sprites and fill amounts that do are
// set later by UpdateAssets and UpdateContent, so the members assigned here must exist before Open
// runs.
void PresentsEventPopup::Build(GameObject* root) {
    KorvText* title = nullptr;
    KorvText* subtitle = nullptr;
    _window = Kit::Window(root, this, {860, 600}, BannerGradientType::Blue, &title, &subtitle);
    // A little below the middle, so the HUD's presents bar above the level
    // row's end stays in view while the popup is open.
    UI::RectTransform::Of(_window)->SetAnchoredPosition({0, -WindowDrop});
    _title = title;
    // This button and the banner below are looked up by the names the kit's window gives its
    // children; renaming them there would break the lookup here.
    _closeButton = _window->FindChild("CloseButton");
    // The event's header picture on the banner, under the title.
    GameObject* banner = _window->FindChild("TitleBanner");
    _titleImage = Kit::Icon(banner, "TitleImage", {640, 78}, {0, 0});
    _titleImage->SetPreserveAspect(true);
    // First among the banner's children, so it draws behind the title text.
    _titleImage->GetGameObject()->SetAsFirstSibling();
    // The countdown (or, once time is up, the last-chance line) under the
    // banner, between the presents held and the tickets held.
    _timerText = subtitle;
    _timerText->GetGameObject()->SetName("Timer");
    UI::RectTransform::Of(_timerText->GetGameObject())->SetSizeDelta({360, 36});
    _timer = _timerText->GetGameObject()->AddComponent<DateTimeTimerView>();
    _timer->SetTimerLabel(_timerText);
    // The icon is handed back through the pointer because UpdateAssets sets its sprite later,
    // while the amount is left to the currency view.
    auto balance = [this](const char* name, Vector2 position, UI::Image** icon) {
        GameObject* object = Kit::Node(name, _window, {200, 48}, position);
        auto* view = object->AddComponent<CurrencyView>();
        view->SetSize(CurrencySpriteSize::Large);
        *icon = Kit::Icon(object, "Icon", {48, 48}, {-64, 0});
        view->SetIcon(*icon);
        view->SetAmountText(Kit::Text(object, "Amount", {130, 40}, {30, 0}, TextStyleType::BlueShSt, 30,
                                      UI::TextAnchor::MiddleLeft));
        return view;
    };
    _presentsView = balance("PresentsBar", {-310, 228}, &_topPresentImage);
    _presentsBar = _presentsView->GetGameObject();
    _ticketsView = balance("Tickets", {310, 228}, &_topTicketImage);
    _rewardsTitle = Kit::Text(_window, "RewardsTitle", {700, 34}, {0, 188}, TextStyleType::BlueDefault, 28);

    // Balloons, bar and counts: what the tutorial shows as the rewards.
    _rewardsArea = Kit::Node("Rewards", _window, {FillWidth + 120, 230}, {0, BarY + 45});
    _barObject = Kit::Node("Bar", _window, {FrameWidth, 48}, {0, BarY});
    auto* frame = _barObject->AddComponent<UI::Image>();
    frame->SetSprite(Picture("Presents/BarFrame"));
    frame->SetType(UI::Image::Type::Sliced);
    frame->SetRaycastTarget(false);
    // Drawn in this order: what is reached (faint), what the last chance
    // lacks (red), what the player has been shown, and its flash.
    auto fill = [this](const char* name, Color color) {
        // Each layer has the same size and place and starts empty. They lie on top of each other,
        // so a lower one shows only where those above are shorter or see-through.
        auto* image = Kit::Node(name, _barObject, {FillWidth, 26}, {0, 0})->AddComponent<UI::Image>();
        image->SetType(UI::Image::Type::Filled);
        image->SetFillMethod(UI::Image::FillMethod::Horizontal);
        image->SetRaycastTarget(false);
        image->SetColor(color);
        image->SetFillAmount(0);
        return image;
    };
    _barFill = fill("Fill", Color(1, 1, 1, 0.35f));
    _missingFill = fill("MissingFill", Color(0.9f, 0.2f, 0.15f, 1));
    _animatedFill = fill("AnimatedFill", Color::White());
    _flashFill = fill("FlashFill", Color(1, 1, 1, 0));
    // The event's bar picture goes only to the reached and animated fills, so these two need a
    // sprite of their own to be tinted.
    const SpritePtr plain = UI::Controls::MakeRoundedSprite(32, 12, 0, Color::White(), Color::White(), "PresentsBarPlain");
    _missingFill->SetSprite(plain);
    _flashFill->SetSprite(plain);
    // Once, white fading out, over what the bar has just reached.
    auto* flash = _flashFill->GetGameObject()->AddComponent<Tweening::ImageAlphaTweenerTrack>();
    // The fill starts at alpha 0 and the tweener ends there again, so the flash is visible only
    // during its 0.6 seconds.
    flash->Setup(_flashFill, 0.9f, 0.0f, 0, 0.6f);
    _flashTweener = _flashFill->GetGameObject()->AddComponent<Tweening::Tweener>();
    _flashTweener->SetTracks({flash});
    // Tickets go in at the bar's start; its end gives the last reward.
    _barTicketImage = Kit::Icon(_window, "BarTicket", {56, 56}, {-FrameWidth / 2 - 34, BarY});
    _lastRewardImage = Kit::Icon(_window, "LastReward", {60, 60}, {FrameWidth / 2 + 36, BarY});
    // Markers and balloons have parents of equal width and centre, so one x from SegmentEnd places
    // both on the same vertical line.
    _markerParent = Kit::Node("Markers", _window, {FillWidth, 48}, {0, BarY});
    _balloonParent = Kit::Node("Balloons", _window, {FillWidth, 120}, {0, BalloonY});

    // The building that turns presents into tickets, beside the reward.
    _buildingImage = Kit::Icon(_window, "BuildingImage", {120, 120}, {-320, -150});
    _buildingImage->SetPreserveAspect(true);
    // The selected reward: rays turn behind it while it can be collected.
    _rewardGroup = Kit::Node("Reward", _window, {320, 130}, {0, -118});
    _rays = Kit::Icon(_rewardGroup, "Rays", {210, 210}, {-50, 0}, Kit::RaysSprite());
    GameObject* rays = _rays->GetGameObject();
    auto* turn = rays->AddComponent<Tweening::TransformRotationZTweenerTrack>();
    // A full turn at constant speed ends at the angle it began with, so the loop shows no seam.
    turn->Setup(rays, 0.0f, -360.0f, 0, 8.0f);
    turn->SetCurve(AnimationCurve::Linear(0, 0, 1, 1));
    _raysTweener = rays->AddComponent<Tweening::Tweener>();
    _raysTweener->SetTracks({turn});
    _raysTweener->SetLoop(true);
    _rewardIcon = Kit::Icon(_rewardGroup, "RewardIcon", {116, 116}, {-50, 0});
    _rewardAmount = Kit::Text(_rewardGroup, "RewardAmount", {150, 56}, {80, 0}, TextStyleType::BlueShSt, 44,
                              UI::TextAnchor::MiddleLeft);
    // It pops in, a little past its size and back.
    auto* pop = _rewardGroup->AddComponent<Tweening::TransformScaleTweenerTrack>();
    pop->Setup(_rewardGroup, Vector3{0.4f, 0.4f, 1}, Vector3::One(), 0, 0.35f);
    // The curve peaks at 1.15, which takes the scale to 0.4 + 0.6 * 1.15 = 1.09 before it settles
    // at 1.
    pop->SetCurve(AnimationCurve({{0, 0}, {0.7f, 1.15f}, {1, 1}}));
    _rewardTweener = _rewardGroup->AddComponent<Tweening::Tweener>();
    _rewardTweener->SetTracks({pop});

    // This button and the last-chance one occupy the same spot. SetRewardPreview activates exactly
    // one of them for the milestone it shows.
    _collectButton = Kit::Button(_window, "CollectButton", {250, 64}, {0, -200}, ButtonStyleType::RoundedGreen,
                                 Localization::Key("collect"), 30);
    _collectButton->OnClick.Add([this] { OnCollectClicked(); }, this);
    _lastChanceButton =
        Kit::Button(_window, "LastChanceButton", {250, 64}, {0, -200}, ButtonStyleType::RoundedGold, Localization::Literal(""), 30);
    _lastChancePrice = Kit::ButtonLabel(_lastChanceButton);
    _lastChanceButton->OnClick.Add([this] { OnLastChanceClicked(); }, this);
    // One line each: a long translation shrinks to its line.
    _explanation = Kit::Node("Explanation", _window, {800, 56}, {0, -264});
    _collectText = Kit::Text(_explanation, "CollectText", {800, 28}, {0, 14}, TextStyleType::GrayDarkDefault, 22);
    _convertText = Kit::Text(_explanation, "ConvertText", {800, 28}, {0, -14}, TextStyleType::GrayDarkDefault, 22);
}

// Without a view model there is no game state, and Open then leaves the two balance views
// uninitialised.
void PresentsEventPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
}

// False when no event is bound, so callers that see true may use _event without a check of their
// own.
bool PresentsEventPopup::Expired() const { return _event && _event->CurrentState() == PresentsEvent::State::Expired; }

// Binds the popup to the request's event. Old balloons are cleared before the check for an event,
// so a request of another type leaves an empty window and not the previous event's rewards. The
// content is filled only after the balloons exist, since UpdateContent goes through them.
void PresentsEventPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = std::dynamic_pointer_cast<PresentsEventPopupRequest>(request);
    _event = typed ? typed->Event() : nullptr;
    ClearBalloons();
    if (!_event) return;
    UpdateAssets(_event->Assets());
    const auto& milestones = _event->Milestones();
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const auto& m = milestones[i];
        _collected.push_back(m->CollectedEvent.Subscribe([this] { OnMilestoneCollected(); }));
        // Balloon, notch and count stand where the bar's fill for this
        // milestone stops.
        const float x = SegmentEnd(i, milestones.size());
        GameObject* marker = Kit::Node("Marker", _markerParent, {90, 48}, {x, 0});
        // The last milestone gets no notch, as its segment stops at the end of the track.
        if (i + 1 < milestones.size()) Kit::Icon(marker, "Notch", {10, 40}, {0, 0}, Picture("Presents/Notch"));
        Kit::Text(marker, "Count", {90, 30}, {0, -42}, TextStyleType::BlueDefault, 24, UI::TextAnchor::MiddleCenter,
                  Localization::Integer(m->Milestone()));
        _markers.push_back(marker);
        auto* balloon = PresentsEventMilestoneBalloonView::Create(_balloonParent, {x, 0});
        balloon->Initialize(m, marker, [this](const PresentsEventMilestonePtr& clicked) { OnMilestoneBalloonClicked(clicked); });
        _balloons.push_back(balloon);
    }
    if (_gameState) {
        _presentsView->Initialize(CurrencyType::Present, _gameState->Balance()->GetValue(PresentsEvent::PresentCurrency));
        _ticketsView->Initialize(CurrencyType::Ticket, _gameState->Balance()->GetValue(PresentsEvent::TicketCurrency));
    }
    // An ended event closes the popup unless last-chance rewards are still pending, in which case
    // the content stays as it is. Other states redraw it, and on expiry the bar then runs to the
    // current milestone to show what was missed.
    _stateChanged = _event->StateChangedEvent.Subscribe([this](PresentsEvent::State, PresentsEvent::State next) {
        if (next == PresentsEvent::State::Ended) {
            if (_event && !_event->HasPendingLastChanceRewards()) Close(false);
        } else {
            UpdateContent();
            if (next == PresentsEvent::State::Expired) AnimateSelectMilestone(_event->CurrentMilestone(), 0, 0);
        }
    });
    // Shown before: the first milestone to collect or beyond what was shown.
    _selected = nullptr;
    // If no progress was ever shown, nothing is selected and Opened starts the animation instead.
    // Otherwise, with 0.3 shown and milestones at 0.25, 0.5 and 0.75, the one at 0.5 is chosen,
    // unless the one at 0.25 can still be collected, which comes first.
    if (const auto shown = _event->LastShownProgress())
        for (const auto& m : milestones)
            if (m->CanCollect() || _event->GetProgressPercent(*m) > *shown) {
                _selected = m;
                break;
            }
    // Selecting comes before the redraw because UpdateContent refreshes the preview of whatever is
    // selected. With nothing selected this call hides the reward.
    SelectMilestone(_selected, false);
    UpdateContent();
}

// Animates on the first showing, after expiry, or when there is new progress towards a milestone
// not yet shown. With 0.3 shown and the current milestone at 0.5, a progress of 0.4 starts the
// bar, while a progress still at 0.3 leaves the selection made in Open.
void PresentsEventPopup::Opened() {
    Popup::Opened();
    if (!_event) return;
    const auto current = _event->CurrentMilestone();
    const auto shown = _event->LastShownProgress();
    if (!shown || Expired() ||
        (current && _event->GetProgressPercent(*current) > *shown && _event->Progress() > *shown))
        AnimateSelectMilestone(current, 0, 0);
}

// Redraws first, so the collected milestone's preview is already up to date when the reward pops
// again. If the current milestone is another one, the selection moves on after 1.5 seconds, which
// leaves the pop time to be seen.
void PresentsEventPopup::OnMilestoneCollected() {
    if (!_event) return;
    UpdateContent();
    const auto current = _event->CurrentMilestone();
    if (_rewardTweener->IsPlaying()) _rewardTweener->Stop();
    _rewardTweener->PlayFromStart();
    if (current == _selected)
        SelectMilestone(current, false);
    else
        AnimateSelectMilestone(current, 1.5f, 0.05f);
}

// Replaces a running animation, so two routines never move the bar at the same time.
void PresentsEventPopup::AnimateSelectMilestone(const PresentsEventMilestonePtr& milestone, float startDelay,
                                                float endDelay) {
    StopAnimationRoutine();
    _routine = StartRoutine(SelectionRoutine(milestone, startDelay, endDelay));
    if (!_routine) SelectMilestone(milestone, false);  // an inactive popup shows the end at once
}

void PresentsEventPopup::StopAnimationRoutine() {
    if (_routine) StopRoutine(_routine);
    _routine = RoutineHandle();
}

// The milestone is taken by value because the coroutine goes on after its caller has returned; a
// reference to the caller's pointer could dangle after the first wait. The steps are: deselect the
// old balloon, fill the bar, show what is missing if expired, flash, then select.
Routine PresentsEventPopup::SelectionRoutine(PresentsEventMilestonePtr milestone, float startDelay, float endDelay) {
    if (_selectedBalloon) _selectedBalloon->SetSelected(false, true);
    if (startDelay > 0) co_yield WaitForSeconds{startDelay};
    if (!_event) co_return;
    const float target = milestone ? _event->GetProgressPercent(*milestone) : _event->Progress();
    // The bar stops at the milestone even when the progress goes beyond it: with the milestone at
    // 0.5, a progress of 0.6 fills to 0.5 and a progress of 0.4 fills to 0.4. Without a milestone
    // it fills to the whole progress.
    float toFill = std::min(_event->Progress(), target);
    co_yield FillBar(_animatedFill, _animatedFill->FillAmount(), toFill, 5);
    // Tells the event how far the player has seen the bar go. UpdateContent reads this back as
    // LastShownProgress, so the next redraw keeps the fill here.
    _event->OnProgressShown(toFill);
    bool missing = false;
    // After expiry the red fill covers the gap to a milestone that was not reached, or was
    // collected. With the white fill at 0.4 and the milestone at 0.5, red grows over that last 0.1
    // in 0.1 * 8 = 0.8 seconds. The white fill lies on top, so only the gap looks red.
    if (milestone && Expired() && (!milestone->IsReached() || milestone->IsCollected())) {
        toFill = target;
        co_yield FillBar(_missingFill, _animatedFill->FillAmount(), toFill, 8);
        missing = true;
    }
    if (milestone && (milestone->IsReached() || missing)) {
        // The flash covers the bar from its start to the point just reached, the red part
        // included.
        _flashFill->SetFillAmount(toFill);
        if (_flashTweener->IsPlaying()) _flashTweener->Stop();
        _flashTweener->PlayFromStart();
    }
    if (endDelay > 0) co_yield WaitForSeconds{endDelay};
    // The handle is cleared before the selection so that _routine no longer refers to this
    // routine, which is about to end.
    _routine = RoutineHandle();
    // Selected with its animation, as a tap on its balloon would.
    SelectMilestone(milestone, true);
}

// Moves the bar at constant speed, one step per frame: from 0.3 to 0.5 with a factor of 5 takes
// one second. If the target is not above the start, the loop is skipped, which also avoids
// dividing by a zero duration, and the bar jumps to the target.
Routine PresentsEventPopup::FillBar(UI::Image* bar, float from, float to, float durationFactor) {
    const float duration = (to - from) * durationFactor;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        bar->SetFillAmount(from + (to - from) * elapsed / duration);
        // One at a time: the clip runs on while the bar moves.
        if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(Clip::MoveBuilding, true, 1.0f, 0.0f);
        co_yield nullptr;
    }
    // The last step in the loop falls short of the target, so the exact end is set here.
    bar->SetFillAmount(to);
}

// With no assets the pictures and the event's own texts stay as they were.
void PresentsEventPopup::UpdateAssets(const PresentsEventAssetsPtr& assets) {
    if (!assets) return;
    // On the kit's banner the title keeps the banner's white header style.
    _title->SetLocalizedString(assets->TitleText());
    _titleImage->SetSprite(assets->HeaderImage());
    for (UI::Image* bar : {_barFill, _animatedFill}) bar->SetSprite(assets->ProgressBarImage());
    _buildingImage->SetSprite(assets->BuildingIconImage());
    // From the game's currency pictures, which the scene view has dressed
    // with the event's own.
    _topPresentImage->SetSprite(CurrencySprite(CurrencyType::Present, CurrencySpriteSize::Large));
    for (UI::Image* ticket : {_topTicketImage, _barTicketImage})
        ticket->SetSprite(CurrencySprite(CurrencyType::Ticket, CurrencySpriteSize::Large));
    _convertText->SetLocalizedString(assets->ConvertText());
}

// Redraws the window from the event's present state and can be called repeatedly. It sets the
// fills outright, so the white one goes back to the last shown progress and the red one to empty.
void PresentsEventPopup::UpdateContent() {
    if (!_event) return;
    const bool expired = Expired();
    _barFill->SetFillAmount(_event->Progress());
    _animatedFill->SetFillAmount(_event->LastShownProgress().value_or(0.0f));
    _missingFill->SetFillAmount(0);
    _explanation->SetActive(!expired);
    _presentsBar->SetActive(!expired);
    if (!expired) {
        _timerText->ApplyStyle(TextStyleType::BlackDefault);
        _timer->StartTimer(_event->EndTime(), true);
        _rewardsTitle->SetLocalizedString(Localization::Key("your_progress"));
        _collectText->SetLocalizedString(Localization::Format(
            Localization::Key("presents_event_collect_presents"),
            {_event->GetPresentLocalization(true), Localization::Key("presents_event_balloon_owner")}));
    } else {
        // The timer writes to the same label, so it is stopped before the last-chance text is put
        // there.
        _timer->StopTimer();
        _timerText->ApplyStyle(TextStyleType::RedDefault);
        _timerText->SetLocalizedString(Localization::Key("last_chance_reward"));
        _rewardsTitle->SetLocalizedString(Localization::Key("special_event_ended"));
    }
    // The grand prize at the bar's end (a chest while there are no
    // milestones); set while expired too, as a popup first opened then
    // would otherwise show an empty picture there.
    const auto& milestones = _event->Milestones();
    _lastRewardImage->SetSprite(CurrencySprite(
        milestones.empty() ? CurrencyType::GoldTreasureChest : milestones.back()->Reward().ToCurrencyType(),
        CurrencySpriteSize::Medium));
    // While expired only the milestones up to the first unreached one stay.
    bool pastUnreached = false;
    // The flag is set after the balloon's own visibility, so the first unreached one stays too.
    // With two reached and two unreached, the first three are shown and the fourth is hidden.
    for (PresentsEventMilestoneBalloonView* b : _balloons) {
        b->GetGameObject()->SetActive(!expired || !pastUnreached);
        if (!b->Milestone()->IsReached()) pastUnreached = true;
    }
    if (_selected) SetRewardPreview(_selected, false);
}

// Makes the milestone the selected one and brings balloons, preview and buttons in line with it.
// Null clears the selection: the reward is hidden, collecting is disabled and every balloon is
// deselected.
void PresentsEventPopup::SelectMilestone(const PresentsEventMilestonePtr& milestone, bool playTweener) {
    _selected = milestone;
    _selectedBalloon = nullptr;
    if (!milestone) {
        _rewardGroup->SetActive(false);
        _collectButton->SetInteractable(false);
        _lastChanceButton->GetGameObject()->SetActive(false);
    }
    // The chosen balloon draws over its neighbours, the others under.
    for (auto it = _balloons.rbegin(); it != _balloons.rend(); ++it) {
        // Going backwards while moving each unchosen balloon to the front of the child list keeps
        // their order: with A, B, C and B chosen, the result is A, C, B. This is why the loop does
        // not stop at the match.
        PresentsEventMilestoneBalloonView* b = *it;
        if (milestone && b->Milestone() == milestone) {
            _selectedBalloon = b;
            b->SetSelected(true, playTweener);
            b->GetGameObject()->SetAsLastSibling();
            SetRewardPreview(milestone, playTweener);
        } else {
            b->GetGameObject()->SetAsFirstSibling();
            // Only a balloon that was selected until now shrinks visibly; the rest are set to
            // normal size at once.
            b->SetSelected(false, playTweener && b->Selected());
        }
    }
}

// Needs an event and a non-null milestone, as it reads both without checking. It decides which
// button is shown and whether it can be pressed.
void PresentsEventPopup::SetRewardPreview(const PresentsEventMilestonePtr& milestone, bool playTweener) {
    _rewardGroup->SetActive(true);
    // While an expired event still has this reward to collect, the close button is hidden, so the
    // player collects before leaving.
    _closeButton->SetActive(!(Expired() && milestone->CanCollect()));
    const bool lastChance = milestone == _event->LastChanceMilestone();
    _collectButton->GetGameObject()->SetActive(!lastChance);
    _collectButton->SetInteractable(milestone->CanCollect());
    _lastChanceButton->GetGameObject()->SetActive(lastChance);
    if (lastChance) {
        _lastChancePrice->SetLocalizedString(Localization::Format(
            "{0} {1}", {Localization::Integer(static_cast<std::int32_t>(_event->LastChanceRewardPrice().Value)),
                        Localization::Key("gold")}));
        // Once the last-chance reward is collected the button stays in view but can't be pressed
        // again.
        _lastChanceButton->SetInteractable(!milestone->IsCollected());
    }
    _rewardIcon->SetSprite(CurrencySprite(milestone->Reward(), CurrencySpriteSize::Special));
    _rewardAmount->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(milestone->Reward().Value)));
    const bool rays = milestone->CanCollect();
    _rays->GetGameObject()->SetActive(rays);
    // The turning starts only after the rays have been activated, and a repeated refresh does not
    // restart it.
    if (rays)
        _raysTweener->PlayIfStopped();
    else
        _raysTweener->StopAndReset(false);
    // A plain refresh passes false and leaves the icon still; only a new selection makes it pop
    // in.
    if (playTweener) {
        if (_rewardTweener->IsPlaying()) _rewardTweener->Stop();
        _rewardTweener->PlayFromStart();
    }
}

// Taps are ignored while the bar animates, since the routine selects a milestone itself at its
// end, and after expiry, when the popup makes the choice.
void PresentsEventPopup::OnMilestoneBalloonClicked(const PresentsEventMilestonePtr& milestone) {
    if (Expired() || AnimationRunning() || milestone == _selected) return;
    SelectMilestone(milestone, true);
}

void PresentsEventPopup::OnCollectClicked() {
    if (!_event || !_selected || !_selected->CanCollect()) return;
    Play(Clip::QuestComplete);
    // Disabled before collecting, so a second tap finds the button off until a preview enables it
    // again.
    _collectButton->SetInteractable(false);
    // The local copy keeps the milestone alive during Collect, whose collected event can change
    // _selected or close the popup, which clears it.
    auto collected = _selected;
    // Its collected event moves the selection on (or the last one ends the
    // event and closes the popup).
    collected->Collect(GetGameObject());
}

void PresentsEventPopup::OnLastChanceClicked() {
    if (!_event) return;
    Play(Clip::QuestComplete);
    _event->CollectLastChanceReward(GetGameObject());
}

void PresentsEventPopup::OnCloseClicked() {
    // Closing an expired event's popup gives up the last chance. This comes before the base call,
    // because Closed resets _event.
    if (Expired()) _event->IgnoreLastChanceReward();
    Popup::OnCloseClicked();
}

// After expiry a tap beside the window does nothing, nor does the back button below, so the last
// chance can't be lost by accident; the close button is what gives it up.
void PresentsEventPopup::OnModalBackgroundClicked() {
    if (!Expired()) Popup::OnModalBackgroundClicked();
}

void PresentsEventPopup::OnBackButtonPressed() {
    if (!Expired()) Popup::OnBackButtonPressed();
}

// Takes away what Open created per milestone, including the collected subscriptions, so opening
// again does not add a second set of handlers. It works on empty lists too.
void PresentsEventPopup::ClearBalloons() {
    for (PresentsEventMilestoneBalloonView* b : _balloons) GameObject::Destroy(b->GetGameObject());
    _selectedBalloon = nullptr;
    for (GameObject* m : _markers) GameObject::Destroy(m);
    _balloons.clear();
    _markers.clear();
    _collected.clear();
}

// Releases the event with its subscriptions, routine and timer before the base class finishes
// closing, so nothing started by this opening goes on into the next.
void PresentsEventPopup::Closed() {
    ClearBalloons();
    StopAnimationRoutine();
    _stateChanged.Reset();
    if (_timer) _timer->StopTimer();
    _selected = nullptr;
    _selectedBalloon = nullptr;
    _event = nullptr;
    Popup::Closed();
}

// This and the two fills below read 0 until Build has made their images.
float PresentsEventPopup::BarFill() const { return _barFill ? _barFill->FillAmount() : 0.0f; }
float PresentsEventPopup::AnimatedBarFill() const { return _animatedFill ? _animatedFill->FillAmount() : 0.0f; }
float PresentsEventPopup::MissingBarFill() const { return _missingFill ? _missingFill->FillAmount() : 0.0f; }
// Looks at the button's own active flag, so it can be true while a parent is inactive.
bool PresentsEventPopup::CollectShown() const { return _collectButton && _collectButton->GetGameObject()->ActiveSelf(); }
// Compares by pointer, so another milestone object with equal values finds nothing and gives null.
PresentsEventMilestoneBalloonView* PresentsEventPopup::BalloonOf(const PresentsEventMilestonePtr& milestone) const {
    for (PresentsEventMilestoneBalloonView* b : _balloons)
        if (b->Milestone() == milestone) return b;
    return nullptr;
}

UI::RectTransform* PresentsEventPopup::TimerTutorialMaskArea() const {
    return _timerText ? UI::RectTransform::Of(_timerText->GetGameObject()) : nullptr;
}

// The area reaches from y = 45 - 115 = -70 to 160, enough for the counts under the bar, down to
// -57, and the balloons, up to 144.
UI::RectTransform* PresentsEventPopup::RewardsTutorialMaskArea() const {
    return _rewardsArea ? UI::RectTransform::Of(_rewardsArea) : nullptr;
}

bool PresentsEventPopup::LastChanceShown() const {
    return _lastChanceButton && _lastChanceButton->GetGameObject()->ActiveSelf();
}

}  // namespace Korv
