/*
 * Tutorial classes are layered here: shared bases hold the starting condition, the world map or
 * the held building, and concrete classes add their own steps. A stepped tutorial starts at state
 * None and moves through its private or protected SetState, driven by popup hooks, by event
 * subscriptions and by calls from its view. Managers are kept as plain pointers, so they have to
 * outlive the tutorials that use them. The triggers at the end each tie one event source to the
 * TutorialManager and decide through CanStart whether the moment is right.
 */
#pragma once
// The tutorials the manager builds: the island base, the first tutorials of
// the guided start, the world-map tutorials, the uncollected-quests tutorial
// and the feature tutorials (the timed events' own are in EventTutorials.h).
#include <cstdint>
#include <memory>
#include <optional>

#include "core/Event.h"
#include "chests/types/TreasureChestType.h"
#include "economy/money/Currency.h"
#include "quests/ShownForCurrencyBalances.h"
#include "island/types/IslandId.h"
#include "quests/Tutorial.h"
#include "quests/TutorialSequence.h"
#include "quests/types/TutorialCharacterType.h"

namespace Korv {

// Incomplete types are enough in this header, because it only holds pointers and references to
// them or passes them on as template arguments. An inline body that reached into one of them would
// need its full definition included.
class Building;
class BuildingWarehouseManager;
class BuildingsManager;
class BuildingBuilder;
class CommercialBuilding;
class CurrencyConversionManager;
class ExpansionBlock;
class ExpansionManager;
class FeatureFlagProperties;
class BuildingProperties;
class CraneManager;
class GameState;
class GridTile;
class OngoingQuestsManager;
class StartingCurrenciesManager;
class TreasureChestManager;
class WheelOfFortune;
class WorldMap;
class AirshipState;

// Runs only on an open island with the world map hidden.
class IslandTutorial : public Tutorial {
public:
    IslandTutorial(StorageDictionary storage, TutorialType type, TutorialManager& tutorialManager,
                   IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : Tutorial(std::move(storage), type, tutorialManager, islandsManager, popupManager, gameStats),
          _worldMap(worldMap) {}
    // A subclass that overrides this replaces the check unless it calls this version, so the
    // island and map condition has to be carried along on purpose.
    bool CanBegin() const override;
    WorldMap* GetWorldMap() const { return _worldMap; }

private:
    // Private, so subclasses read the map through GetWorldMap and cannot point the tutorial at
    // another one.
    WorldMap* _worldMap;
};

// An island tutorial about one building of the current island: it holds the
// first that qualifies, moves to another when that one goes and stops when
// none is left.
class BuildingTutorialBase : public IslandTutorial {
public:
    using IslandTutorial::IslandTutorial;
    bool CanBegin() const override;
    // Null until a search has found a building and again after ReleaseBuilding, so callers have to
    // check it. The tutorial does not own the building.
    Building* HeldBuilding() const { return _building; }

protected:
    // Virtual because losing the building is not a setback in every tutorial: BigWarehouseTutorial
    // overrides it.
    virtual void OnBuildingRemoved(Building* building, IslandId islandId);
    // An override has to call this version as well. The pointer is private to this class, so a
    // subclass that only cleaned up its own members would leave HeldBuilding returning the old
    // building.
    virtual void ReleaseBuilding() { _building = nullptr; }
    // Takes the plain Building so that the search can stay outside the template. BuildingTutorial
    // implements it once for its type T.
    virtual bool Qualifies(const Building* building) const = 0;
    // Whether a building is held once it looked.
    bool FindBuilding();
    void Deinitialize() override;
    // The held building belongs to one island, so a change of island puts the choice in question
    // just as a removal does.
    void OnIslandChanged(BaseIsland* island) override;

private:
    bool StandsOnIsland(const Building* building, const Island* island) const;
    // Borrowed from the island. Once the building is removed the pointer must not be used again,
    // which is why removals are followed for as long as one is held.
    Building* _building = nullptr;
    Subscription _buildingRemoved;
};

// Typed layer over the untyped search. Subclasses state their wish in BuildingPredicate and get a
// T to work with, so they need no cast of their own. Qualifies is final here so that no subclass
// can go around that conversion. With T as Building the predicate sees the base type; with
// CommercialBuilding it is written against that class alone.
template <typename T>
class BuildingTutorial : public BuildingTutorialBase {
public:
    using BuildingTutorialBase::BuildingTutorialBase;
    T* GetBuilding() const;

protected:
    // Const in both the method and its argument: it is a question asked of candidates, and the
    // answer must not change the building or the tutorial.
    virtual bool BuildingPredicate(const T* building) const = 0;
    bool Qualifies(const Building* building) const final;
};

// Has no TutorialState, since there is a single thing to wait for: the character change followed
// by _characterChanged. It cannot be quit, so that event is what the player has to bring about.
class CharacterSelectTutorial final : public IslandTutorial {
public:
    CharacterSelectTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                            PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;

protected:
    void Deinitialize() override;

private:
    Subscription _characterChanged;
};

class StartTutorial final : public IslandTutorial {
public:
    // The three texts are numbered in the order of their steps, with None for a tutorial that has
    // not begun. SetState is private, so a view cannot jump to a text; it can only report through
    // TextShown that the current one is done.
    enum class TutorialState : std::int32_t { None = 0, WelcomeText = 1, IntroductionText = 2, BuildCityText = 3 };
    StartTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                  PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : IslandTutorial(std::move(storage), TutorialType::Start, tutorialManager, islandsManager, popupManager,
                         gameStats, worldMap) {}
    bool CanQuit() const override { return true; }
    void Begin() override;
    TutorialState State() const { return _state; }
    // The player continued past the current text.
    void TextShown();

private:
    void SetState(TutorialState state);
    TutorialState _state = TutorialState::None;
};

// Open the shop, pick the wanted tab, pick a building and build it. The
// building asked for is built in 5 seconds while the tutorial runs.
class BuildTutorial : public IslandTutorial {
public:
    // The steps follow the player's path through the shop. It is not a one-way path: closing the
    // popup or opening another tab can take away what a later step points at, which is why the
    // view reports both the wrong and the correct tab.
    enum class TutorialState : std::int32_t {
        None = 0, OpenShop = 1, SelectTab = 2, SelectBuilding = 3, ConfirmBuilding = 4, ConfirmBuild = 5
    };
    static constexpr double BuildDuration = 5.0;

