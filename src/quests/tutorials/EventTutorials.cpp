/*
 * Runs four tutorials as small state machines, together with the triggers that ask for them. Begin
 * enters the first state once the base class has made the tutorial the active one; after that,
 * popups opening or closing, dismissed texts and reports from the view move the state, and
 * SetState passes its number on through StateChanged. Deinitialize puts the state back to None so
 * the next run starts afresh. The two presents tutorials are repeatable and use a stored event
 * identifier to run once per event, which they write in Finish before the base class finishes.
 */
#include "quests/tutorials/EventTutorials.h"

#include "buildings/BuildingPopupRequest.h"
#include "buildings/CommercialBuilding.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/CurrencyConversionProperties.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesEventManager.h"
#include "liveops/weekly/WeeklyChallengesPopups.h"
#include "minigames/FishingEvent.h"
#include "minigames/FishingMinigamePopupRequest.h"
#include "minigames/PresentsEvent.h"
#include "minigames/PresentsEventManager.h"
#include "minigames/presents/PresentsEventPopupRequest.h"
#include "quests/TimedQuest.h"
#include "quests/TutorialManager.h"

namespace Korv {

namespace {
template <typename Request>
bool Is(const std::shared_ptr<PopupRequest>& request) {
    // A null request casts to null and so gives false; a type derived from Request also matches.
    return std::dynamic_pointer_cast<Request>(request) != nullptr;
}

bool IsCommercialBuildingRequest(const std::shared_ptr<PopupRequest>& request) {
    const auto popup = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
    // The second cast also yields null for a request without a building, so no separate check is
    // needed. It matches the popup of any commercial building, not just the one a tutorial has
    // picked.
    return popup && dynamic_cast<const CommercialBuilding*>(popup->Building.get()) != nullptr;
}
}  // namespace

// ---- fishing ----

FishingEventTutorial::FishingEventTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                           PopupManager* p, GameStats* s, WorldMap* w, FishingEvent* fishingEvent)
    : IslandTutorial(std::move(storage), TutorialType::FishingEvent, m, i, p, s, w), _fishingEvent(fishingEvent) {
    // Subscribed before any trigger, so a new quest clears the wait before
    // the trigger asks.
    if (_fishingEvent) _questStarted = _fishingEvent->QuestStartedEvent.Subscribe([this] { _waitForQuestStart = false; });
}

// The wait flag and the pointers are tested before anything is read through them, and the base
// class is asked last.
bool FishingEventTutorial::CanBegin() const {
    return !_waitForQuestStart && _fishingEvent && _fishingEvent->IsActive() && _fishingEvent->FishingQuest() &&
           _fishingEvent->FishingQuest()->IsActive() && IslandTutorial::CanBegin();
}

void FishingEventTutorial::Begin() {
    IslandTutorial::Begin();
    // The base call may not have made this tutorial the active one; moving the state then would
    // notify a view for a run that never began.
    if (Manager().ActiveTutorial() != this) return;
    SetState(TutorialState::FocusOnLocation);
}

void FishingEventTutorial::SetState(TutorialState state) {
    // Setting the same state again notifies nobody. Code that needs a repeated notification has to
    // pass through None first, as OnIslandChanged does: from FocusOnLocation (1) directly to 1
    // would be silent.
    if (_state == state) return;
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void FishingEventTutorial::OnIslandChanged(BaseIsland* island) {
    IslandTutorial::OnIslandChanged(island);
    if (!island) {
        Stop();
        return;
    }
    // A new island: the search starts again. Set before the state moves, so
    // that the view looks again even when the state was already the first.
    _state = TutorialState::None;
    SetState(TutorialState::FocusOnLocation);
}

void FishingEventTutorial::EndFocusOnLocationAnimation(bool focussedOnLocation) {
    if (focussedOnLocation) {
        SetState(TutorialState::Dialog);
        return;
    }
    // Without a spot it would begin again at once and find none again: it
    // waits for the next fishing quest.
    _waitForQuestStart = true;
    Stop();
}

void FishingEventTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    // Finishes from whatever state the run is in: opening the minigame by another way than the
    // pointed spot counts as well.
    if (Is<FishingMinigamePopupRequest>(request)) Finish();
}

