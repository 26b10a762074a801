/*
 * Shows the fishing, presents and weekly challenges tutorials on screen: the advisor's texts, the
 * pointing hand and, for fishing, the held camera. The step lives in the tutorial, not here:
 * CanShow checks that the screen suits the current step, and Show switches on the same state to
 * pick text and target. Continue buttons report back through TextDismissed, and the fishing search
 * through EndFocusOnLocationAnimation, so the tutorial itself decides what comes next. SetScene
 * hands the presents and weekly views the managers, buttons and popups they point at. Most targets
 * may be gone by the time a step shows, in which case the text usually stands without a hand.
 */
#include "quests/tutorials/EventTutorialViews.h"

#include <string>

#include "buildings/BuildingPopup.h"
#include "buildings/BuildingImage.h"
#include "buildings/BuildingPopupContainers.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CurrencyConversionButton.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "economy/CurrencyConversionLine.h"
#include "economy/CurrencyConversionManager.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/HUDPresentsEventButton.h"
#include "island/BaseIslandView.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandView.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventButton.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "minigames/FishingLocationManagerView.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsEventPopup.h"
#include "quests/QuestEnumExtensions.h"
#include "quests/tutorials/EventTutorials.h"
#include "ui/KorvButton.h"
#include "ui/popups/Popup.h"
#include "ui/widgets/DateTimeTimerView.h"

namespace Korv {

using Translation::Localization;

namespace {
// Sets just these three fields; the clickable mask keeps the default of the settings until
// BesideContinue or the fishing step turns it off. PointerSettings(60, false, false), for
// instance, gives an offset of 60 with the image switched off.
TutorialPointer::Settings PointerSettings(float offset, bool imageClickable = false, bool imageActive = true) {
    TutorialPointer::Settings s;
    s.pointerOffset = offset;
    s.isImageClickable = imageClickable;
    s.isImageActive = imageActive;
    return s;
}

// Takes null so that the result of a reference's Get() can be passed straight in; the null then
// travels on to whoever receives the object.
GameObject* ObjectOf(Component* component) { return component ? component->GetGameObject() : nullptr; }

// A hand that shows a part of a popup while the dialog's continue moves on:
// a shade that caught taps would cover the continue button.
TutorialPointer::Settings BesideContinue(TutorialPointer::Settings s) {
    s.clickableMask = false;
    return s;
}
}  // namespace

// ---- fishing ----

void FishingEventTutorialView::HoldCamera(BaseIslandView* islandView) {
    // Any earlier hold goes first, so its request is popped from the camera it was pushed on.
    // Otherwise moving from one island to another would leave the first camera's input disabled.
    ReleaseCamera();
    // An island without a camera operator leaves nothing held, and the next release then does
    // nothing.
    if (!islandView || !islandView->CameraOperatorView()) return;
    // Owned by the hold itself, apart from the focus the base view takes.
    islandView->CameraOperatorView()->PushDisableInputRequest(&_heldIsland);
    // Remembered only after the push, so a release never pops a request that was not made. The
    // address of this member is the request's key: it stays the same whichever island is held, so
    // push and pop match.
    _heldIsland = islandView;
}

// May be called at any time: with nothing held, or with the held island gone, no request is
// popped. Clearing the reference makes a second call do nothing.
void FishingEventTutorialView::ReleaseCamera() {
    if (BaseIslandView* island = _heldIsland.Get())
        if (IslandCameraOperatorView* camera = island->CameraOperatorView()) camera->PopDisableInputRequest(&_heldIsland);
    _heldIsland = nullptr;
}

// The old spot and any search under way belong to the island being left. Both are dropped, and the
// new camera is held, before the base view handles the change, so whatever it does there no longer
// meets the old spot.
void FishingEventTutorialView::OnIslandChanged(BaseIslandView* islandView) {
    _fishingLocation = nullptr;
    ++_search;
    HoldCamera(islandView);
    TutorialViewBase::OnIslandChanged(islandView);
}

void FishingEventTutorialView::Deinitialize() {
    ReleaseCamera();
    _fishingLocation = nullptr;
    // A focus callback may still be pending; the new number makes it stale, even if the view is
    // initialized again before it arrives.
    ++_search;
    TutorialView::Deinitialize();
}

// The dialog step needs a spot for the hand to point at, so it waits while none is remembered or
// the remembered one is gone. The other steps need no spot, since finding one is what they are
// for.
bool FishingEventTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland() || !NoPopupShowing()) return false;
    if (TypedTutorial()->State() == FishingEventTutorial::TutorialState::Dialog) return _fishingLocation.Get() != nullptr;
    return true;
}