    BuildTutorial(StorageDictionary storage, TutorialType type, TutorialManager& tutorialManager,
                  IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap,
                  GameState* gameState, BuildingsManager* buildingsManager)
        : IslandTutorial(std::move(storage), type, tutorialManager, islandsManager, popupManager, gameStats, worldMap),
          _gameState(gameState),
          _buildingsManager(buildingsManager) {}
    bool CanQuit() const override { return true; }
    void Begin() override;
    TutorialState State() const { return _state; }
    bool IsBuilding() const { return _isBuilding; }
    // From the view: the shop shows another tab than the wanted one.
    void ShopPopupWrongTabOpened();
    // From the view: the wanted tab shows; its first building (may be null,
    // then no gift) is the one the player is pointed at.
    void ShopPopupCorrectTabOpened(const BuildingProperties* firstBuilding);
    // The argument is a GridTile and not a Building, so an implementation has to work out from the
    // tile itself whether it is the wanted kind.
    virtual bool IsCorrectBuildingType(const GridTile* building) const = 0;

protected:
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;
    // Whether the wanted building already stands is a question about one island, so an answer from
    // the previous island no longer counts after a change.
    void OnIslandChanged(BaseIsland* island) override;

private:
    void SetState(TutorialState state);
    // Looks at what stands on the island, independent of the step the tutorial is in. A building
    // of the right kind can be there without the player having gone through the shop steps.
    bool IslandHasCorrectBuilding() const;
    void Unsubscribe();

