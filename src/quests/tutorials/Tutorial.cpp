/*
 * Shared life cycle of the tutorials: restores the stored progress, decides whether a tutorial may
 * begin, and carries it through its steps to one of several endings. Begin subscribes to popup and
 * island events and Deinitialize drops them again. Progress is written to the storage entry as it
 * changes, while statistics go out only for a tracked tutorial that was given a GameStats. The
 * endings differ in what they mark, what they report and how they hand control back to the
 * TutorialManager.
 */
#include "quests/Tutorial.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/EnumNames.h"
#include "economy/GameStats.h"
#include "island/Island.h"
#include "island/IslandsManager.h"
#include "quests/TutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

const StoredFields<Tutorial>& Tutorial::Fields() {
    static const StoredFields<Tutorial> fields{
        Stored(IsCompletedKey, &Tutorial::_isCompleted, false),
        Stored(HasSentBeginEventKey, &Tutorial::_hasSentBeginEvent, false),
        Stored(HighestStepReachedKey, &Tutorial::_highestStepReached, 0),
    };
    return fields;
}

Tutorial::Tutorial(StorageDictionary storage, TutorialType type, TutorialManager& tutorialManager,
                   IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats)
    : _storage(std::move(storage)),
      _tutorialManager(tutorialManager),
      _islandsManager(islandsManager),
      _popupManager(popupManager),
      _gameStats(gameStats),
      _sequence(tutorialManager.GetTutorialSequence(type)),
      _type(type) {
    // The sequence comes from the manager during construction, so the manager must have built its
    // sequences before it creates a tutorial.
    if (!_sequence) throw std::runtime_error("Tutorial " + EnumNames<TutorialType>::Name(type) + " is not part of a sequence!");
    Fields().Read(*this, _storage);
}

Tutorial::~Tutorial() = default;

TutorialSequenceType Tutorial::SequenceType() const { return _sequence->SequenceType(); }
std::int32_t Tutorial::TutorialNumber() const { return _sequence->GetTutorialNumberInSequence(_type); }

bool Tutorial::CanBegin() const {
    if (IsCompleted()) return false;
    if (_islandsManager && _islandsManager->IsVisiting()) return false;
    return _sequence->IsPreviousTutorialFinished(_type);
}

void Tutorial::Begin() {
    if (_popupManager) {
        _popupOpened = _popupManager->PopupOpenedEvent.Subscribe([this](PopupRequestPtr r) { OnPopupOpened(r); });
        _popupClosed =
            _popupManager->PopupClosedEvent.Subscribe([this](PopupRequestPtr r, bool instant) { OnPopupClosed(r, instant); });
    }
    if (_islandsManager) {
        _islandChanged = _islandsManager->IslandChangedEvent.Subscribe([this](BaseIsland* i) { OnIslandChanged(i); });
        OnIslandChanged(_islandsManager->CurrentIsland());
    } else {
        OnIslandChanged(nullptr);
    }
    if (!IsTracked() || !_gameStats) return;
    if (!_hasSentBeginEvent) {
        _gameStats->TutorialStarted(_type, SequenceType(), TutorialNumber());
        // Stored at once, so a Begin after a reload counts as a restart.
        _hasSentBeginEvent = true;
        Write();
    } else {
        _gameStats->TutorialRestarted(_type, SequenceType(), TutorialNumber());
    }
}

void Tutorial::Deinitialize() {
    _popupOpened.Reset();
    _popupClosed.Reset();
    _islandChanged.Reset();
    _currentIsland = nullptr;
}

void Tutorial::OnIslandChanged(BaseIsland* island) { _currentIsland = dynamic_cast<Island*>(island); }

void Tutorial::StateChanged(std::int32_t stepNumber) {
    FireStateChangedEvent();
    // With 3 as the highest step, step 2 still fires the event but writes and reports nothing;
    // step 4 does both.
    if (stepNumber <= _highestStepReached) return;
    _highestStepReached = stepNumber;
    Write();
    if (IsTracked() && _gameStats) _gameStats->TutorialStepReached(_type, SequenceType(), TutorialNumber(), stepNumber);
}

void Tutorial::MarkCompleted() {
    // A repeatable tutorial stays uncompleted, so CanBegin can accept it again.
    _isCompleted = !IsRepeatable();
    Write();
}

void Tutorial::Finish() {
    Deinitialize();
    MarkCompleted();
    if (IsTracked() && _gameStats) _gameStats->TutorialFinished(_type, SequenceType(), TutorialNumber());
    // Comes last because the manager may start the next tutorial within this call.
    _tutorialManager.FinishTutorial(this);
}

void Tutorial::Stop() {
    Deinitialize();
    _tutorialManager.StopTutorial();
    if (IsTracked() && _gameStats) _gameStats->TutorialStopped(_type, SequenceType(), TutorialNumber());
}

// Marks the tutorial as done but sends no statistics and no finished event; listeners hear only
// that it stopped.
void Tutorial::SilentFinish() {
    MarkCompleted();
    Deinitialize();
    _tutorialManager.StopTutorial();
}

void Tutorial::Quit() {
    if (CanQuit()) MarkCompleted();
}

}  // namespace Korv