void FishingEventTutorialView::OnFocussedOnLocation(FishingLocation* location) {
    // Stored before the tutorial is told: should that call move it to the dialog step, CanShow
    // already finds the spot. A null location is reported as false, meaning that the search found
    // nothing.
    _fishingLocation = location;
    if (FishingEventTutorial* tutorial = TypedTutorial()) tutorial->EndFocusOnLocationAnimation(location != nullptr);
}

void FishingEventTutorialView::Show() {
    FishingEventTutorial* tutorial = TypedTutorial();
    using S = FishingEventTutorial::TutorialState;
    switch (tutorial->State()) {
        case S::FocusOnLocation: {
            // Must precede the search, because each outcome below answers with
            // EndFocusOnLocationAnimation, and with no spot showing that happens within this very
            // call.
            tutorial->StartFocusOnLocationAnimation();
            // A view that is not an IslandView has no fishing spots here; it takes the same way
            // out as an island where none is shown.
            auto* island = dynamic_cast<IslandView*>(_subscribedIsland);
            FishingLocationManagerView* spots = island ? island->FishingLocationManager() : nullptr;
            bool anyShown = false;
            if (spots)
                for (FishingLocation* spot : spots->ActiveLocations()) anyShown = anyShown || (spot && spot->IsShown());
            // The spots call back only when one shows: without, the run
            // ends here instead of holding the camera until the island
            // changes.
            if (!anyShown) {
                OnFocussedOnLocation(nullptr);
                // Past this point spots cannot be null, since anyShown turns true only by walking
                // its locations.
                return;
            }
            // Numbers this search so that a late answer can be told from a current one. If it is
            // number 4 and the island changes, _search becomes 5 and the callback for 4 is
            // ignored. The weak reference covers a view that is gone by then, and IsInitialized
            // one that has been shut down.
            const std::uint32_t search = ++_search;
            WeakRef<FishingEventTutorialView> self(this);
            spots->FocusOnRandomLocation([self, search](FishingLocation* location) {
                FishingEventTutorialView* view = self.Get();
                if (view && view->_search == search && view->IsInitialized()) view->OnFocussedOnLocation(location);
            });
            break;
        }
        case S::Dialog:
            if (_pointer) {
                // The hand stands above the spot's icon, which is what is
                // tapped: at the usual offset it covered the icon whole.
                TutorialPointer::Settings s = PointerSettings(130);
                // The spot is tapped through the shade, as the island reads
                // its taps beneath the interface.
                s.clickableMask = false;
                _pointer->ShowOnIsland(this, _subscribedIsland, ObjectOf(_fishingLocation.Get()), s);
            }
            Say(Localization::Key("fishing_tutorial_text"), AdvisorPositionType::Right, false, false);
            break;
        case S::FocusOnLocationAnimation:
        case S::None: break;
    }
}

// ---- the presents event's popup ----