    GameState* _gameState;
    BuildingsManager* _buildingsManager;
    TutorialState _state = TutorialState::None;
    // Kept beside _state and not as a step of its own, so a view can ask IsBuilding whatever step
    // is current.
    bool _isBuilding = false;
    // Three handles and not one, because the events are separate. Anything that ends the tutorial
    // has to let go of all three, or a later build would still reach it.
    Subscription _buildingAdded;
    Subscription _startBuilding;
    Subscription _stopBuilding;
};

// One build tutorial per kind of building the guided start asks for.
template <TutorialType Kind, typename BuildingClass>
class BuildKindTutorial final : public BuildTutorial {
public:
    // Kind does two jobs: it is the TutorialType handed to the base, and it makes each alias a
    // distinct class. BuildResidentialTutorial, for example, passes TutorialType::BuildResidential
    // and pairs it with ResidentialBuilding. The constructor therefore takes no type argument, and
    // the two cannot be mixed up by a caller.
    BuildKindTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p, GameStats* s,
                      WorldMap* w, GameState* g, BuildingsManager* b)
        : BuildTutorial(std::move(storage), Kind, m, i, p, s, w, g, b) {}
    bool IsCorrectBuildingType(const GridTile* building) const override;
};

// Declared next to the aliases that need them. CommercialBuilding, the third kind, is already
// declared at the top because CurrencyConversionTutorial uses it too.
class ResidentialBuilding;
class CommunityBuilding;
using BuildResidentialTutorial = BuildKindTutorial<TutorialType::BuildResidential, ResidentialBuilding>;
using BuildCommercialTutorial = BuildKindTutorial<TutorialType::BuildCommercial, CommercialBuilding>;
using BuildCommunityTutorial = BuildKindTutorial<TutorialType::BuildCommunity, CommunityBuilding>;

// Finished once some building on the island has a road.
class BuildRoadTutorial final : public IslandTutorial {
public:
    BuildRoadTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                      PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : IslandTutorial(std::move(storage), TutorialType::BuildRoad, tutorialManager, islandsManager, popupManager,
                         gameStats, worldMap) {}
    bool CanQuit() const override { return true; }
    void Begin() override;

protected:
    void Deinitialize() override;
    void OnIslandChanged(BaseIsland* island) override;

private:
    // The test is about buildings and not about roads: a road laid away from every building leaves
    // it false. The road event by itself is therefore not enough to finish the tutorial.
    bool AnyBuildingHasRoad() const;
    Subscription _roadAdded;
};

// Hands a new player the starting gift through its popup.
class StartingCurrenciesTutorial final : public IslandTutorial {
public:
    // The manager of the starting gift is passed in and kept, while the award comes back as an
    // event through _awarded. There are no steps in between, so the class has no TutorialState.
    StartingCurrenciesTutorial(StorageDictionary storage, TutorialManager& tutorialManager,
                               IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats,
                               WorldMap* worldMap, StartingCurrenciesManager* startingCurrenciesManager)
        : IslandTutorial(std::move(storage), TutorialType::StartingCurrencies, tutorialManager, islandsManager,
                         popupManager, gameStats, worldMap),
          _startingCurrenciesManager(startingCurrenciesManager) {}
    bool CanQuit() const override { return false; }
    void Begin() override;

protected:
    void Deinitialize() override;

private:
    StartingCurrenciesManager* _startingCurrenciesManager;
    Subscription _awarded;
};

// The about-you questions are not asked yet: as for a player whose age and
// gender are known, the tutorial finishes as it begins, which ends the
// initial tutorial.
class AboutYouTutorial final : public Tutorial {
public:
    // Derives from Tutorial directly and takes no world map, so the open island and hidden map
    // condition of IslandTutorial does not apply to it.
    AboutYouTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                     PopupManager* popupManager, GameStats* gameStats)
        : Tutorial(std::move(storage), TutorialType::AboutYou, tutorialManager, islandsManager, popupManager,
                   gameStats) {}
    bool CanQuit() const override { return false; }
    void Begin() override;
};

// ---- construction, upgrades, the warehouse, conversion and expansions ----

class FinishConstructionTutorial final : public BuildingTutorial<Building> {
public:
    // WaitForConstruction covers the time in which the player can do nothing but wait; TapBuilding
    // is the step that asks for an action. A building that is already complete has no waiting left
    // to do.
    enum class TutorialState : std::int32_t { None = 0, WaitForConstruction = 1, TapBuilding = 2 };
    FinishConstructionTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                               GameStats* s, WorldMap* w)
        : BuildingTutorial(std::move(storage), TutorialType::FinishConstruction, m, i, p, s, w) {}
    bool CanQuit() const override { return true; }
    void Begin() override;
    TutorialState State() const { return _state; }

protected:
    bool BuildingPredicate(const Building* building) const override;
    // Overridden because _buildingState belongs to the held building. Releasing the building but
    // keeping that subscription would let a building that is no longer taught move the steps.
    void ReleaseBuilding() override;
    void Deinitialize() override;

private:
    void SetState(TutorialState state);
    TutorialState _state = TutorialState::None;
    // Follows a single building, so it has to be made anew each time the tutorial moves to another
    // one.
    Subscription _buildingState;
};

class UpgradeBuildingTutorial final : public BuildingTutorial<Building> {
public:
    enum class TutorialState : std::int32_t { None = 0, OpenBuilding = 1, UpgradeBuilding = 2, RewardText = 3 };
    // Name of the flag in the tutorial's storage. Saves already written use this text, so changing
    // it would make them read as if no building had been upgraded.
    static constexpr const char* HasUpgradedBuildingKey = "HasUpgradedBuilding";
    UpgradeBuildingTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                            GameStats* s, WorldMap* w, const FeatureFlagProperties* featureFlags, GameState* gameState);
    bool CanQuit() const override { return true; }
    void Begin() override;
    TutorialState State() const { return _state; }
    bool HasUpgradedBuilding() const { return _hasUpgradedBuilding; }