void FishingEventTutorial::Deinitialize() {
    // Without this, a run stopped in FocusOnLocation would leave that state behind, and SetState
    // in the next Begin would return early without telling the view. The quest subscription is
    // deliberately kept between runs, since it is what clears the wait.
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- the presents event ----

PresentsEventTutorialMemory::PresentsEventTutorialMemory(const StorageDictionary& storage, PresentsEventManager* presents)
    : _storage(storage), _presents(presents) {
    // Read from storage once; later checks use the member, which RememberCurrentEvent updates
    // together with the stored value.
    _lastUniqueIdentifier = _storage.Get<std::string>(LastUniqueIdentifierKey, std::string());
}

std::shared_ptr<PresentsEvent> PresentsEventTutorialMemory::CurrentEvent() const {
    return _presents ? _presents->CurrentPresentsEvent() : nullptr;
}

bool PresentsEventTutorialMemory::NewEventEnabled() const {
    // The manager's state is Enabled only with the event's content loaded.
    if (!_presents || _presents->CurrentState() != PresentsEvent::State::Enabled) return false;
    const auto event = CurrentEvent();
    // Just the last identifier is kept. After finishing for event A, A gives false and B gives
    // true; after finishing for B, A would count as new again.
    return event && event->UniqueIdentifier() != _lastUniqueIdentifier;
}

void PresentsEventTutorialMemory::RememberCurrentEvent() {
    const auto event = CurrentEvent();
    // With no current event the old identifier stays, so a finish after the event has gone does
    // not overwrite it.
    if (!event) return;
    _lastUniqueIdentifier = event->UniqueIdentifier();
    _storage.Set(LastUniqueIdentifierKey, _lastUniqueIdentifier);
}

// The storage is copied to both the base class and the memory. Moving it into the base, as the
// fishing tutorial does, would leave the memory with a moved-from dictionary.
PresentsEventPopupTutorial::PresentsEventPopupTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                                       PopupManager* p, GameStats* s, WorldMap* w,
                                                       PresentsEventManager* presents, GameState* gameState)
    : IslandTutorial(storage, TutorialType::PresentsEventPopup, m, i, p, s, w),
      _memory(storage, presents),
      _gameState(gameState) {}

bool PresentsEventPopupTutorial::CanBegin() const {
    // The cheap balance first: this is asked on every balance change.
    return _gameState && _gameState->Balance() &&
           _gameState->Balance()->GetValue(PresentsEvent::TicketCurrency) > 0 && _memory.NewEventEnabled() &&
           IslandTutorial::CanBegin();
}

void PresentsEventPopupTutorial::Begin() {
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    SetState(TutorialState::OpenPopup);
}

// Has no check for an equal state, so each call notifies, even when the state does not change.
void PresentsEventPopupTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void PresentsEventPopupTutorial::TextDismissed() {
    // A dismissal in None or OpenPopup does nothing; from OpenPopup the popup itself has to open.
    if (_state == TutorialState::CollectText) SetState(TutorialState::TimerText);
    else if (_state == TutorialState::TimerText) Finish();
}

void PresentsEventPopupTutorial::Finish() {
    // Recorded first, so a CanBegin asked during the base call already sees this event as taught.
    // The tutorial is repeatable, and this identifier is what keeps it from running twice for one
    // event.
    _memory.RememberCurrentEvent();
    IslandTutorial::Finish();
}

void PresentsEventPopupTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (Is<PresentsEventPopupRequest>(request)) SetState(TutorialState::CollectText);
}

void PresentsEventPopupTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    // Closing early loses the progress: from TimerText (3) it goes back to OpenPopup (1), and
    // reopening starts at CollectText (2).
    if (Is<PresentsEventPopupRequest>(request)) SetState(TutorialState::OpenPopup);
}