namespace {
// With no event running the name is an empty literal, so the text can still be formatted with its
// argument in place.
TutorialText TicketName(PresentsEventManager* presents) {
    const auto event = presents ? presents->CurrentPresentsEvent() : nullptr;
    return event ? event->GetTicketLocalization(true) : Localization::Literal("");
}

TutorialText PresentName(PresentsEventManager* presents) {
    const auto event = presents ? presents->CurrentPresentsEvent() : nullptr;
    return event ? event->GetPresentLocalization(true) : Localization::Literal("");
}
// The popup's countdown: a part named "Timer", else the line its timer
// writes (the window's subtitle, under the banner).
GameObject* PresentsCountdown(GameObject* window) {
    // The window must not be null; Show tests it before asking for the countdown. The result can
    // be null when the popup has neither part.
    if (GameObject* timer = window->FindChild("Timer")) return timer;
    auto* countdown = window->GetComponentInChildren<DateTimeTimerView>(true);
    return countdown ? countdown->GetGameObject() : nullptr;
}
}  // namespace

// Only remembers the scene's objects. Button and popup are tested again at each use, as either may
// be missing when a step is shown.
void PresentsEventPopupTutorialView::SetScene(PresentsEventManager* presentsEventManager,
                                              HUDPresentsEventButton* button, PresentsEventPopup* popup) {
    _presentsEventManager = presentsEventManager;
    _presentsEventButton = button;
    _presentsEventPopup = popup;
}

// The opening step needs a screen free of popups, since its hand points at the event's button on
// the HUD. The later steps explain the popup itself and need exactly that one on top. Without a
// current event no step shows, as the texts name its tickets.
bool PresentsEventPopupTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    if (!_presentsEventManager || !_presentsEventManager->CurrentPresentsEvent()) return false;
    using S = PresentsEventPopupTutorial::TutorialState;
    const S state = TypedTutorial()->State();
    if (state == S::None || state == S::OpenPopup) return NoPopupShowing();
    // The null test matters: with no popup on top and the event popup gone, both sides would be
    // null and compare equal.
    return TopPopup() != nullptr && TopPopup() == _presentsEventPopup.Get();
}

void PresentsEventPopupTutorialView::Show() {
    PresentsEventPopupTutorial* tutorial = TypedTutorial();
    using S = PresentsEventPopupTutorial::TutorialState;
    // Goes to the dialog directly to speak as the presents event's own character. Where there is
    // no continue button, the callers pass a null callback.
    const auto say = [this](TutorialText text, bool continueButton, std::function<void()> next) {
        if (_dialog)
            _dialog->Show(std::move(text), AdvisorPositionType::Right, false, continueButton, false, std::move(next),
                          TutorialCharacterType::PresentsEvent);
    };
    // Holds the tutorial and not the view, so the tutorial has to outlive the dialog's use of this
    // callback.
    const auto next = [tutorial] { tutorial->TextDismissed(); };
    // The popup has no mask areas of its own: its bar and its countdown.
    GameObject* window = _presentsEventPopup.Get() ? _presentsEventPopup.Get()->GetGameObject()->FindChild("Window")
                                                   : nullptr;
    switch (tutorial->State()) {
        // No continue button is offered here: the player gets on by opening the popup the hand
        // points to, not by dismissing the text.
        case S::OpenPopup: {
            say(Localization::Format(Localization::Key("tutorial_presents_event_popup_intro"),
                                     {TicketName(_presentsEventManager)}),
                false, nullptr);
            HUDPresentsEventButton* button = _presentsEventButton.Get();
            UI::RectTransform* area = button ? button->TutorialMaskArea() : nullptr;
            Point(area ? area->GetGameObject() : nullptr);
            break;
        }
        case S::CollectText:
            say(Localization::Format(Localization::Key("tutorial_presents_event_popup_collect"),
                                     {TicketName(_presentsEventManager)}),
                true, next);
            if (_pointer && window) _pointer->Show(this, window->FindChild("Bar"), BesideContinue(PointerSettings(60)));
            break;
        case S::TimerText:
            say(Localization::Key("tutorial_presents_event_popup_timer"), true, next);
            // The same offset as for the bar, but with the pointer's image off, so no hand picture
            // lies over the countdown.
            if (_pointer && window)
                _pointer->Show(this, PresentsCountdown(window), BesideContinue(PointerSettings(60, false, false)));
            break;
        case S::None: break;
    }
}

