#pragma once
// The tutorials of the timed features: a fishing spot when the fishing
// quest starts, the presents event's popup and its present conversion (once
// per event each), and the walk through the weekly challenges popup; with
// the triggers that ask for them.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"
#include "quests/tutorials/Tutorials.h"

namespace Korv {

class CommercialBuilding;
class CurrencyConversionManager;
class FishingEvent;
class GameState;
class PresentsEvent;
class PresentsEventManager;
class WeeklyChallengesEvent;
class WeeklyChallengesEventManager;

// Points at a fishing spot the island's view finds, until the minigame opens.
class FishingEventTutorial final : public IslandTutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, FocusOnLocation = 1, FocusOnLocationAnimation = 2, Dialog = 3 };
    FishingEventTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                         GameStats* s, WorldMap* w, FishingEvent* fishingEvent);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    // From the view: the search is under way.
    void StartFocusOnLocationAnimation() { SetState(TutorialState::FocusOnLocationAnimation); }
    // From the view: the search ended, with a spot or without.
    void EndFocusOnLocationAnimation(bool focussedOnLocation);

protected:
    void Deinitialize() override;
    void OnIslandChanged(BaseIsland* island) override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;

private:
    void SetState(TutorialState state);
    FishingEvent* _fishingEvent;
    TutorialState _state = TutorialState::None;
    // Stopped for want of a spot: it begins again with the next quest.
    bool _waitForQuestStart = false;
    Subscription _questStarted;
};

// What both presents tutorials share: the current event, and the event they
// last finished for ("LastUniqueIdentifier" in each one's own entry).
class PresentsEventTutorialMemory {
public:
    static constexpr const char* LastUniqueIdentifierKey = "LastUniqueIdentifier";
    PresentsEventTutorialMemory(const StorageDictionary& storage, PresentsEventManager* presents);
    // An enabled event with its content, not yet taught.
    bool NewEventEnabled() const;
    std::shared_ptr<PresentsEvent> CurrentEvent() const;
    void RememberCurrentEvent();
    const std::string& LastUniqueIdentifier() const { return _lastUniqueIdentifier; }

private:
    StorageDictionary _storage;
    PresentsEventManager* _presents;
    std::string _lastUniqueIdentifier;
};

class PresentsEventPopupTutorial final : public IslandTutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, OpenPopup = 1, CollectText = 2, TimerText = 3 };
    PresentsEventPopupTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                               GameStats* s, WorldMap* w, PresentsEventManager* presents, GameState* gameState);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    void Finish() override;
    TutorialState State() const { return _state; }
    const PresentsEventTutorialMemory& Memory() const { return _memory; }
    void TextDismissed();

protected:
    bool IsRepeatable() const override { return true; }
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    PresentsEventTutorialMemory _memory;
    GameState* _gameState;
    TutorialState _state = TutorialState::None;
};

class PresentsEventConversionTutorial final : public BuildingTutorial<CommercialBuilding> {
public:
    enum class TutorialState : std::int32_t { None = 0, IntroText = 1, OpenBuilding = 2, HighlightButton = 3, OutroText = 4 };
    PresentsEventConversionTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                                    GameStats* s, WorldMap* w, PresentsEventManager* presents, GameState* gameState,
                                    CurrencyConversionManager* conversions);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    void Finish() override;
    TutorialState State() const { return _state; }
    const PresentsEventTutorialMemory& Memory() const { return _memory; }
    void TextDismissed();

protected:
    bool IsRepeatable() const override { return true; }
    bool BuildingPredicate(const CommercialBuilding* building) const override;
    void ReleaseBuilding() override;
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    PresentsEventTutorialMemory _memory;
    GameState* _gameState;
    CurrencyConversionManager* _conversions;
    TutorialState _state = TutorialState::None;
    Subscription _conversionStarted;
};

class WeeklyChallengesPopupTutorial final : public IslandTutorial {
public:
    enum class TutorialState : std::int32_t {
        None = 0,
        OpenPopup = 1,
        GreetingsText = 2,
        ShowWeeklyRewardText = 3,
        ShowTasksText = 4,
        SkipTasksText = 5,
        TasksRewardText = 6,
        FinishText = 7,
    };
    WeeklyChallengesPopupTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                                  GameStats* s, WorldMap* w, WeeklyChallengesEventManager* weekly)
        : IslandTutorial(std::move(storage), TutorialType::WeeklyChallengesPopup, m, i, p, s, w), _weekly(weekly) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    bool WeeklyChallengesEventActive() const;
    void TextDismissed();

protected:
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    WeeklyChallengesEventManager* _weekly;
    TutorialState _state = TutorialState::None;
    Subscription _eventChanged;
};

// ---- their triggers ----

// The fishing quest started.
class FishingEventTutorialTrigger final : public SourceTutorialTrigger<FishingEvent> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override;
    void EnableImpl() override;
};

// Every balance change, while a presents tutorial may still run: they are
// repeatable, so that is always.
class PresentEventBalanceChangedTutorialTrigger final : public SourceTutorialTrigger<GameState> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override;
    void EnableImpl() override;
};

// A new weekly challenges event that has not ended.
class WeeklyChallengesTutorialTrigger final : public SourceTutorialTrigger<WeeklyChallengesEventManager> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override;
    void EnableImpl() override;
};

}  // namespace Korv