protected:
    bool BuildingPredicate(const Building* building) const override;
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    // One description of the stored fields shared by all objects of the class, hence static. A new
    // field that should survive a reload has to be listed there as well as declared below.
    static const StoredFields<UpgradeBuildingTutorial>& Fields();
    void SetState(TutorialState state);
    const FeatureFlagProperties* _featureFlags;
    GameState* _gameState;
    // Stored, unlike a step that begins at None in each new object. It lets the tutorial tell
    // after a reload that the upgrade was already made, so the player is not asked for a second
    // one.
    bool _hasUpgradedBuilding = false;
    TutorialState _state = TutorialState::None;
    Subscription _upgradeStarted;
};

// A building was received into the warehouse; its view finishes it.
class WarehouseTutorial final : public IslandTutorial {
public:
    // One step is enough, as the dialog is the whole tutorial. The enum still has None, so that a
    // view can tell a tutorial that has not begun from one that is waiting for the dialog.
    enum class TutorialState : std::int32_t { None = 0, OpenDialog = 1 };
    WarehouseTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p, GameStats* s,
                      WorldMap* w, BuildingWarehouseManager* warehouse)
        : IslandTutorial(std::move(storage), TutorialType::Warehouse, m, i, p, s, w), _warehouse(warehouse) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }

protected:
    void Deinitialize() override;

private:
    BuildingWarehouseManager* _warehouse;
    TutorialState _state = TutorialState::None;
};

// The warehouse tour: a building moved in, then a slot unlocked.
class BigWarehouseTutorial final : public BuildingTutorial<Building> {
public:
    // The values jump from BuildingOpened at 4 to OpenWarehouse at 6. Adding one to the current
    // value is therefore not a way to reach the next step: from 4 it would give 5, which names no
    // state.
    enum class TutorialState : std::int32_t {
        None = 0, IntroText1 = 1, IntroText2 = 2, OpenBuilding = 3, BuildingOpened = 4,
        OpenWarehouse = 6, WarehouseOpened1 = 7, WarehouseOpened2 = 8, FinishText = 9
    };
    // The switch is copied in as a bool. A change of the setting after construction does not reach
    // this object.
    BigWarehouseTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                         GameStats* s, WorldMap* w, BuildingWarehouseManager* warehouse,
                         bool expansionWarehouseTutorialsEnabled)
        : BuildingTutorial(std::move(storage), TutorialType::BigWarehouse, m, i, p, s, w),
          _warehouse(warehouse),
          _expansionWarehouseTutorialsEnabled(expansionWarehouseTutorialsEnabled) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    // Carries no argument, so what it means depends on _state: the same call serves the first
    // intro text, the second and the closing one.
    void TextDismissed();

protected:
    bool BuildingPredicate(const Building* building) const override;
    // Here the removal can be the very thing being taught, since moving a building into the
    // warehouse takes it off the island. The base reaction, looking for another building or
    // stopping, would throw away the player's progress at that point.
    void OnBuildingRemoved(Building* building, IslandId islandId) override;
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    BuildingWarehouseManager* _warehouse;
    bool _expansionWarehouseTutorialsEnabled;
    TutorialState _state = TutorialState::None;
    Subscription _slotUnlocked;
};

class CurrencyConversionTutorial final : public BuildingTutorial<CommercialBuilding> {
public:
    // A text comes first, then the building has to be opened before its buttons can be shown.
    // ShowButtons depends on the building's popup, so the popup hooks matter to this step as well
    // as to the one before it.
    enum class TutorialState : std::int32_t { None = 0, IntroText = 1, OpenBuilding = 2, ShowButtons = 3 };
    CurrencyConversionTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                               GameStats* s, WorldMap* w, CurrencyConversionManager* conversions)
        : BuildingTutorial(std::move(storage), TutorialType::CurrencyConversion, m, i, p, s, w),
          _conversions(conversions) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    void TextDismissed();

protected:
    // Receives a CommercialBuilding already, so it only has to decide whether this one suits the
    // lesson and need not test for the kind.
    bool BuildingPredicate(const CommercialBuilding* building) const override;
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    CurrencyConversionManager* _conversions;
    TutorialState _state = TutorialState::None;
};