// ---- the present conversion ----

void PresentsEventConversionTutorialView::SetScene(PresentsEventManager* presentsEventManager,
                                                   CurrencyConversionManager* currencyConversionManager,
                                                   BuildingPopup* buildingPopup) {
    _presentsEventManager = presentsEventManager;
    _currencyConversionManager = currencyConversionManager;
    _buildingPopup = buildingPopup;
}

// A first guess at the advisor's side, which stands only when Show has no button to measure. Left
// needs the regular conversion both enabled and unlocked; enabled but still locked gives Right.
AdvisorPositionType PresentsEventConversionTutorialView::ConversionButtonAdvisorPosition() const {
    const bool regular = _currencyConversionManager && _currencyConversionManager->FeatureEnabled() &&
                         _currencyConversionManager->Unlocked();
    return regular ? AdvisorPositionType::Left : AdvisorPositionType::Right;
}

// Highlighting the button needs the building popup on top with a commercial building in it; a
// popup without a building fails the cast and so the test. The other steps talk about the island
// and wait until no popup shows.
bool PresentsEventConversionTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow() || !CanShowOnIsland()) return false;
    if (!_presentsEventManager || !_presentsEventManager->CurrentPresentsEvent()) return false;
    if (TypedTutorial()->State() != PresentsEventConversionTutorial::TutorialState::HighlightButton)
        return NoPopupShowing();
    BuildingPopup* popup = _buildingPopup.Get();
    return popup && TopPopup() == popup && dynamic_cast<const CommercialBuilding*>(popup->Building().get()) != nullptr;
}

// The callback comes only with a continue button; without one the dialog gets null and the step
// must be left by what the player does. The explicit std::function is needed because a bare lambda
// and nullptr have no common type.
void PresentsEventConversionTutorialView::SayAsPresents(TutorialText text, AdvisorPositionType position, bool overlay,
                                                        bool continueButton) {
    PresentsEventConversionTutorial* tutorial = TypedTutorial();
    if (_dialog)
        _dialog->Show(std::move(text), position, overlay, continueButton, false,
                      continueButton ? std::function<void()>([tutorial] { tutorial->TextDismissed(); }) : nullptr,
                      TutorialCharacterType::PresentsEvent);
}

void PresentsEventConversionTutorialView::Show() {
    PresentsEventConversionTutorial* tutorial = TypedTutorial();
    using S = PresentsEventConversionTutorial::TutorialState;
    // Fills in the ticket name first and the present name second. The outro differs, with the
    // spinner's name first, and so formats its own text.
    const auto text = [this](const char* key) {
        return Localization::Format(Localization::Key(key),
                                    {TicketName(_presentsEventManager), PresentName(_presentsEventManager)});
    };
    switch (tutorial->State()) {
        case S::IntroText:
            SayAsPresents(text("tutorial_presents_event_conversion_intro"), AdvisorPositionType::Right, true, true);
            break;
        // No continue button: the camera goes to the building the tutorial holds, and the text
        // stays until the player acts on it.
        case S::OpenBuilding:
            FocusOnIsland(tutorial->HeldBuilding());
            SayAsPresents(text("tutorial_presents_event_conversion_exchange"), AdvisorPositionType::Right, false, false);
            break;
        case S::HighlightButton: {
            BuildingPopup* popup = _buildingPopup.Get();
            BuildingPopupExchangeContainer* exchange = popup ? popup->GetParts().exchange : nullptr;
            // The conditional yields a temporary; binding it to a const reference keeps it alive
            // to the end of this case, where it is dereferenced to look up the button.
            const auto& properties =
                _currencyConversionManager ? _currencyConversionManager->PresentConversionProperties() : nullptr;
            CurrencyConversionButton* button =
                exchange && properties ? exchange->GetConversionButton(*properties) : nullptr;
            // The advisor's bubble stands at the bottom of its side; this
            // popup's conversions sit under its picture, on the left, where
            // a left advisor's bubble would hide the button the hand shows.
            AdvisorPositionType side = ConversionButtonAdvisorPosition();
            if (button && button->TutorialMaskArea()) {
                const RectF at = UI::RectTransform::Of(button->TutorialMaskArea())->WorldRect();
                // The advisor takes the side away from the button's centre. On a screen 1000 wide,
                // a button at x 200 with width 100 has its centre at 250, below 500, so the
                // advisor stands right; a centre at exactly 500 puts it left. The comparison
                // relies on WorldRect and the screen width sharing one unit.
                side = at.x + at.width / 2 < Screen::Width() / 2.0f ? AdvisorPositionType::Right : AdvisorPositionType::Left;
            }
            // The continue button lets the player move on without converting anything, which also
            // keeps the step passable when the popup has no such button.
            SayAsPresents(text("tutorial_presents_event_conversion_convert_presents"), side, false, true);
            // A popup without the present's button shows the text alone.
            if (_pointer && button && button->TutorialMaskArea())
                _pointer->Show(this, button->TutorialMaskArea(), BesideContinue(PointerSettings(60)));
            break;
        }
        case S::OutroText:
            SayAsPresents(Localization::Format(Localization::Key("tutorial_presents_event_conversion_outro"),
                                               {Localization::Key("tutorial.fortune_spinner.name"),
                                                PresentName(_presentsEventManager)}),
                          AdvisorPositionType::Right, true, true);
            break;
        case S::None: break;
    }
}