void PresentsEventPopupTutorial::Deinitialize() {
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

PresentsEventConversionTutorial::PresentsEventConversionTutorial(StorageDictionary storage, TutorialManager& m,
                                                                 IslandsManager* i, PopupManager* p, GameStats* s,
                                                                 WorldMap* w, PresentsEventManager* presents,
                                                                 GameState* gameState,
                                                                 CurrencyConversionManager* conversions)
    : BuildingTutorial(storage, TutorialType::PresentsEventConversion, m, i, p, s, w),
      _memory(storage, presents),
      _gameState(gameState),
      _conversions(conversions) {}

bool PresentsEventConversionTutorial::BuildingPredicate(const CommercialBuilding* b) const {
    // Accepts a building free to start a conversion: in its normal state, neither upgrading nor
    // converting already. The argument must not be null.
    return b->State() == BuildingState::Normal && !b->IsUpgrading() && !b->IsConverting();
}

bool PresentsEventConversionTutorial::CanBegin() const {
    // These checks come first because the next statement reads the conversion's price through both
    // pointers.
    if (!_gameState || !_conversions || !_conversions->PresentConversionProperties()) return false;
    return _gameState->CanAfford(_conversions->PresentConversionProperties()->FromCurrency()) &&
           Manager().InitialTutorialFinished() && _memory.NewEventEnabled() && BuildingTutorial::CanBegin();
}

void PresentsEventConversionTutorial::Begin() {
    BuildingTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    // The handler ignores its argument, so a conversion state change in either direction leads to
    // the outro. The subscription is made per run, on the building chosen for it; without a
    // building, the popup and the texts alone move the state.
    if (CommercialBuilding* building = GetBuilding())
        _conversionStarted =
            building->CurrencyConversionStateChangedEvent.Subscribe([this](bool) { SetState(TutorialState::OutroText); });
    SetState(TutorialState::IntroText);
}

void PresentsEventConversionTutorial::ReleaseBuilding() {
    // Dropped before the base class lets go of the building, so no change on a building that is no
    // longer held can move the state.
    _conversionStarted.Reset();
    BuildingTutorial::ReleaseBuilding();
}

void PresentsEventConversionTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void PresentsEventConversionTutorial::TextDismissed() {
    // The usual path is IntroText (1), OpenBuilding (2), HighlightButton (3), OutroText (4), then
    // Finish. OpenBuilding ignores dismissals because it waits for a building popup to open.
    switch (_state) {
        case TutorialState::None: SetState(TutorialState::IntroText); break;
        case TutorialState::IntroText: SetState(TutorialState::OpenBuilding); break;
        case TutorialState::HighlightButton: SetState(TutorialState::OutroText); break;
        case TutorialState::OutroText: Finish(); break;
        case TutorialState::OpenBuilding: break;
    }
}

void PresentsEventConversionTutorial::Finish() {
    _memory.RememberCurrentEvent();
    BuildingTutorial::Finish();
}

void PresentsEventConversionTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (IsCommercialBuildingRequest(request)) SetState(TutorialState::HighlightButton);
}

void PresentsEventConversionTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (!IsCommercialBuildingRequest(request)) return;
    // Closing after the button was shown counts as seen: 3 or 4 leads to OutroText. If a popup was
    // already open when the tutorial began, closing it in IntroText (1) leads to OpenBuilding (2)
    // instead, since the button was never highlighted.
    const bool highlighted = _state == TutorialState::HighlightButton || _state == TutorialState::OutroText;
    SetState(highlighted ? TutorialState::OutroText : TutorialState::OpenBuilding);
}

void PresentsEventConversionTutorial::Deinitialize() {
    _state = TutorialState::None;
    BuildingTutorial::Deinitialize();
}

// ---- the weekly challenges ----

bool WeeklyChallengesPopupTutorial::WeeklyChallengesEventActive() const {
    // Asks the manager afresh each time and keeps no event pointer, so a replaced event is never
    // read. A missing manager, no event and an ended event all give false.
    const WeeklyChallengesEvent* event = _weekly ? _weekly->CurrentWeeklyChallengesEvent() : nullptr;
    return event && !event->HasEnded();
}

