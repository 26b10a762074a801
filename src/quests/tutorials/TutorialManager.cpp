/*
 * Owns the tutorials, their sequences and the triggers, and keeps at most one tutorial active.
 * Construction runs in a fixed order: stored fields, sequences, tutorials, triggers, then the
 * first attempt to start. A start marks the tutorial active, tells listeners, turns the triggers
 * off and calls Begin; a stop undoes this and looks for the next tutorial that can begin, which is
 * how a sequence moves forward. A manager built from storage alone has no triggers and therefore
 * answers questions about progress without starting anything.
 */
#include "quests/TutorialManager.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/InterstitialAdsManager.h"
#include "core/EnumNames.h"
#include "core/Random.h"
#include "economy/GameStats.h"
#include "quests/tutorials/EventTutorials.h"
#include "quests/tutorials/Tutorials.h"
#include "worldmap/WorldMap.h"

namespace Korv {

// Bundles the objects that tutorials and triggers need, so that both construction paths share the
// same build methods. Each pointer defaults to null, which lets the storage-only constructor pass
// an empty bundle. The other constructor fills it by position, so the order of the fields matters.
struct TutorialManager::Collaborators {
    GameState* gameState = nullptr;
    GameStats* gameStats = nullptr;
    WorldMap* worldMap = nullptr;
    PopupManager* popupManager = nullptr;
    IslandsManager* islandsManager = nullptr;
    CraneManager* craneManager = nullptr;
    StartingCurrenciesManager* startingCurrenciesManager = nullptr;
    OngoingQuestsManager* ongoingQuestsManager = nullptr;
    BuildingsManager* buildingsManager = nullptr;
    BuildingWarehouseManager* buildingWarehouseManager = nullptr;
    CurrencyConversionManager* currencyConversionManager = nullptr;
    const FeatureFlagProperties* featureFlagProperties = nullptr;
    TreasureChestManager* treasureChestManager = nullptr;
    WheelOfFortune* wheelOfFortune = nullptr;
    FishingEvent* fishingEvent = nullptr;
    PresentsEventManager* presentsEventManager = nullptr;
    WeeklyChallengesEventManager* weeklyChallengesEventManager = nullptr;
};

const StoredFields<TutorialManager>& TutorialManager::Fields() {
    static const StoredFields<TutorialManager> fields{
        Stored(TutorialCharacterKey, &TutorialManager::_tutorialCharacterType, TutorialCharacterType::Unknown),
        Stored(ExpansionWarehouseTutorialsEnabledKey, &TutorialManager::_expansionWarehouseTutorialsEnabled, false),
    };
    return fields;
}

// Builds a manager that can be asked about progress but cannot run tutorials: without triggers,
// both TryStartTutorial methods return at once.
TutorialManager::TutorialManager(StorageDictionary storage) : _storage(std::move(storage)) {
    Fields().Read(*this, _storage);
    BuildSequences();
    BuildTutorials(Collaborators{});
}

TutorialManager::TutorialManager(StorageDictionary storage, GameState* gameState, GameStats* gameStats,
                                 WorldMap* worldMap, PopupManager* popupManager, IslandsManager* islandsManager,
                                 CraneManager* craneManager, BuildingWarehouseManager* buildingWarehouseManager,
                                 TreasureChestManager* treasureChestManager,
                                 CurrencyConversionManager* currencyConversionManager,
                                 FishingEvent* fishingEvent, AboutYouData*,
                                 const FeatureFlagProperties* featureFlagProperties,
                                 const AboutYouProperties*, WheelOfFortune* wheelOfFortune,
                                 StartingCurrenciesManager* startingCurrenciesManager,
                                 PresentsEventManager* presentsEventManager,
                                 OngoingQuestsManager* ongoingQuestsManager,
                                 InterstitialAdsManager* interstitialAdsManager, const LegacyFeatureFlags*,
                                 FacebookManager*, WeeklyChallengesEventManager* weeklyChallengesEventManager,
                                 BuildingsManager* buildingsManager,
                                 AppleATTManager*)
    : _storage(std::move(storage)), _interstitialAdsManager(interstitialAdsManager) {
    // The group is drawn once per save, before the table reads the key.
    if (!_storage.Contains(ExpansionWarehouseTutorialsEnabledKey)) DrawExpansionWarehouseGroup(gameStats);
    // Has to follow the group draw and precede BuildTutorials, because the expansion and big
    // warehouse tutorials receive the group flag in their constructors.
    Fields().Read(*this, _storage);

    // Values are matched to the fields of Collaborators by position; a field added in the middle
    // of the struct needs its value at the same place here.
    const Collaborators c{gameState,         gameStats,
                          worldMap,          popupManager,
                          islandsManager,    craneManager,
                          startingCurrenciesManager, ongoingQuestsManager,
                          buildingsManager,  buildingWarehouseManager,
                          currencyConversionManager, featureFlagProperties,
                          treasureChestManager,      wheelOfFortune,
                          fishingEvent,              presentsEventManager,
                          weeklyChallengesEventManager};
    // Sequences come before tutorials, since a tutorial's constructor looks up its sequence and
    // throws when there is none.
    BuildSequences();
    BuildTutorials(c);
    BuildTriggers(c);

    // A save from before the advisor could be chosen.
    if (_tutorialCharacterType == TutorialCharacterType::Unknown && IsTutorialFinished(TutorialType::Start))
        ChooseTutorialCharacter(TutorialCharacterType::Female, false);
    // Taken before the first start attempt, so the flag set below tells a sequence that finished
    // during construction from one that was already finished in the save.
    const bool initialTutorialFinished = InitialTutorialFinished();
    ToggleTriggers();
    TryStartTutorial();
    _initialTutorialFinishedWhileBuilt = !initialTutorialFinished && InitialTutorialFinished();
    if (gameStats) {
        // AboutYou is the last entry of the initial sequence, so speedups count as made during the
        // tutorial until that entry is completed.
        _speedups = gameStats->SpeedupExecutedEvent.Subscribe([this] {
            if (!IsTutorialFinished(TutorialType::AboutYou)) Analytics::SpeedupDuringTutorial();
        });
    }
}

// Triggers are disabled first, so that none of them can start a tutorial while the tutorials are
// being ended.
TutorialManager::~TutorialManager() {
    for (auto& trigger : _triggers) trigger->Disable();
    for (auto& tutorial : _tutorials) tutorial->End();
}

// Decides once whether this save belongs to the group with the expansion and warehouse tutorials.
// A missing GameStats counts as 0 buildings. With 4 buildings the save is eligible and a group is
// drawn; with 5 it is reported as not eligible and false is stored, so the key exists and no later
// load draws again.
void TutorialManager::DrawExpansionWarehouseGroup(const GameStats* gameStats) {
    const std::int32_t built = gameStats ? gameStats->TotalNumberOfBuildingsBuilt().Value() : 0;
    Analytics::EligibleForExpansionWarehouseTutorial(built < 5);
    if (built > 4) {
        _storage.Set(ExpansionWarehouseTutorialsEnabledKey, false);
        return;
    }
    // One value serves both the stored flag and the report, which keeps them in agreement: 0.7
    // stores true and reports group A, while exactly 0.5 stores false and reports group B.
    const float r = Random::Value();
    _storage.Set(ExpansionWarehouseTutorialsEnabledKey, r > 0.5f);
    Analytics::ExpansionWarehouseTutorialGroupSet(r > 0.5f ? "A" : "B");
}

void TutorialManager::BuildSequences() {
    using T = TutorialType;
    using S = TutorialSequenceType;
    // Two longer sequences and twelve single ones make 14. Each tutorial keeps a pointer to its
    // sequence inside this vector, so nothing may be added to it once the tutorials exist: a
    // reallocation would leave those pointers dangling.
    _tutorialSequences.reserve(14);
    _tutorialSequences.emplace_back(S::InitialSequence,
                                    std::vector<T>{T::CharacterSelect, T::Start, T::BuildResidential, T::BuildRoad,
                                                   T::BuildCommercial, T::FinishConstruction, T::UpgradeBuilding,
                                                   T::BuildCommunity, T::StartingCurrencies, T::AboutYou},
                                    *this);
    _tutorialSequences.emplace_back(S::WorldMapSequence,
                                    std::vector<T>{T::WorldMapStart, T::WorldMapUnlockIsland, T::WorldMapWrapUp}, *this);
    // Tutorials that stand alone. Each has number 0 in its own sequence, so no predecessor holds
    // it back and its own CanBegin conditions decide.
    const std::pair<S, T> singles[] = {
        {S::PresentsConversionSequence, T::PresentsEventConversion},
        {S::PresentsPopupSequence, T::PresentsEventPopup},
        {S::WarehouseSequence, T::Warehouse},
        {S::CurrencyConversionSequence, T::CurrencyConversion},
        {S::FishingEventSequence, T::FishingEvent},
        {S::ExpansionSequence, T::Expansion},
        {S::BigWarehouseSequence, T::BigWarehouse},
        {S::FortuneSpinnerSequence, T::FortuneSpinner},
        {S::WoodenTreasureChestSequence, T::TreasureChest},
        {S::PaidTreasureChestSequence, T::PaidTreasureChest},
        {S::UncollectedQuestsSequence, T::UncollectedQuests},
        {S::WeeklyChallengesSequence, T::WeeklyChallengesPopup},
    };
    for (const auto& [sequence, tutorial] : singles) _tutorialSequences.emplace_back(sequence, std::vector<T>{tutorial}, *this);
}

// Creates the tutorials in order of precedence: TryStartTutorial walks this list from the front
// and takes the first one that can begin. Moving an entry therefore changes which tutorial wins
// when several are ready. Any collaborator may be null here, as the storage-only constructor
// passes an empty bundle.
void TutorialManager::BuildTutorials(const Collaborators& c) {
    // Each tutorial's own entry, named by its type number.
    const auto entry = [this](TutorialType t) { return _storage.GetStorageDict(std::to_string(static_cast<int>(t))); };
    auto& m = *this;
    auto* i = c.islandsManager;
    auto* p = c.popupManager;
    auto* s = c.gameStats;
    auto* w = c.worldMap;
    using T = TutorialType;
    _tutorials.reserve(25);
    _tutorials.push_back(std::make_unique<CharacterSelectTutorial>(entry(T::CharacterSelect), m, i, p, s, w));
    _tutorials.push_back(std::make_unique<Korv::StartTutorial>(entry(T::Start), m, i, p, s, w));
    _tutorials.push_back(std::make_unique<BuildResidentialTutorial>(entry(T::BuildResidential), m, i, p, s, w,
                                                                    c.gameState, c.buildingsManager));
    _tutorials.push_back(std::make_unique<BuildRoadTutorial>(entry(T::BuildRoad), m, i, p, s, w));
    _tutorials.push_back(std::make_unique<BuildCommercialTutorial>(entry(T::BuildCommercial), m, i, p, s, w,
                                                                   c.gameState, c.buildingsManager));
    _tutorials.push_back(std::make_unique<FinishConstructionTutorial>(entry(T::FinishConstruction), m, i, p, s, w));
    _tutorials.push_back(std::make_unique<UpgradeBuildingTutorial>(entry(T::UpgradeBuilding), m, i, p, s, w,
                                                                   c.featureFlagProperties, c.gameState));
    _tutorials.push_back(std::make_unique<BuildCommunityTutorial>(entry(T::BuildCommunity), m, i, p, s, w,
                                                                  c.gameState, c.buildingsManager));
    _tutorials.push_back(std::make_unique<StartingCurrenciesTutorial>(entry(T::StartingCurrencies), m, i, p, s, w,
                                                                      c.startingCurrenciesManager));
    _tutorials.push_back(std::make_unique<AboutYouTutorial>(entry(T::AboutYou), m, i, p, s));
    _tutorials.push_back(std::make_unique<WorldMapStartTutorial>(entry(T::WorldMapStart), m, i, p, s, w));
    // The airship is reached through the world map, so its address may be taken only when there is
    // a map.
    _tutorials.push_back(std::make_unique<WorldMapUnlockIslandTutorial>(entry(T::WorldMapUnlockIsland), m, i, p, s, w,
                                                                        w ? &w->Airship() : nullptr));
    _tutorials.push_back(std::make_unique<WorldMapWrapUpTutorial>(entry(T::WorldMapWrapUp), m, i, p, s, w));
    _tutorials.push_back(std::make_unique<PresentsEventConversionTutorial>(
        entry(T::PresentsEventConversion), m, i, p, s, w, c.presentsEventManager, c.gameState,
        c.currencyConversionManager));
    _tutorials.push_back(std::make_unique<PresentsEventPopupTutorial>(entry(T::PresentsEventPopup), m, i, p, s, w,
                                                                      c.presentsEventManager, c.gameState));
    _tutorials.push_back(
        std::make_unique<WarehouseTutorial>(entry(T::Warehouse), m, i, p, s, w, c.buildingWarehouseManager));
    _tutorials.push_back(std::make_unique<CurrencyConversionTutorial>(entry(T::CurrencyConversion), m, i, p, s, w,
                                                                      c.currencyConversionManager));
    _tutorials.push_back(
        std::make_unique<FishingEventTutorial>(entry(T::FishingEvent), m, i, p, s, w, c.fishingEvent));
    _tutorials.push_back(std::make_unique<ExpansionTutorial>(entry(T::Expansion), m, i, p, s, w, c.gameState,
                                                             _expansionWarehouseTutorialsEnabled));
    _tutorials.push_back(std::make_unique<BigWarehouseTutorial>(entry(T::BigWarehouse), m, i, p, s, w,
                                                                c.buildingWarehouseManager,
                                                                _expansionWarehouseTutorialsEnabled));
    _tutorials.push_back(std::make_unique<FortuneSpinnerTutorial>(entry(T::FortuneSpinner), m, i, p, s, w,
                                                                  c.gameState, c.wheelOfFortune,
                                                                  c.featureFlagProperties));
    _tutorials.push_back(std::make_unique<WoodenTreasureChestTutorial>(entry(T::TreasureChest), m, i, p, s, w,
                                                                       c.treasureChestManager));
    _tutorials.push_back(std::make_unique<PaidTreasureChestTutorial>(entry(T::PaidTreasureChest), m, i, p, s, w,
                                                                     c.treasureChestManager, c.gameState,
                                                                     c.featureFlagProperties));
    _tutorials.push_back(std::make_unique<UncollectedQuestsTutorial>(entry(T::UncollectedQuests), m, i, p, s, w,
                                                                     c.ongoingQuestsManager));
    _tutorials.push_back(std::make_unique<WeeklyChallengesPopupTutorial>(entry(T::WeeklyChallengesPopup), m, i, p, s,
                                                                         w, c.weeklyChallengesEventManager));
}

// Creates the triggers that ask for a tutorial when something happens in the game. A filled list
// is also the sign, checked by TryStartTutorial, that this manager may start tutorials at all.
void TutorialManager::BuildTriggers(const Collaborators& c) {
    auto& m = *this;
    _triggers.reserve(11);
    _triggers.push_back(std::make_unique<WorldMapTutorialTrigger>(m, c.worldMap));
    _triggers.push_back(std::make_unique<BuildCountTutorialTrigger>(m, c.craneManager, 0));
    _triggers.push_back(std::make_unique<WarehouseBuildingAddedTutorialTrigger>(m, c.buildingWarehouseManager));
    _triggers.push_back(std::make_unique<LevelUpTutorialTrigger>(m, c.gameState));
    _triggers.push_back(std::make_unique<TreasureChestAvailableTrigger>(m, c.treasureChestManager));
    _triggers.push_back(std::make_unique<FishingEventTutorialTrigger>(m, c.fishingEvent));
    _triggers.push_back(std::make_unique<BuildingBuiltTutorialTrigger>(m, c.gameStats));
    _triggers.push_back(std::make_unique<PaidTreasureChestAvailableTrigger>(m, c.gameState));
    _triggers.push_back(std::make_unique<PresentEventBalanceChangedTutorialTrigger>(m, c.gameState));
    _triggers.push_back(std::make_unique<UncollectedQuestsTrigger>(m, c.ongoingQuestsManager));
    _triggers.push_back(std::make_unique<WeeklyChallengesTutorialTrigger>(m, c.weeklyChallengesEventManager));
}

// Requires the exact value "off"; an unset variable, an empty one or "OFF" leaves the guided start
// on.
bool TutorialManager::GuidedStartOff() {
    const char* value = std::getenv(GuidedStartVariable);
    return value && std::string(value) == "off";
}

// Fills a storage entry so that a manager built from it later finds the guided start already
// completed. The keys match those BuildTutorials uses: the number of the tutorial type as text.
void TutorialManager::WriteGuidedStartDone(const StorageDictionary& entry) {
    // A temporary manager supplies the contents of the two sequences, so the lists in
    // BuildSequences need no copy here.
    TutorialManager stored(entry);
    for (TutorialSequenceType sequence : {TutorialSequenceType::InitialSequence, TutorialSequenceType::WorldMapSequence}) {
        for (const auto& s : stored._tutorialSequences) {
            if (s.SequenceType() != sequence) continue;
            for (TutorialType t : s.Tutorials())
                entry.GetStorageDict(std::to_string(static_cast<int>(t))).Set(Tutorial::IsCompletedKey, true);
        }
    }
    // A new game has an achieved ongoing quest: its collect tutorial would
    // otherwise follow at once.
    // The live-ops stand-in runs a weekly challenges event from the start:
    // its walk would otherwise hold every tap of a free city.
    for (TutorialType t : {TutorialType::UncollectedQuests, TutorialType::WeeklyChallengesPopup})
        entry.GetStorageDict(std::to_string(static_cast<int>(t))).Set(Tutorial::IsCompletedKey, true);
    // With a character stored, the constructor skips its own fallback, which would otherwise
    // choose one because Start is finished while the character is unknown.
    entry.Set(TutorialCharacterKey, TutorialCharacterType::Female);
    // No group draw either: the shared random sequence stays the tests' own.
    entry.Set(ExpansionWarehouseTutorialsEnabledKey, false);
}

bool TutorialManager::AllTutorialsFinished() const {
    for (const auto& t : _tutorials)
        if (!t->IsCompleted()) return false;
    return true;
}

Tutorial* TutorialManager::GetTutorial(TutorialType type) const {
    for (const auto& t : _tutorials)
        if (t->Type() == type) return t.get();
    return nullptr;
}

// A type without a tutorial counts as not finished.
bool TutorialManager::IsTutorialFinished(TutorialType type) const {
    const Tutorial* t = GetTutorial(type);
    return t && t->IsCompleted();
}

// The result points into the manager's own vector and is null for a type that belongs to no
// sequence.
const TutorialSequence* TutorialManager::GetTutorialSequence(TutorialType type) const {
    for (const auto& s : _tutorialSequences)
        if (s.Contains(type)) return &s;
    return nullptr;
}

// The choice is stored before listeners hear of it, so one that asks the manager already gets the
// new character.
void TutorialManager::ChooseTutorialCharacter(TutorialCharacterType character, bool logAnalytics) {
    _tutorialCharacterType = character;
    Write();
    FireTutorialCharacterChangedEvent(character);
    if (logAnalytics) Analytics::TutorialCharacterChosen(character);
}

// Starts the first tutorial in list order that can begin, and does nothing while another is
// active.
void TutorialManager::TryStartTutorial() {
    if (_activeTutorial || _triggers.empty()) return;
    for (const auto& t : _tutorials) {
        if (!t->CanBegin()) continue;
        StartTutorial(*t);
        return;
    }
}

// Considers one type only: if that tutorial cannot begin, no other takes its place.
void TutorialManager::TryStartTutorial(TutorialType type) {
    if (_activeTutorial || _triggers.empty()) return;
    for (const auto& t : _tutorials) {
        if (t->Type() != type || !t->CanBegin()) continue;
        StartTutorial(*t);
        return;
    }
}

// The order matters. The active tutorial is set first, so a start request made by a listener is
// turned away. The started event lets the view bind itself before the tutorial runs, and Begin
// comes last so that a tutorial ending inside it finds everything in place to be undone.
void TutorialManager::StartTutorial(Tutorial& tutorial) {
    _activeTutorial = &tutorial;
    FireTutorialStartedEvent(&tutorial);
    // StopTutorial withdraws this request with the same key.
    if (_interstitialAdsManager) _interstitialAdsManager->PushDisableInterstitialsRequest(this);
    ToggleTriggers(false);
    tutorial.Begin();
}

// The active pointer is cleared before the events, keeping the old tutorial only in a local for
// the listeners. The search for the next tutorial comes last, after views have let go of the old
// one. After Start, for example, BuildResidential finds its predecessor completed and can begin
// here.
void TutorialManager::StopTutorial() {
    Tutorial* stopped = _activeTutorial;
    _activeTutorial = nullptr;
    ToggleTriggers();
    if (stopped) FireTutorialStoppedEvent(stopped);
    if (_interstitialAdsManager) _interstitialAdsManager->PopDisableInterstitialsRequest(this);
    TryStartTutorial();
}

// Expects the tutorial to be marked completed already, as Tutorial::Finish does, because
// StopTutorial at once looks for a successor. Listeners hear both events for the same tutorial,
// finished first and then stopped.
void TutorialManager::FinishTutorial(Tutorial* tutorial) {
    FireTutorialFinishedEvent(tutorial);
    StopTutorial();
}

// Gives up all tutorials that allow it, not just the active one. Each uncompleted tutorial gets
// Quit, which marks it completed only if CanQuit agrees, and listeners get a finished event for it
// either way. Those that refuse remain open and may be started again by the last line.
void TutorialManager::QuitTutorial() {
    Tutorial* active = _activeTutorial;
    if (active) {
        Analytics::TutorialQuit(active->Type(), active->SequenceType(), active->TutorialNumber());
        // Its handlers would otherwise go on and could end whichever
        // tutorial is active later.
        active->End();
    } else {
        Analytics::TutorialQuit(TutorialType::None, TutorialSequenceType::None, 0);
    }
    for (const auto& t : _tutorials) {
        if (t->IsCompleted()) continue;
        t->Quit();
        FireTutorialFinishedEvent(t.get());
    }
    _activeTutorial = nullptr;
    ToggleTriggers();
    TryStartTutorial();
}

// Enable and Disable ignore a repeated call, so this may run whatever state the triggers are in.
void TutorialManager::ToggleTriggers(bool active) {
    for (auto& trigger : _triggers) {
        if (active) trigger->Enable();
        else trigger->Disable();
    }
}

}  // namespace Korv