// The block with the most land among those the player can buy, with its
// gold given once and its gold price held still while it is taught.
class ExpansionTutorial final : public IslandTutorial {
public:
    // Four texts run before the player may act, then come opening the block, buying it and a last
    // text. TextDismissed serves both the texts before and the one after the purchase, so it has
    // to go by the current state.
    enum class TutorialState : std::int32_t {
        None = 0, IntroText1 = 1, IntroText2 = 2, IntroText3 = 3, IntroText4 = 4,
        OpenExpansion = 5, BuyExpansion = 6, FinishText = 7
    };
    // FortuneSpinnerTutorial uses the same text for its own key. They do not collide because each
    // tutorial is constructed with a StorageDictionary of its own, passed by value.
    static constexpr const char* HasGiftedCurrenciesKey = "HasGiftedCurrencies";
    ExpansionTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p, GameStats* s,
                      WorldMap* w, GameState* gameState, bool expansionWarehouseTutorialsEnabled);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    // Overridden because the end of this tutorial has more to settle than the base knows of: a
    // block whose price was held still must not stay that way once it is no longer taught.
    void Finish() override;
    TutorialState State() const { return _state; }
    void TextDismissed();
    ExpansionBlock* GetExpansionBlock() const { return _expansionBlock; }
    bool HasProvidedCurrencies() const { return _hasProvidedCurrencies; }
    Currency ExpansionGoldCost() const;

protected:
    void Deinitialize() override;
    void OnIslandChanged(BaseIsland* island) override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    static const StoredFields<ExpansionTutorial>& Fields();
    // Const although it records the block it finds, which is possible because _expansionBlock is
    // mutable. CanBegin is const too and can therefore run the search.
    bool FindExpansionBlock() const;
    void SetState(TutorialState state);
    // The lock follows the chosen block: a block no longer taught is let go.
    void LockBlock(ExpansionBlock* block);
    GameState* _gameState;
    bool _expansionWarehouseTutorialsEnabled;
    // Limits the gold to one gift. Without a stored flag, a player who reloaded in the middle of
    // the tutorial could be given the gold again at each start.
    bool _hasProvidedCurrencies = false;
    mutable ExpansionBlock* _expansionBlock = nullptr;
    // Kept apart from _expansionBlock so the old lock can still be found after the choice has
    // moved. If the choice goes from block A to block B, this still names A, and LockBlock can let
    // A go before it holds B.
    ExpansionBlock* _lockedBlock = nullptr;
    // Remembers which manager _expansionUnlocked is listening to, so it can be seen when the
    // subscription has to move to another one.
    ExpansionManager* _subscribedExpansions = nullptr;
    TutorialState _state = TutorialState::None;
    Subscription _expansionUnlocked;
};

// ---- chests and the wheel of fortune ----

// Through the shop to a chest that can be opened: the member says which.
class TreasureChestTutorial : public IslandTutorial {
public:
    // OpenChestTab and OpenChest both happen inside the shop. The view says through
    // ShopPopupOpened whether the chests tab is showing, which separates the two.
    enum class TutorialState : std::int32_t { None = 0, Intro = 1, OpenChestTab = 2, OpenChest = 3 };
    TreasureChestTutorial(StorageDictionary storage, TutorialType type, TutorialManager& m, IslandsManager* i,
                          PopupManager* p, GameStats* s, WorldMap* w, TreasureChestManager* chests)
        : IslandTutorial(std::move(storage), type, m, i, p, s, w), _chests(chests) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    // Empty while no chest has been chosen. It is the chest this run is about, whereas
    // GetOpenableTreasureChestType answers afresh at each call and may name another or none.
    std::optional<TreasureChestType> ChestType() const { return _treasureChestType; }
    // From the view: the shop shows, on the chests tab or not.
    void ShopPopupOpened(bool correctTab);
    // Ends on the wish to open a chest, not on the opening, and does so whatever step is current.
    // Finish is virtual, so PaidTreasureChestTutorial runs its own version here.
    void OnChestOpenIntent() { Finish(); }
    virtual std::optional<TreasureChestType> GetOpenableTreasureChestType() const = 0;

protected:
    TreasureChestManager* Chests() const { return _chests; }
    // The part of the starting condition that differs between chest tutorials. Subclasses fill
    // this in and leave CanBegin alone, so the shared conditions stay in one place.
    virtual bool OwnCanBegin() const = 0;
    virtual void OnChestOpenableChanged(TreasureChestType type) = 0;
    // Protected, not private as in most other tutorials here, so that a subclass can move the step
    // when the set of openable chests changes.
    void SetState(TutorialState state);
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SubscribeOpenable();
    TreasureChestManager* _chests;
    std::optional<TreasureChestType> _treasureChestType;
    TutorialState _state = TutorialState::None;
    Subscription _openableChanged;
    Subscription _openIntent;
};