bool WeeklyChallengesPopupTutorial::CanBegin() const {
    return WeeklyChallengesEventActive() && IslandTutorial::CanBegin();
}

void WeeklyChallengesPopupTutorial::Begin() {
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    SetState(TutorialState::OpenPopup);
    // Relies on CanBegin having held, which requires a non-null manager. The handler asks the
    // manager again and ignores its argument: a switch to another running event lets the tutorial
    // go on, while an ended or missing one stops it.
    _eventChanged = _weekly->WeeklyChallengeEventChangedEvent.Subscribe([this](WeeklyChallengesEvent*) {
        if (!WeeklyChallengesEventActive()) Stop();
    });
}

void WeeklyChallengesPopupTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void WeeklyChallengesPopupTutorial::TextDismissed() {
    using S = TutorialState;
    // Six dismissals lead from GreetingsText (2) through FinishText (7) to Finish. None and
    // OpenPopup ignore them, as the walk starts when the popup opens.
    switch (_state) {
        case S::GreetingsText: SetState(S::ShowWeeklyRewardText); break;
        case S::ShowWeeklyRewardText: SetState(S::ShowTasksText); break;
        case S::ShowTasksText: SetState(S::SkipTasksText); break;
        case S::SkipTasksText: SetState(S::TasksRewardText); break;
        case S::TasksRewardText: SetState(S::FinishText); break;
        case S::FinishText: Finish(); break;
        case S::None:
        case S::OpenPopup: break;
    }
}

void WeeklyChallengesPopupTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (Is<WeeklyChallengesEventPopupRequest>(request)) SetState(TutorialState::GreetingsText);
}

void WeeklyChallengesPopupTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    // Closing at any step starts the walk over: from TasksRewardText (6) to OpenPopup (1), then
    // GreetingsText (2) on reopening.
    if (Is<WeeklyChallengesEventPopupRequest>(request)) SetState(TutorialState::OpenPopup);
}

void WeeklyChallengesPopupTutorial::Deinitialize() {
    // Begin subscribes anew for each run, so an event change between runs cannot call Stop on an
    // idle tutorial.
    _eventChanged.Reset();
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- their triggers ----

bool FishingEventTutorialTrigger::CanStart() const {
    return _source && _source->FishingQuest() && _source->FishingQuest()->IsActive();
}

void FishingEventTutorialTrigger::EnableImpl() {
    // The tutorial's own subscription to this event must have been made earlier, or its wait flag
    // would still be set when this handler asks.
    if (_source)
        _subscription = _source->QuestStartedEvent.Subscribe([this] { TryStartTutorial(TutorialType::FishingEvent); });
}

bool PresentEventBalanceChangedTutorialTrigger::CanStart() const {
    return _manager.IsTutorialFinished(TutorialType::PresentsEventConversion) ||
           !_manager.IsTutorialFinished(TutorialType::PresentsEventPopup);
}

void PresentEventBalanceChangedTutorialTrigger::EnableImpl() {
    // CanStart is consulted here once, when the trigger is enabled. The handler passes over the
    // balances it receives, because the presents tutorials read the game state themselves in
    // CanBegin.
    if (!_source || !CanStart()) return;
    _subscription = _source->BalanceChangedEvent.Subscribe(
        [this](const CurrenciesPtr&, const CurrenciesPtr&, const FlyingCurrenciesData&) { TryStartTutorial(); });
}

bool WeeklyChallengesTutorialTrigger::CanStart() const {
    const WeeklyChallengesEvent* event = _source ? _source->CurrentWeeklyChallengesEvent() : nullptr;
    return event && !event->HasEnded();
}

void WeeklyChallengesTutorialTrigger::EnableImpl() {
    if (!_source) return;
    _subscription = _source->WeeklyChallengeEventChangedEvent.Subscribe([this](WeeklyChallengesEvent* event) {
        // Checks the event it is handed, so a change to no event, or to one already over, asks for
        // nothing.
        if (event && !event->HasEnded()) TryStartTutorial(TutorialType::WeeklyChallengesPopup);
    });
}

}  // namespace Korv
