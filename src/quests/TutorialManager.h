#pragma once
// The tutorials of a game: 25 tutorials in their fixed order (the order is
// the start priority), 14 sequences and 11 triggers. At most one tutorial is
// active; while one is, the triggers are off and interstitial ads wait.
// Every stored value is written into the "TutorialManager" entry the moment
// it changes, so the manager never saves on its own.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "quests/Tutorial.h"
#include "quests/TutorialSequence.h"
#include "quests/types/TutorialCharacterType.h"

namespace Korv {

class AboutYouData;
class AboutYouProperties;
class AppleATTManager;
class BuildingWarehouseManager;
class BuildingsManager;
class CraneManager;
class CurrencyConversionManager;
class FacebookManager;
class FeatureFlagProperties;
class FishingEvent;
class GameState;
class GameStats;
class InterstitialAdsManager;
class IslandsManager;
class LegacyFeatureFlags;
class OngoingQuestsManager;
class PopupManager;
class PresentsEventManager;
class StartingCurrenciesManager;
class TreasureChestManager;
class WeeklyChallengesEventManager;
class WheelOfFortune;
class WorldMap;

class TutorialManager {
public:
    static constexpr TutorialType FinalInitialTutorial = TutorialType::AboutYou;
    static constexpr const char* TutorialCharacterKey = "TutorialCharacter";
    static constexpr const char* ExpansionWarehouseTutorialsEnabledKey = "ExpansionWarehouseTutorialsEnabled";

    // The stored state only, with no game around it: it answers what is
    // finished and never starts a tutorial.
    explicit TutorialManager(StorageDictionary storage);
    TutorialManager(StorageDictionary storage, GameState* gameState, GameStats* gameStats, WorldMap* worldMap,
                    PopupManager* popupManager, IslandsManager* islandsManager, CraneManager* craneManager,
                    BuildingWarehouseManager* buildingWarehouseManager, TreasureChestManager* treasureChestManager,
                    CurrencyConversionManager* currencyConversionManager, FishingEvent* fishingEvent,
                    AboutYouData* aboutYouData, const FeatureFlagProperties* featureFlagProperties,
                    const AboutYouProperties* aboutYouProperties, WheelOfFortune* wheelOfFortune,
                    StartingCurrenciesManager* startingCurrenciesManager, PresentsEventManager* presentsEventManager,
                    OngoingQuestsManager* ongoingQuestsManager, InterstitialAdsManager* interstitialAdsManager,
                    const LegacyFeatureFlags* legacyFeatureFlags, FacebookManager* facebookManager,
                    WeeklyChallengesEventManager* weeklyChallengesEventManager, BuildingsManager* buildingsManager,
                    AppleATTManager* appleATTManager);
    ~TutorialManager();
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

    // Writes into a new save's entry a player past the guided start (the
    // initial and world-map sequences, the uncollected-quests tutorial and
    // the weekly challenges walk done, the female advisor chosen): the
    // test programs start there (their environment sets
    // HARBORFELL_GUIDED_START=off; a test of the guided start sets it on).
    static constexpr const char* GuidedStartVariable = "HARBORFELL_GUIDED_START";
    static void WriteGuidedStartDone(const StorageDictionary& entry);
    static bool GuidedStartOff();

    // The entry writes itself as it changes.
    void Serialize() const {}
    void Release() {}

    TutorialCharacterType GetTutorialCharacterType() const { return _tutorialCharacterType; }
    Tutorial* ActiveTutorial() const { return _activeTutorial; }
    bool HasActiveTutorial() const { return _activeTutorial != nullptr; }
    bool InitialTutorialFinished() const { return IsTutorialFinished(FinalInitialTutorial); }
    // The initial tutorial's last one ended while this manager was being
    // built (a save left just before it), before anyone could hear its
    // finish event.
    bool InitialTutorialFinishedWhileBuilt() const { return _initialTutorialFinishedWhileBuilt; }
    bool AllTutorialsFinished() const;
    // False for a type that is not built.
    bool IsTutorialFinished(TutorialType type) const;
    const TutorialSequence* GetTutorialSequence(TutorialType type) const;
    // The first tutorial of that type, or null.
    Tutorial* GetTutorial(TutorialType type) const;
    bool ExpansionWarehouseTutorialsEnabled() const { return _expansionWarehouseTutorialsEnabled; }
    const std::vector<std::unique_ptr<Tutorial>>& Tutorials() const { return _tutorials; }

    void ChooseTutorialCharacter(TutorialCharacterType character, bool logAnalytics);
    void TryStartTutorial();
    void TryStartTutorial(TutorialType type);
    // Called by the active tutorial when it stops or finishes.
    void StopTutorial();
    void FinishTutorial(Tutorial* tutorial);
    // The player confirmed the quit question: every quittable tutorial ends.
    void QuitTutorial();

    Event<TutorialCharacterType> TutorialCharacterChangedEvent;
    Event<Tutorial*> TutorialStartedEvent;
    Event<Tutorial*> TutorialStoppedEvent;
    Event<Tutorial*> TutorialFinishedEvent;
    void FireTutorialCharacterChangedEvent(TutorialCharacterType c) { TutorialCharacterChangedEvent.Fire(c); }
    void FireTutorialStartedEvent(Tutorial* t) { TutorialStartedEvent.Fire(t); }
    void FireTutorialStoppedEvent(Tutorial* t) { TutorialStoppedEvent.Fire(t); }
    void FireTutorialFinishedEvent(Tutorial* t) { TutorialFinishedEvent.Fire(t); }

private:
    struct Collaborators;
    static const StoredFields<TutorialManager>& Fields();
    void Write() const { Fields().Write(*this, _storage); }
    void DrawExpansionWarehouseGroup(const GameStats* gameStats);
    void BuildSequences();
    void BuildTutorials(const Collaborators& c);
    void BuildTriggers(const Collaborators& c);
    void StartTutorial(Tutorial& tutorial);
    void ToggleTriggers(bool active);
    void ToggleTriggers() { ToggleTriggers(!AllTutorialsFinished()); }

    StorageDictionary _storage;
    InterstitialAdsManager* _interstitialAdsManager = nullptr;
    std::vector<TutorialSequence> _tutorialSequences;
    std::vector<std::unique_ptr<Tutorial>> _tutorials;
    std::vector<std::unique_ptr<TutorialTrigger>> _triggers;
    TutorialCharacterType _tutorialCharacterType = TutorialCharacterType::Unknown;
    bool _expansionWarehouseTutorialsEnabled = false;
    Tutorial* _activeTutorial = nullptr;
    bool _initialTutorialFinishedWhileBuilt = false;
    Subscription _speedups;
};

}  // namespace Korv