class WoodenTreasureChestTutorial final : public TreasureChestTutorial {
public:
    // Registered as TutorialType::TreasureChest, without Wooden in the name. That is the type to
    // look for when following this tutorial through the manager or a save.
    WoodenTreasureChestTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                                GameStats* s, WorldMap* w, TreasureChestManager* chests)
        : TreasureChestTutorial(std::move(storage), TutorialType::TreasureChest, m, i, p, s, w, chests) {}
    std::optional<TreasureChestType> GetOpenableTreasureChestType() const override;

protected:
    bool OwnCanBegin() const override;
    void OnChestOpenableChanged(TreasureChestType type) override;
};

// Runs again each time a paid chest's worth of keys was gained since the
// balance it last recorded for that chest.
class PaidTreasureChestTutorial final : public TreasureChestTutorial {
public:
    // The stored text itself ends in Key, unlike the other key constants in this header. Saves use
    // it in that form, so it must not be tidied up.
    static constexpr const char* ShownForCurrencyBalancesKey = "ShownForCurrencyBalancesKey";
    PaidTreasureChestTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                              GameStats* s, WorldMap* w, TreasureChestManager* chests, GameState* gameState,
                              const FeatureFlagProperties* featureFlags);
    std::optional<TreasureChestType> GetOpenableTreasureChestType() const override;
    void Finish() override;
    const ShownForCurrencyBalances& ShownBalances() const { return _shown; }
    void StoreShownCurrencyBalance(TreasureChestType type, bool floor);

protected:
    bool IsTracked() const override { return false; }
    // Goes together with the recorded balances: they decide when another run is due, and this
    // allows a run after the tutorial has already finished once. Without it the first run would be
    // the last.
    bool IsRepeatable() const override { return true; }
    bool OwnCanBegin() const override;
    void OnChestOpenableChanged(TreasureChestType type) override;

private:
    // The chest's key price; none for a chest whose price is not positive.
    std::optional<Currency> KeyCost(TreasureChestType type) const;
    // Spending keys lowers the balance that later gains are measured from. Suppose a chest costs
    // 10 keys and 35 is recorded: after a purchase 25 are left, and with the record still at 35
    // the next run would wait for 45, twenty keys away and not ten.
    void OnChestPurchasedWithKeys(TreasureChestType type);
    GameState* _gameState;
    const FeatureFlagProperties* _featureFlags;
    // Recorded per chest, since each has its own price. With a price of 10 keys and a recorded
    // balance of 25, the tutorial is due again at 35. At 26 the player could afford the chest, but
    // too little has been gained since the last run.
    ShownForCurrencyBalances _shown;
    Subscription _purchased;
};

class FortuneSpinnerTutorial final : public IslandTutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, OpenPopup = 1, Explanation = 2, TimeToSpin = 3, ClosePopup = 4 };
    // The permission to start has a storage key of its own, so it can be granted in one session
    // and used in a later one.
    static constexpr const char* IsAllowedToStartKey = "IsAllowedToStart";
    static constexpr const char* HasGiftedCurrenciesKey = "HasGiftedCurrencies";
    FortuneSpinnerTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i, PopupManager* p,
                           GameStats* s, WorldMap* w, GameState* gameState, WheelOfFortune* wheel,
                           const FeatureFlagProperties* featureFlags);
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    bool IsAllowedToStart() const { return _isAllowedToStart; }
    bool HasProvidedCurrencies() const { return _hasProvidedCurrencies; }
    // The explanation's continue: the spins' gift, once per save.
    void TextDismissed();

protected:
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    static const StoredFields<FortuneSpinnerTutorial>& Fields();
    void SetState(TutorialState state);
    GameState* _gameState;
    WheelOfFortune* _wheel;
    const FeatureFlagProperties* _featureFlags;
    bool _isAllowedToStart = false;
    // Set apart from _state because the steps can be walked again after a reload, while the spins
    // may be given once. TextDismissed is where that matters.
    bool _hasProvidedCurrencies = false;
    TutorialState _state = TutorialState::None;
    // The spin is an event of the wheel and not of the popup, so the popup hooks alone would not
    // show that the player has spun.
    Subscription _wheelSpun;
};

// ---- the world map ----