// ---- the weekly challenges ----

void WeeklyChallengesPopupTutorialView::SetScene(TutorialCharacterType character, WeeklyChallengesEventButton* button,
                                                 WeeklyChallengesEventPopup* popup) {
    // The greeting and the thanks are formatted here, once, with the character's name. A character
    // chosen later changes neither these texts nor the portrait until SetScene is called again.
    _selectedTutorialCharacter = character;
    _eventButton = button;
    _eventPopup = popup;
    const TutorialText name = EnumExtensions::ToCharacterName(character);
    _greetingsBodyText = Localization::Format(Localization::Key("tutorial.challenges_event.greeting_body"),
                                              {name, Localization::Key(WeeklyChallengesEvent::TitleLocalizationKey)});
    _thanksCharacterText = Localization::Format(Localization::Key("thanks_character"), {name});
}

// The opening step points at the event's button, so it needs the island and no popup. The later
// steps ask only for a weekly challenges popup on top, matched by type and not by the remembered
// instance; with no popup at all the cast gives null and nothing shows.
bool WeeklyChallengesPopupTutorialView::CanShow() const {
    if (!TutorialViewBase::CanShow()) return false;
    using S = WeeklyChallengesPopupTutorial::TutorialState;
    const S state = TypedTutorial()->State();
    if (state == S::None) return false;
    if (state == S::OpenPopup) return NoPopupShowing() && CanShowOnIsland();
    return dynamic_cast<WeeklyChallengesEventPopup*>(TopPopup()) != nullptr;
}

void WeeklyChallengesPopupTutorialView::SayAsCircle(TutorialText text, AdvisorPositionType position, bool overlay,
                                                    TutorialText buttonText) {
    WeeklyChallengesPopupTutorial* tutorial = TypedTutorial();
    // Any character other than Male, an unknown one included, gets the female portrait.
    const TutorialCharacterType circle = _selectedTutorialCharacter == TutorialCharacterType::Male
                                             ? TutorialCharacterType::MaleCircle
                                             : TutorialCharacterType::FemaleCircle;
    // Every text said this way has a continue button, so each of these steps can be left even when
    // the hand finds no target.
    if (_dialog)
        _dialog->Show(std::move(text), position, overlay, true, false, [tutorial] { tutorial->TextDismissed(); },
                      circle, 0, std::move(buttonText));
}

