#pragma once
// The base of every tutorial: which it is and where it stands in its
// sequence, its stored completion and step progress, and the begin / finish
// / stop / quit protocol the tutorial manager drives. While begun it follows
// popups opening and closing and the current island through three hooks.
// The step a tutorial is at is its own and not stored: begun again, it
// starts from its first step; only the highest step reached is kept, so no
// step is reported twice.
#include <cstdint>
#include <memory>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "quests/types/TutorialSequenceType.h"
#include "quests/types/TutorialType.h"

namespace Korv {

class BaseIsland;
class GameStats;
class Island;
class IslandsManager;
class PopupManager;
class PopupRequest;
class TutorialManager;
class TutorialSequence;

class Tutorial {
public:
    static constexpr const char* IsCompletedKey = "IsCompleted";
    static constexpr const char* HighestStepReachedKey = "HighestStepReached";
    static constexpr const char* HasSentBeginEventKey = "HasSentBeginEvent";

    // Throws "Tutorial {type} is not part of a sequence!" when no sequence of
    // the manager holds the type.
    Tutorial(StorageDictionary storage, TutorialType type, TutorialManager& tutorialManager,
             IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats);
    virtual ~Tutorial();
    Tutorial(const Tutorial&) = delete;
    Tutorial& operator=(const Tutorial&) = delete;

    TutorialType Type() const { return _type; }
    TutorialSequenceType SequenceType() const;
    // Its 0-based place in its sequence.
    std::int32_t TutorialNumber() const;
    // A repeatable tutorial never counts as completed.
    virtual bool IsCompleted() const { return !IsRepeatable() && _isCompleted; }
    std::int32_t HighestStepReached() const { return _highestStepReached; }
    bool HasSentBeginEvent() const { return _hasSentBeginEvent; }

    // Not completed, not visiting another player, and the one before it in
    // its sequence finished; tutorials add their own conditions.
    virtual bool CanBegin() const;
    virtual bool CanQuit() const = 0;

    virtual void Begin();
    virtual void Finish();
    // Completed when it may be quit; otherwise it stays pending.
    void Quit();
    // Drops the hooks (the manager quits or forgets the tutorial).
    void End() { Deinitialize(); }

    TutorialManager& Manager() const { return _tutorialManager; }
    IslandsManager* Islands() const { return _islandsManager; }
    PopupManager* Popups() const { return _popupManager; }

    // Its step changed, or its view should look again.
    Event<> StateChangedEvent;

protected:
    virtual bool IsTracked() const { return true; }
    virtual bool IsRepeatable() const { return false; }
    virtual void Deinitialize();
    // The tutorial cannot go on (its island went away): it stays pending.
    void Stop();
    // Nothing to teach: completed without a finished report.
    void SilentFinish();
    // Reports the step (once per save) and asks the view to look again.
    void StateChanged(std::int32_t stepNumber);
    void FireStateChangedEvent() { StateChangedEvent.Fire(); }

    virtual void OnPopupOpened(const std::shared_ptr<PopupRequest>& /*request*/) {}
    virtual void OnPopupClosed(const std::shared_ptr<PopupRequest>& /*request*/, bool /*instant*/) {}
    // Remembers the island while it is the player's own.
    virtual void OnIslandChanged(BaseIsland* island);
    Island* CurrentIsland() const { return _currentIsland; }
    GameStats* Stats() const { return _gameStats; }
    // The tutorial's own entry, for the keys a tutorial stores beside these.
    const StorageDictionary& Storage() const { return _storage; }

private:
    static const StoredFields<Tutorial>& Fields();
    void MarkCompleted();
    void Write() const { Fields().Write(*this, _storage); }

    StorageDictionary _storage;
    TutorialManager& _tutorialManager;
    IslandsManager* _islandsManager;
    PopupManager* _popupManager;
    GameStats* _gameStats;
    const TutorialSequence* _sequence;
    Island* _currentIsland = nullptr;
    TutorialType _type;
    bool _isCompleted = false;
    bool _hasSentBeginEvent = false;
    std::int32_t _highestStepReached = 0;
    Subscription _popupOpened;
    Subscription _popupClosed;
    Subscription _islandChanged;
};

}  // namespace Korv