class WorldMapTutorial : public Tutorial {
public:
    WorldMapTutorial(StorageDictionary storage, TutorialType type, TutorialManager& tutorialManager,
                     IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : Tutorial(std::move(storage), type, tutorialManager, islandsManager, popupManager, gameStats),
          _worldMap(worldMap) {}
    bool CanBegin() const override;

protected:
    // Protected, so subclasses use the map directly; IslandTutorial keeps its own pointer private
    // behind a getter.
    WorldMap* _worldMap;
};

class WorldMapStartTutorial final : public WorldMapTutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, UnlockNewIslandsText = 1, MoveAirshipText = 2 };
    WorldMapStartTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                          PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : WorldMapTutorial(std::move(storage), TutorialType::WorldMapStart, tutorialManager, islandsManager,
                           popupManager, gameStats, worldMap) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    // As in StartTutorial, the view only reports that the text was shown. Which text comes next,
    // or whether the tutorial is over, depends on the current state.
    void TextShown();

private:
    void SetState(TutorialState state);
    TutorialState _state = TutorialState::None;
};

// Derives from Tutorial and not from WorldMapTutorial, so it brings a starting condition of its
// own. The ReturnToWorldMap step shows why the map cannot simply be taken for granted: the player
// may leave it while the tutorial runs.
class WorldMapUnlockIslandTutorial final : public Tutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, OpenIslandPopup = 1, PressUnlockIsland = 2, ReturnToWorldMap = 3 };
    // Island ids count from zero while the island names count from one, so id 2 is Island03.
    static constexpr std::int32_t UnlockIslandId = 2;  // Island03
    static constexpr double OverrideTravelDuration = 5.0;
    // Both prices are zero, so neither cash nor gold can hold the player up. That matters because
    // CanQuit is false: a price the player could not pay would leave them with no way on.
    static constexpr std::int64_t OverrideCashCost = 0;
    static constexpr std::int64_t OverrideGoldCost = 0;

    WorldMapUnlockIslandTutorial(StorageDictionary storage, TutorialManager& tutorialManager,
                                 IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats,
                                 WorldMap* worldMap, AirshipState* airship)
        : Tutorial(std::move(storage), TutorialType::WorldMapUnlockIsland, tutorialManager, islandsManager,
                   popupManager, gameStats),
          _worldMap(worldMap),
          _airship(airship) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    WorldMap* GetWorldMap() const { return _worldMap; }

protected:
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    // Works the step out from the present situation and does not count forward. The airship, the
    // map's visibility and the popups change independently of each other, so no fixed order of
    // steps can be relied on.
    void DetermineTutorialState();
    void SetState(TutorialState state);
    WorldMap* _worldMap;
    AirshipState* _airship;
    TutorialState _state = TutorialState::None;
    Subscription _airshipChanged;
    Subscription _visibilityChanged;
};

// Belongs to the world-map lessons but is an IslandTutorial: its texts are meant for a player who
// is back on an island with the map hidden.
class WorldMapWrapUpTutorial final : public IslandTutorial {
public:
    enum class TutorialState : std::int32_t { None = 0, BuildMoreText = 1, UnlockMoreIslandsText = 2 };
    WorldMapWrapUpTutorial(StorageDictionary storage, TutorialManager& tutorialManager, IslandsManager* islandsManager,
                           PopupManager* popupManager, GameStats* gameStats, WorldMap* worldMap)
        : IslandTutorial(std::move(storage), TutorialType::WorldMapWrapUp, tutorialManager, islandsManager,
                         popupManager, gameStats, worldMap) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    void TextShown();

private:
    void SetState(TutorialState state);
    TutorialState _state = TutorialState::None;
};

// ---- uncollected quests ----

class UncollectedQuestsTutorial final : public IslandTutorial {
public:
    // ScrollingToItem stands between opening the popup and collecting because the wanted row may
    // be out of view at first. Pointing at it has to wait until the scroll has ended and the view
    // has said whether the row exists.
    enum class TutorialState : std::int32_t { None = 0, OpenQuestsPopup = 1, ScrollingToItem = 2, CollectQuest = 3 };
    UncollectedQuestsTutorial(StorageDictionary storage, TutorialManager& tutorialManager,
                              IslandsManager* islandsManager, PopupManager* popupManager, GameStats* gameStats,
                              WorldMap* worldMap, OngoingQuestsManager* ongoingQuestsManager)
        : IslandTutorial(std::move(storage), TutorialType::UncollectedQuests, tutorialManager, islandsManager,
                         popupManager, gameStats, worldMap),
          _ongoingQuestsManager(ongoingQuestsManager) {}
    bool CanBegin() const override;
    bool CanQuit() const override { return false; }
    void Begin() override;
    TutorialState State() const { return _state; }
    OngoingQuestsManager* OngoingQuests() const { return _ongoingQuestsManager; }
    // From the view when the quest list's scroll ended: whether the row of
    // the quest to collect exists.
    void PopupScrolledToItem(bool hasItem);
    // Finishes without looking at the step, so a quest collected early, for instance while the
    // list is still scrolling, ends the tutorial too.
    void OnQuestCollected() { Finish(); }

protected:
    void Deinitialize() override;
    void OnPopupOpened(const std::shared_ptr<PopupRequest>& request) override;
    void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) override;