// A missing target drops the hand and leaves the text alone. The image is clickable here, unlike
// in the presents steps, while the shade still lets taps through to the continue button.
void WeeklyChallengesPopupTutorialView::PointInPopup(GameObject* target, float offset) {
    if (_pointer && target) _pointer->Show(this, target, BesideContinue(PointerSettings(offset, true)));
}

// Gives the first skip button in slot order that is active in the scene. If the first slot's
// button is hidden and the second slot is null, the third one's is taken; null means that no task
// can be skipped now.
GameObject* WeeklyChallengesPopupTutorialView::SkipTasksTutorialMaskArea() const {
    WeeklyChallengesEventPopup* popup = _eventPopup.Get();
    if (!popup) return nullptr;
    for (const auto& slot : popup->SlotViews()) {
        KorvButton* skip = slot ? slot->GetParts().skipButton : nullptr;
        if (skip && skip->GetGameObject()->ActiveInHierarchy()) return skip->GetGameObject();
    }
    return nullptr;
}

void WeeklyChallengesPopupTutorialView::Show() {
    using S = WeeklyChallengesPopupTutorial::TutorialState;
    // The popup has no mask areas of its own: its reward, its slots and its
    // bar stand in for them.
    WeeklyChallengesEventPopup* popup = _eventPopup.Get();
    // Without a popup an empty set of parts stands in, so the cases below test single parts and
    // never the popup itself.
    const WeeklyChallengesEventPopup::Parts parts = popup ? popup->GetParts() : WeeklyChallengesEventPopup::Parts{};
    switch (TypedTutorial()->State()) {
        // The one step without a text: the hand alone leads to the event's button.
        case S::OpenPopup:
            Point(ObjectOf(_eventButton.Get()));
            break;
        case S::GreetingsText:
            SayAsCircle(_greetingsBodyText, AdvisorPositionType::BottomRight, true, _thanksCharacterText);
            break;
        case S::ShowWeeklyRewardText:
            SayAsCircle(Localization::Key("tutorial.weekly_challenges.show_reward_body"), AdvisorPositionType::BottomRight,
                        false, Localization::Key("tutorial.weekly_challenges.show_reward_button"));
            // The reward is shown either as a building or as an image, so the hand takes the
            // building while it is active and otherwise the image.
            PointInPopup(parts.rewardBuilding && parts.rewardBuilding->GetGameObject()->ActiveInHierarchy()
                             ? parts.rewardBuilding->GetGameObject()
                             : ObjectOf(parts.rewardImage),
                         100);
            break;
        case S::ShowTasksText:
            SayAsCircle(Localization::Key("tutorial.weekly_challenges.show_tasks_body"), AdvisorPositionType::TopRight,
                        false, Localization::Key("cool"));
            PointInPopup(parts.slotsParent, 10000);
            break;
        case S::SkipTasksText:
            SayAsCircle(Localization::Key("tutorial.weekly_challenges.skip_tasks_body"), AdvisorPositionType::TopRight,
                        false, Localization::Key("ah_i_see"));
            // When no slot offers an active skip button, this step is just its text.
            PointInPopup(SkipTasksTutorialMaskArea(), 60);
            break;
        case S::TasksRewardText:
            SayAsCircle(Localization::Key("tutorial.weekly_challenges.progress_body"), AdvisorPositionType::BottomRight,
                        false, Localization::Key("got_it"));
            PointInPopup(ObjectOf(parts.rewardBar), 50);
            break;
        case S::FinishText:
            SayAsCircle(Localization::Key("tutorial.weekly_challenges.finish_body"), AdvisorPositionType::BottomRight,
                        true, _thanksCharacterText);
            break;
        // Named on its own so that an idle tutorial does not fall into the default below and log
        // an error.
        case S::None: break;
        // Reached only by a state value with no case above; it is logged by number, and nothing is
        // shown for it.
        default:
            Log::Error("Tutorial state " + std::to_string(static_cast<int>(TypedTutorial()->State())) +
                       " could not be handled.");
            break;
    }
}

}  // namespace Korv