private:
    void SetState(TutorialState state);
    OngoingQuestsManager* _ongoingQuestsManager;
    TutorialState _state = TutorialState::None;
    Subscription _questCollected;
};

// ---- triggers ----

// A trigger that follows one event of one source; the subscription goes
// whenever the trigger is disabled.
template <typename Source>
class SourceTutorialTrigger : public TutorialTrigger {
public:
    // The manager goes to the base and is also kept here, so that subclasses can reach it from
    // their event handlers. The source is only stored; nothing is subscribed until the trigger is
    // enabled.
    SourceTutorialTrigger(TutorialManager& tutorialManager, Source* source)
        : TutorialTrigger(tutorialManager), _manager(tutorialManager), _source(source) {}

protected:
    void DisableImpl() override { _subscription.Reset(); }

    TutorialManager& _manager;
    Source* _source;
    // There is one handle, and DisableImpl resets just this one. A subclass that followed a second
    // event would need its own handle and its own DisableImpl, or that event would still fire
    // after the trigger was disabled.
    Subscription _subscription;
};

// Any show or hide of the world map.
class WorldMapTutorialTrigger final : public SourceTutorialTrigger<WorldMap> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    // The trigger sets no condition of its own, so both showing and hiding the map count. Whether
    // a tutorial fits the moment is left to that tutorial's CanBegin.
    bool CanStart() const override { return true; }
    void EnableImpl() override;
};

// A change of the builds under way while no crane (beyond the threshold) is free.
class BuildCountTutorialTrigger final : public SourceTutorialTrigger<CraneManager> {
public:
    BuildCountTutorialTrigger(TutorialManager& tutorialManager, CraneManager* craneManager, int diff)
        : SourceTutorialTrigger(tutorialManager, craneManager), _diff(diff) {}

protected:
    bool CanStart() const override;
    void EnableImpl() override;

private:
    // Number of free cranes that is still tolerated. With 0 all cranes have to be busy; with 1 the
    // trigger can start while one is idle.
    int _diff;
};

// Every building built.
class BuildingBuiltTutorialTrigger final : public SourceTutorialTrigger<GameStats> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override { return true; }
    void EnableImpl() override;
};

// Unlike the triggers that accept each event, this one has a real CanStart: a change among the
// ongoing quests does not by itself mean that one is waiting to be collected.
class UncollectedQuestsTrigger final : public SourceTutorialTrigger<OngoingQuestsManager> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override;
    void EnableImpl() override;
};

// A building received into the warehouse while it holds any.
class WarehouseBuildingAddedTutorialTrigger final : public SourceTutorialTrigger<BuildingWarehouseManager> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    // Asked in addition to the event, because a building having been received does not prove that
    // one is still there when the question is put.
    bool CanStart() const override;
    void EnableImpl() override;
};

// Every level-up the player is shown.
class LevelUpTutorialTrigger final : public SourceTutorialTrigger<GameState> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    bool CanStart() const override { return true; }
    void EnableImpl() override;
};

// Any change of what chests can be opened, while the wooden one can.
class TreasureChestAvailableTrigger final : public SourceTutorialTrigger<TreasureChestManager> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    // The event covers chests of any type, so the check narrows it to the wooden one. A change
    // that only concerns a paid chest does not start anything while the wooden chest is closed to
    // the player.
    bool CanStart() const override;
    void EnableImpl() override;
};

// A gain of paid chest keys once the wooden chest was taught.
class PaidTreasureChestAvailableTrigger final : public SourceTutorialTrigger<GameState> {
public:
    using SourceTutorialTrigger::SourceTutorialTrigger;

protected:
    // The source is GameState and not the TreasureChestManager, since the key balance is what is
    // followed. Waiting until the wooden chest was taught keeps the two chest tutorials from
    // competing for a new player.
    bool CanStart() const override;
    void EnableImpl() override;
};

}  // namespace Korv
