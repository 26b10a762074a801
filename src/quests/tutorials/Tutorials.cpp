/*
 * Guides the player through short lessons, from picking a character and placing buildings to
 * chests, the world map and the fortune wheel, and listens for the game events that may start
 * them. CanBegin tests the conditions, Begin subscribes to events and sets a first state, and
 * texts, popups and events then move that state on until Finish. A new state goes out as a number
 * through StateChanged. The base Begin can already end a run during its island check, so several
 * Begin methods compare ActiveTutorial with themselves before going on. SilentFinish replaces the
 * normal start when a lesson no longer applies, and Stop ends one whose target is missing.
 * Deinitialize drops the subscriptions and held objects of a run.
 */
#include "quests/tutorials/Tutorials.h"

#include <memory>

#include "buildings/BuildConfirmPopupRequest.h"
#include "chests/TreasureChest.h"
#include "chests/TreasureChestManager.h"
#include "chests/TreasureChestProperties.h"
#include "core/EnumNames.h"
#include "minigames/WheelOfFortune.h"
#include "minigames/WheelOfFortunePopupRequest.h"
#include "shop/ShopPopupRequest.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingWarehouseManager.h"
#include "buildings/BuildingsManager.h"
#include "buildings/WarehousePopup.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CommunityBuilding.h"
#include "buildings/CraneManager.h"
#include "buildings/ResidentialBuilding.h"
#include "economy/FlyingCurrenciesData.h"
#include "content/FeatureFlagProperties.h"
#include "economy/CurrencyConversionManager.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "economy/UpspeedableProcessBase.h"
#include "island/BuyExpansionPopupRequest.h"
#include "island/ExpansionBlock.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IslandProperties.h"
#include "island/IslandsManager.h"
#include "quests/OngoingQuestsManager.h"
#include "quests/QuestPopupRequest.h"
#include "quests/TutorialManager.h"
#include "ui/popups/PopupManager.h"
#include "worldmap/AirshipState.h"
#include "worldmap/IslandPopup.h"
#include "worldmap/WorldMap.h"

namespace Korv {

// A missing world map counts as a hidden one, so only a visible map holds the tutorial back. An
// island must also be current, since the derived tutorials look for their targets on it.
bool IslandTutorial::CanBegin() const {
    return Tutorial::CanBegin() && !(_worldMap && _worldMap->IsVisible()) && Islands() &&
           Islands()->CurrentIsland() != nullptr;
}

// ---- a building of the island ----

bool BuildingTutorialBase::StandsOnIsland(const Building* building, const Island* island) const {
    // Checked against the island's own list: a building let go of while the
    // tutorial did not run may be gone.
    for (int i = 0; i < island->BuildingCount(); ++i)
        if (island->GetBuilding(i) == building) return building->GetIslandId() == island->GetIslandId();
    return false;
}

// Keeps the held building while it still stands on the current island and still qualifies;
// otherwise it lets it go and takes the first qualifying one in the island's list order. Returns
// whether a building is held afterwards, so callers can use it both as a search and as a validity
// check.
bool BuildingTutorialBase::FindBuilding() {
    BaseIsland* current = Islands() ? Islands()->CurrentIsland() : nullptr;
    auto* island = dynamic_cast<Island*>(current);
    // A current island that is not an Island has no building list to search, so whatever is held
    // is let go and the search fails.
    if (!island) {
        if (_building) ReleaseBuilding();
        return false;
    }
    // StandsOnIsland has to come first: it compares addresses before it reads anything, whereas
    // Qualifies reads the building straight away and must not be handed one that has left the
    // list.
    if (_building && !(StandsOnIsland(_building, island) && Qualifies(_building))) ReleaseBuilding();
    if (!_building) {
        for (int i = 0; i < island->BuildingCount(); ++i) {
            auto* building = dynamic_cast<Building*>(island->GetBuilding(i));
            if (building && Qualifies(building)) {
                _building = building;
                break;
            }
        }
    }
    return _building != nullptr;
}

// The base conditions are tested first, so no search runs and no building is remembered while the
// world map is open or no island is current.
bool BuildingTutorialBase::CanBegin() const {
    // Looking for the building remembers it, as the begin needs it.
    return IslandTutorial::CanBegin() && const_cast<BuildingTutorialBase*>(this)->FindBuilding();
}

// Leaves the old island before looking at the new one: the removal subscription and the held
// building go first, then the base learns of the change, then the search runs. When nothing
// qualifies the run stops and no subscription is made.
void BuildingTutorialBase::OnIslandChanged(BaseIsland* island) {
    _buildingRemoved.Reset();
    if (_building) ReleaseBuilding();
    IslandTutorial::OnIslandChanged(island);
    if (!FindBuilding()) {
        Stop();
        return;
    }
    // Subscribed last, on the island the building was just found on, so a removal reported here
    // concerns the same list that FindBuilding searched.
    if (Island* own = CurrentIsland())
        _buildingRemoved = own->BuildingRemovedEvent.Subscribe(
            [this](Building* building, IslandId id) { OnBuildingRemoved(building, id); });
}

// Removals of other buildings are ignored. When the held one goes, another qualifying building
// takes its place and the state is announced again, because the step is the same but its target
// has changed; without a replacement the run stops.
void BuildingTutorialBase::OnBuildingRemoved(Building* building, IslandId) {
    if (building != _building) return;
    ReleaseBuilding();
    if (FindBuilding()) FireStateChangedEvent();
    else Stop();
}

void BuildingTutorialBase::Deinitialize() {
    if (_building) ReleaseBuilding();
    _buildingRemoved.Reset();
    IslandTutorial::Deinitialize();
}

// The base holds a plain Building; this gives it back as the type the tutorial works with. The
// cast yields null when nothing is held, so callers have to test the result.
template <typename T>
T* BuildingTutorial<T>::GetBuilding() const {
    return dynamic_cast<T*>(HeldBuilding());
}

// Tests the type before the predicate, so BuildingPredicate can rely on a pointer that is not null
// and already has the right class.
template <typename T>
bool BuildingTutorial<T>::Qualifies(const Building* building) const {
    const auto* typed = dynamic_cast<const T*>(building);
    return typed && BuildingPredicate(typed);
}

// The member templates are defined in this source file, so the types used elsewhere must be
// instantiated here. A tutorial for a further building class needs its own line, or linking fails.
template class BuildingTutorial<Building>;
template class BuildingTutorial<CommercialBuilding>;

// ---- character select ----

CharacterSelectTutorial::CharacterSelectTutorial(StorageDictionary storage, TutorialManager& tutorialManager,
                                                 IslandsManager* islandsManager, PopupManager* popupManager,
                                                 GameStats* gameStats, WorldMap* worldMap)
    : IslandTutorial(std::move(storage), TutorialType::CharacterSelect, tutorialManager, islandsManager, popupManager,
                     gameStats, worldMap) {}

// An unknown character type means that the player has not chosen yet; once a choice exists there
// is nothing left to ask.
bool CharacterSelectTutorial::CanBegin() const {
    return IslandTutorial::CanBegin() && Manager().GetTutorialCharacterType() == TutorialCharacterType::Unknown;
}

// Repeats the check of CanBegin before the base Begin runs, so a choice that is already there ends
// the tutorial silently and no subscription is made.
void CharacterSelectTutorial::Begin() {
    if (Manager().GetTutorialCharacterType() != TutorialCharacterType::Unknown) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
    _characterChanged = Manager().TutorialCharacterChangedEvent.Subscribe([this](TutorialCharacterType c) {
        // A change back to Unknown is not a choice: it only announces the state again and leaves
        // the run open. A change to another value finishes it.
        if (c == TutorialCharacterType::Unknown) {
            FireStateChangedEvent();
            return;
        }
        Finish();
    });
}

void CharacterSelectTutorial::Deinitialize() {
    _characterChanged.Reset();
    IslandTutorial::Deinitialize();
}

// ---- start ----

void StartTutorial::Begin() {
    IslandTutorial::Begin();
    SetState(TutorialState::WelcomeText);
}

void StartTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Shows the texts in a fixed order, one step per call. After Begin has set WelcomeText, the first
// call leads to IntroductionText, the second to BuildCityText and the third finishes.
void StartTutorial::TextShown() {
    switch (_state) {
        case TutorialState::None: SetState(TutorialState::WelcomeText); break;
        case TutorialState::WelcomeText: SetState(TutorialState::IntroductionText); break;
        case TutorialState::IntroductionText: SetState(TutorialState::BuildCityText); break;
        case TutorialState::BuildCityText: Finish(); break;
    }
}

// ---- build ----

void BuildTutorial::Begin() {
    IslandTutorial::Begin();
    if (!Manager().HasActiveTutorial() || Manager().ActiveTutorial() != this) return;  // stopped on the island check
    // A fitting building that already stands on the island fulfils the lesson, so the player is
    // not sent to the shop for another one.
    if (IslandHasCorrectBuilding()) {
        Finish();
        return;
    }
    SetState(TutorialState::OpenShop);
}

// Looks at the type only, not at the building's state, so one that is still under construction
// counts as well.
bool BuildTutorial::IslandHasCorrectBuilding() const {
    Island* island = CurrentIsland();
    if (!island) return false;
    for (int i = 0; i < island->BuildingCount(); ++i)
        if (IsCorrectBuildingType(island->GetBuilding(i))) return true;
    return false;
}

// Filters changes while the state is ConfirmBuild: from there only None is accepted, or OpenShop
// once no placement is going on. For example, when the last popup closes during placement,
// OnPopupClosed asks for OpenShop, but _isBuilding is true and the step stays as it is. From the
// other states every change passes.
void BuildTutorial::SetState(TutorialState state) {
    const auto accepted = [&] {
        switch (_state) {
            case TutorialState::None: return true;
            case TutorialState::ConfirmBuild:
                return state == TutorialState::None || (state == TutorialState::OpenShop && !_isBuilding);
            default: return true;
        }
    }();
    if (!accepted) return;
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Shared by the island change and Deinitialize, so the three subscriptions to the island and its
// builder are dropped together.
void BuildTutorial::Unsubscribe() {
    _buildingAdded.Reset();
    _startBuilding.Reset();
    _stopBuilding.Reset();
}

// Moves the subscriptions to the new island. The old ones are dropped before the base call, so
// events of the island being left no longer reach this tutorial; with no island to build on, the
// run stops.
void BuildTutorial::OnIslandChanged(BaseIsland* island) {
    Unsubscribe();
    IslandTutorial::OnIslandChanged(island);
    Island* own = CurrentIsland();
    if (!own) {
        Stop();
        return;
    }
    _buildingAdded = own->BuildingAddedEvent.Subscribe([this](Building* building, IslandId) {
        // Only a building of the taught kind that is really under construction is sped up; others
        // added during the run keep their normal duration.
        if (!IsCorrectBuildingType(building) || building->State() != BuildingState::Constructing) return;
        // The building asked for completes almost at once.
        if (const auto& process = building->ConstructionUpspeedableProcess()) process->OverrideDuration(BuildDuration);
    });
    BuildingBuilder& builder = own->BuildingBuilder();
    _startBuilding = builder.StartBuildingEvent.Subscribe([this](BuildingPreview*, bool) { _isBuilding = true; });
    _stopBuilding = builder.StopBuildingEvent.Subscribe([this](BuildingPreview*) {
        // Cleared before the state is set, because SetState refuses to go from ConfirmBuild to
        // OpenShop while _isBuilding is true. Without this order an abandoned placement would
        // leave the player stuck on the confirm step.
        _isBuilding = false;
        // The end of building mode does not tell whether something was placed, so the island
        // itself is asked: a fitting building finishes the lesson, otherwise it goes back to the
        // shop.
        if (IslandHasCorrectBuilding()) {
            Finish();
            return;
        }
        SetState(TutorialState::OpenShop);
    });
}

// Other kinds of popup leave the state alone. Both requests still pass through the filter in
// SetState, so a building popup opened during ConfirmBuild changes nothing.
void BuildTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<BuildingPopupRequest>(request)) SetState(TutorialState::ConfirmBuilding);
    else if (std::dynamic_pointer_cast<BuildConfirmPopupRequest>(request)) SetState(TutorialState::ConfirmBuild);
}

// Popups can be stacked or follow one another, so the lesson returns to the shop step only when
// none is showing any more, whichever one was closed.
void BuildTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>&, bool) {
    if (Popups() && !Popups()->IsShowingPopup()) SetState(TutorialState::OpenShop);
}

void BuildTutorial::ShopPopupWrongTabOpened() { SetState(TutorialState::SelectTab); }

// Makes sure the player can pay for the building about to be pointed at. The gift covers only what
// is missing and is given before the state changes, so the purchase is affordable when the step
// appears. Nothing is recorded about it; CanAfford alone decides whether another gift is due the
// next time the tab opens.
void BuildTutorial::ShopPopupCorrectTabOpened(const BuildingProperties* firstBuilding) {
    // A tab without a building to point at hands out no gift.
    if (firstBuilding && _gameState && _buildingsManager) {
        const Currency cost = _buildingsManager->GetConstructionCost(*firstBuilding);
        if (!_gameState->CanAfford(cost)) {
            const Currency missing = _gameState->Balance()->MissingCurrency(cost);
            _gameState->EarnCurrencies(missing, CurrenciesEarnedReason::TutorialGift, FlyingCurrenciesData(nullptr, 0, 1.0f));
        }
    }
    SetState(TutorialState::SelectBuilding);
}

// The state is written directly instead of through SetState, so ending the run does not announce
// one more step.
void BuildTutorial::Deinitialize() {
    Unsubscribe();
    _isBuilding = false;
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// The template's building class decides what counts as correct. The cast also gives null for a
// null tile or for one that is no building at all, so the caller can pass grid tiles untested.
template <TutorialType Kind, typename BuildingClass>
bool BuildKindTutorial<Kind, BuildingClass>::IsCorrectBuildingType(const GridTile* b) const {
    return dynamic_cast<const BuildingClass*>(b) != nullptr;
}
// One instantiation for each building lesson; a new kind has to be listed here because the
// template body is not visible to other source files.
template class BuildKindTutorial<TutorialType::BuildResidential, ResidentialBuilding>;
template class BuildKindTutorial<TutorialType::BuildCommercial, CommercialBuilding>;
template class BuildKindTutorial<TutorialType::BuildCommunity, CommunityBuilding>;

// ---- road ----

bool BuildRoadTutorial::AnyBuildingHasRoad() const {
    // Goes through the tiles in the building list and skips those that are not a Building. One
    // connected building is enough, and without an island the answer is no.
    Island* island = CurrentIsland();
    if (!island) return false;
    for (int i = 0; i < island->BuildingCount(); ++i) {
        const auto* building = dynamic_cast<const Building*>(island->GetBuilding(i));
        if (building && building->HasRoad()) return true;
    }
    return false;
}

void BuildRoadTutorial::Begin() {
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    // The subscription made on the island change reports only roads added later, so a connection
    // that already exists has to be looked for here.
    if (AnyBuildingHasRoad()) Finish();
}

// The old island's subscription goes first, so a road added there can no longer finish the lesson
// once the player is on another island.
void BuildRoadTutorial::OnIslandChanged(BaseIsland* island) {
    _roadAdded.Reset();
    IslandTutorial::OnIslandChanged(island);
    Island* own = CurrentIsland();
    if (!own) {
        Stop();
        return;
    }
    // A new road does not finish the lesson by itself. The check runs again after each one, so a
    // road laid piece by piece counts from the moment some building reports a connection.
    _roadAdded = own->RoadAddedEvent.Subscribe([this](Road*, IslandId) {
        if (AnyBuildingHasRoad()) Finish();
    });
}

void BuildRoadTutorial::Deinitialize() {
    _roadAdded.Reset();
    IslandTutorial::Deinitialize();
}

// ---- starting currencies ----

void StartingCurrenciesTutorial::Begin() {
    // Without a manager, or with everything already collected, the popup would have nothing to
    // offer, so the lesson ends before the base Begin.
    if (!_startingCurrenciesManager || _startingCurrenciesManager->HasCollectedAllCurrencies()) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
    // Subscribed before the popup is requested, so an award that follows from the popup always
    // finds the handler in place.
    _awarded = _startingCurrenciesManager->AwardedAllCurrenciesEvent.Subscribe([this] { Finish(); });
    if (Popups())
        Popups()->RequestSinglePopup(std::make_shared<StartingCurrenciesPopupRequest>(_startingCurrenciesManager));
}

void StartingCurrenciesTutorial::Deinitialize() {
    _awarded.Reset();
    IslandTutorial::Deinitialize();
}

// ---- about you ----

void AboutYouTutorial::Begin() {
    // Begins and finishes within one call: it passes through the normal start and end without a
    // step or a wait of its own.
    Tutorial::Begin();
    Finish();
}

// ---- finish construction ----

bool FinishConstructionTutorial::BuildingPredicate(const Building* b) const {
    // Both phases before a building becomes usable count: still being built, and built but waiting
    // for the player to complete it.
    return b->State() == BuildingState::Constructing || b->State() == BuildingState::WaitingForConstructionFinish;
}

void FinishConstructionTutorial::Begin() {
    // Saves from before this tutorial was taught are past it.
    if (Manager().IsTutorialFinished(TutorialType::BuildCommunity)) {
        SilentFinish();
        return;
    }
    BuildingTutorial::Begin();
    Building* building = GetBuilding();
    // The base Begin can end the run on its island check or leave no building held, and the
    // subscription below needs a building to listen to.
    if (Manager().ActiveTutorial() != this || !building) return;
    // Only the change to Normal ends the lesson, since that is when construction is over; moving
    // from Constructing to WaitingForConstructionFinish does not finish it.
    _buildingState = building->StateChangedEvent.Subscribe([this](BuildingState state) {
        if (state == BuildingState::Normal) Finish();
    });
    // The first step depends on how far the building is: one that is Constructing starts at
    // WaitForConstruction, one that is already waiting for its completion starts at TapBuilding.
    SetState(building->State() == BuildingState::Constructing ? TutorialState::WaitForConstruction
                                                              : TutorialState::TapBuilding);
}

void FinishConstructionTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// The state subscription belongs to the held building, so it is dropped together with it and
// before the base forgets which building that was.
void FinishConstructionTutorial::ReleaseBuilding() {
    _buildingState.Reset();
    BuildingTutorial::ReleaseBuilding();
}

void FinishConstructionTutorial::Deinitialize() {
    BuildingTutorial::Deinitialize();
    _state = TutorialState::None;
}

// ---- upgrade ----

const StoredFields<UpgradeBuildingTutorial>& UpgradeBuildingTutorial::Fields() {
    // Names the stored key and its member in one place, so the read in the constructor and the
    // write after an upgrade cannot drift apart. The table is static and built on the first call.
    static const StoredFields<UpgradeBuildingTutorial> fields{
        Stored(HasUpgradedBuildingKey, &UpgradeBuildingTutorial::_hasUpgradedBuilding, false),
    };
    return fields;
}

UpgradeBuildingTutorial::UpgradeBuildingTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                                 PopupManager* p, GameStats* s, WorldMap* w,
                                                 const FeatureFlagProperties* featureFlags, GameState* gameState)
    : BuildingTutorial(std::move(storage), TutorialType::UpgradeBuilding, m, i, p, s, w),
      _featureFlags(featureFlags),
      _gameState(gameState) {
    // Restores the flag from the save, so an upgrade started in an earlier session still counts
    // when Begin runs.
    Fields().Read(*this, Storage());
}

// The building must be free to start an upgrade now, which rules out one under construction or
// already upgrading.
bool UpgradeBuildingTutorial::BuildingPredicate(const Building* b) const {
    return b->State() == BuildingState::Normal && !b->IsUpgrading();
}

void UpgradeBuildingTutorial::Begin() {
    // Ends silently when the feature is off or its properties are missing, and also for a player
    // who has finished the community building lesson and is therefore past this point.
    if (!_featureFlags || !_featureFlags->UpgradeTutorialEnabled() ||
        Manager().IsTutorialFinished(TutorialType::BuildCommunity)) {
        SilentFinish();
        return;
    }
    BuildingTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    // The upgrade was started in an earlier run that did not reach its end. Only the closing text
    // was left, so the lesson finishes instead of asking for a second upgrade.
    if (_hasUpgradedBuilding) {
        Finish();
        return;
    }
    // The event covers every building, so the lesson advances even if the player upgrades one
    // other than the held building. The flag is saved before the reward text appears, so leaving
    // the game at that text does not lose the progress.
    _upgradeStarted = Building::AnyUpgradeStartedEvent.Subscribe([this] {
        _hasUpgradedBuilding = true;
        Fields().Write(*this, Storage());
        SetState(TutorialState::RewardText);
    });
    // Left at None the player would see nothing until some building popup
    // opened: the tutorial asks for one from the start.
    SetState(TutorialState::OpenBuilding);
}

void UpgradeBuildingTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void UpgradeBuildingTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    const auto popup = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
    if (!popup) return;
    // Every building popup tops the balance up to its upgrade, so the step
    // can always be paid.
    if (popup->Building && _gameState) {
        const Currency cost = popup->Building->UpgradeCost();
        if (!_gameState->CanAfford(cost))
            _gameState->EarnCurrencies(_gameState->Balance()->MissingCurrency(cost), CurrenciesEarnedReason::TutorialGift,
                                       FlyingCurrenciesData(nullptr, 0, 1.0f));
    }
    SetState(TutorialState::UpgradeBuilding);
}

// Only the step that needs the popup goes back. If the upgrade has already started, the state is
// RewardText and closing the popup leaves that text in place.
void UpgradeBuildingTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (_state == TutorialState::UpgradeBuilding && std::dynamic_pointer_cast<BuildingPopupRequest>(request))
        SetState(TutorialState::OpenBuilding);
}

// Resets the state but not _hasUpgradedBuilding, which must outlive the run so that a later Begin
// can see it.
void UpgradeBuildingTutorial::Deinitialize() {
    _upgradeStarted.Reset();
    _state = TutorialState::None;
    BuildingTutorial::Deinitialize();
}

// ---- warehouse ----

bool WarehouseTutorial::CanBegin() const {
    // Needs the basic lessons done and at least one building in the warehouse that counts as new,
    // so there is something to show when the dialog opens.
    return IslandTutorial::CanBegin() && Manager().InitialTutorialFinished() && _warehouse &&
           _warehouse->NewBuildingCount() > 0;
}

// Has a single step, opening the dialog, so the state is set here directly and no SetState helper
// is needed.
void WarehouseTutorial::Begin() {
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    _state = TutorialState::OpenDialog;
    StateChanged(static_cast<std::int32_t>(_state));
}

void WarehouseTutorial::Deinitialize() {
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- the warehouse tour ----

bool BigWarehouseTutorial::BuildingPredicate(const Building* b) const {
    // The building has to be idle: standing, not upgrading and, if it is a commercial one, not
    // converting currency. For the other kinds the cast gives null and the conversion test drops
    // out.
    if (b->State() != BuildingState::Normal || b->IsUpgrading()) return false;
    const auto* commercial = dynamic_cast<const CommercialBuilding*>(b);
    return !(commercial && commercial->IsConverting());
}

// The count must be above 9, so the tenth building is the first that lets the tour begin.
// BuildingTutorial::CanBegin comes last because it walks the island's buildings.
bool BigWarehouseTutorial::CanBegin() const {
    // The cheap conditions first: this runs on every trigger.
    return _expansionWarehouseTutorialsEnabled && Stats() && Stats()->TotalNumberOfBuildingsBuilt().Value() > 9 &&
           BuildingTutorial::CanBegin();
}

void BigWarehouseTutorial::Begin() {
    if (!_expansionWarehouseTutorialsEnabled) {
        SilentFinish();
        return;
    }
    BuildingTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    SetState(TutorialState::IntroText1);
    if (_warehouse)
        _slotUnlocked = _warehouse->SlotUnlockedEvent.Subscribe([this](int) {
            // Unlocking a slot matters only while the second warehouse text is showing, where it
            // takes the player on just as dismissing that text does. In other steps the event is
            // ignored.
            if (_state == TutorialState::WarehouseOpened2) SetState(TutorialState::FinishText);
        });
}

void BigWarehouseTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Moves on only from steps that show a text. From IntroText1 two calls lead through IntroText2 to
// OpenBuilding; there the call does nothing, because that step waits for the building popup.
// OpenWarehouse waits for the warehouse popup in the same way.
void BigWarehouseTutorial::TextDismissed() {
    switch (_state) {
        case TutorialState::None: SetState(TutorialState::IntroText1); break;
        case TutorialState::IntroText1: SetState(TutorialState::IntroText2); break;
        case TutorialState::IntroText2: SetState(TutorialState::OpenBuilding); break;
        case TutorialState::BuildingOpened: SetState(TutorialState::OpenWarehouse); break;
        case TutorialState::WarehouseOpened1: SetState(TutorialState::WarehouseOpened2); break;
        case TutorialState::WarehouseOpened2: SetState(TutorialState::FinishText); break;
        case TutorialState::FinishText: Finish(); break;
        default: break;
    }
}

// Does not look at the current state, so a player who opens the building popup during the intro
// texts skips ahead to that step. A building popup that carries no building is not taken for one.
void BigWarehouseTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    const auto building = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
    if (building && building->Building) SetState(TutorialState::BuildingOpened);
    else if (std::dynamic_pointer_cast<BuildingWarehousePopupRequest>(request)) SetState(TutorialState::WarehouseOpened1);
}

// The effect of closing depends on the step. Closing the building popup leads on to OpenWarehouse,
// closing the warehouse at its first text goes back to OpenWarehouse, and closing it at the last
// text finishes the tour without a further tap.
void BigWarehouseTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    const auto building = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
    const bool warehouse = std::dynamic_pointer_cast<BuildingWarehousePopupRequest>(request) != nullptr;
    if (_state == TutorialState::BuildingOpened && building && building->Building) SetState(TutorialState::OpenWarehouse);
    else if (_state == TutorialState::WarehouseOpened1 && warehouse) SetState(TutorialState::OpenWarehouse);
    else if (_state == TutorialState::FinishText && warehouse) Finish();
}

void BigWarehouseTutorial::OnBuildingRemoved(Building* building, IslandId islandId) {
    // From the warehouse step on, the building may well go into it.
    if (static_cast<std::int32_t>(_state) <= 5) BuildingTutorial::OnBuildingRemoved(building, islandId);
}

// Ends the slot subscription before the base lets go of the building, and clears the state so that
// a later run starts from the first text.
void BigWarehouseTutorial::Deinitialize() {
    _slotUnlocked.Reset();
    _state = TutorialState::None;
    BuildingTutorial::Deinitialize();
}

// ---- currency conversion ----

bool CurrencyConversionTutorial::BuildingPredicate(const CommercialBuilding* b) const {
    // The popup must be able to offer a conversion, so the building may be neither upgrading nor
    // in the middle of converting.
    return b->State() == BuildingState::Normal && !b->IsUpgrading() && !b->IsConverting();
}

// The feature has to be both enabled and unlocked for this player. The building search comes last,
// so it is skipped while one of the simple conditions fails.
bool CurrencyConversionTutorial::CanBegin() const {
    return Manager().InitialTutorialFinished() && _conversions && _conversions->FeatureEnabled() &&
           _conversions->Unlocked() && BuildingTutorial::CanBegin();
}

void CurrencyConversionTutorial::Begin() {
    BuildingTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    SetState(TutorialState::IntroText);
}

void CurrencyConversionTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Dismissing the intro leads to OpenBuilding, where further calls do nothing until the popup
// opens. At ShowButtons the dismissal ends the lesson.
void CurrencyConversionTutorial::TextDismissed() {
    if (_state == TutorialState::None) SetState(TutorialState::IntroText);
    else if (_state == TutorialState::IntroText) SetState(TutorialState::OpenBuilding);
    else if (_state == TutorialState::ShowButtons) Finish();
}

namespace {
// True only for a building popup whose building is commercial. A request without a building gives
// a null pointer, which the cast passes on as null, so that case is false as well.
bool IsCommercialBuildingPopup(const std::shared_ptr<PopupRequest>& request) {
    const auto popup = std::dynamic_pointer_cast<BuildingPopupRequest>(request);
    return popup && dynamic_cast<const CommercialBuilding*>(popup->Building.get()) != nullptr;
}
}  // namespace

void CurrencyConversionTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (IsCommercialBuildingPopup(request)) SetState(TutorialState::ShowButtons);
}

// The second way to finish: the player may close the popup instead of dismissing the text at
// ShowButtons. Popups of other buildings do not count.
void CurrencyConversionTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (_state == TutorialState::ShowButtons && IsCommercialBuildingPopup(request)) Finish();
}

void CurrencyConversionTutorial::Deinitialize() {
    _state = TutorialState::None;
    BuildingTutorial::Deinitialize();
}

// ---- expansion ----

const StoredFields<ExpansionTutorial>& ExpansionTutorial::Fields() {
    // The one stored flag tells whether the gift was already given. It shares this table between
    // the constructor's read and the write in TextDismissed.
    static const StoredFields<ExpansionTutorial> fields{
        Stored(HasGiftedCurrenciesKey, &ExpansionTutorial::_hasProvidedCurrencies, false),
    };
    return fields;
}

ExpansionTutorial::ExpansionTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                     PopupManager* p, GameStats* s, WorldMap* w, GameState* gameState,
                                     bool expansionWarehouseTutorialsEnabled)
    : IslandTutorial(std::move(storage), TutorialType::Expansion, m, i, p, s, w),
      _gameState(gameState),
      _expansionWarehouseTutorialsEnabled(expansionWarehouseTutorialsEnabled) {
    Fields().Read(*this, Storage());
}

// More than 4 buildings are required, so the fifth is the first that qualifies. The block search
// goes last because it may count the tiles of every block on offer.
bool ExpansionTutorial::CanBegin() const {
    return _expansionWarehouseTutorialsEnabled && Stats() && Stats()->TotalNumberOfBuildingsBuilt().Value() > 4 &&
           IslandTutorial::CanBegin() && FindExpansionBlock();
}

// Picks the block to teach and remembers it, although the method is const. An earlier choice stays
// while it can still be unlocked; otherwise the unlockable block with the most land tiles wins, so
// that the player is not sent to buy mostly water.
bool ExpansionTutorial::FindExpansionBlock() const {
    auto* island = dynamic_cast<Island*>(Islands() ? Islands()->CurrentIsland() : nullptr);
    // Without an Island there is nothing to search, so the answer only tells whether an earlier
    // choice is still remembered.
    if (!island) return _expansionBlock != nullptr;
    if (_expansionBlock && _expansionBlock->CanUnlock()) return true;
    _expansionBlock = nullptr;
    // Starting below zero lets a block without any land be chosen when there is nothing better.
    int best = -1;
    const IsometricGrid& grid = island->IsometricGrid();
    for (ExpansionBlock* block : island->ExpansionManager().AllExpansionBlocks()) {
        if (!block->CanUnlock()) continue;
        int land = 0;
        const GridIndex origin = block->Origin();
        const GridSize size = block->Size();
        // The upper bounds are exclusive: an origin at u = 4 with a size of 3 covers u = 4, 5 and
        // 6.
        for (int u = origin.u; u < origin.u + size.u; ++u)
            for (int v = origin.v; v < origin.v + size.v; ++v) {
                const SurfaceType surface = grid.GetSurfaceType(u, v);
                if (surface != SurfaceType::None && surface != SurfaceType::Water) ++land;
            }
        // The comparison is strict, so on a tie the earlier block stays. With land counts of 0, 5
        // and 5 the second block is chosen.
        if (land > best) {
            best = land;
            _expansionBlock = block;
        }
    }
    return _expansionBlock != nullptr;
}

Currency ExpansionTutorial::ExpansionGoldCost() const {
    // Without a chosen block this is an empty currency, so callers need no test of their own
    // before asking for the price.
    return _expansionBlock ? _expansionBlock->GoldPrice().CurrentCurrency() : Currency();
}

// Moves the price lock from one block to another, and null only releases it. The lock keeps the
// current price from changing while the lesson is built around it. _lockedBlock remembers who
// holds it, so a repeated call for the same block makes no second request and each lock is matched
// by one unlock.
void ExpansionTutorial::LockBlock(ExpansionBlock* block) {
    if (block == _lockedBlock) return;
    if (_lockedBlock) _lockedBlock->GoldPrice().RequestUnlockCurrentCurrency(this);
    _lockedBlock = block;
    if (_lockedBlock) _lockedBlock->GoldPrice().RequestLockCurrentCurrency(this);
}

void ExpansionTutorial::Begin() {
    if (!_expansionWarehouseTutorialsEnabled) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    if (!FindExpansionBlock()) {
        Finish();
        return;
    }
    // The gift is given only once. If it was given in an earlier run and has been spent since, the
    // player could not pay for the block, so the lesson finishes instead of waiting for a purchase
    // that cannot happen.
    if (_hasProvidedCurrencies && _gameState && !_gameState->CanAfford(ExpansionGoldCost())) {
        Finish();
        return;
    }
    // The price is locked before the first text, so it is the same when the gift is worked out and
    // when the player buys.
    LockBlock(_expansionBlock);
    SetState(TutorialState::IntroText1);
}

void ExpansionTutorial::OnIslandChanged(BaseIsland* island) {
    _expansionUnlocked.Reset();
    _subscribedExpansions = nullptr;
    // Forgotten before the search, because FindExpansionBlock would otherwise keep a block of the
    // previous island as long as it can be unlocked.
    _expansionBlock = nullptr;
    // The block of another island is no longer taught.
    LockBlock(nullptr);
    IslandTutorial::OnIslandChanged(island);
    if (!FindExpansionBlock()) {
        Stop();
        return;
    }
    if (Island* own = CurrentIsland()) {
        _subscribedExpansions = &own->ExpansionManager();
        // The handler does not check which block was unlocked: any expansion on this island shows
        // that the player has learned the step.
        _expansionUnlocked = _subscribedExpansions->ExpansionUnlockedEvent.Subscribe(
            [this](ExpansionBlock*) { SetState(TutorialState::FinishText); });
    }
    // Begin takes the lock once it has checked the gift; later island
    // changes move it with the block.
    if (static_cast<std::int32_t>(_state) > 0) LockBlock(_expansionBlock);
}

void ExpansionTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void ExpansionTutorial::TextDismissed() {
    switch (_state) {
        case TutorialState::IntroText1: SetState(TutorialState::IntroText2); break;
        case TutorialState::IntroText2: SetState(TutorialState::IntroText3); break;
        case TutorialState::IntroText3: SetState(TutorialState::IntroText4); break;
        case TutorialState::IntroText4:
            // The gift is the full gold price of the block, not just the missing part. The flag is
            // saved right after it, so a run that is broken off and begun again does not give it
            // twice.
            if (!_hasProvidedCurrencies && _gameState) {
                _gameState->EarnCurrencies(ExpansionGoldCost(), CurrenciesEarnedReason::TutorialGift,
                                           FlyingCurrenciesData(nullptr, 1, 1.0f));
                _hasProvidedCurrencies = true;
                Fields().Write(*this, Storage());
            }
            SetState(TutorialState::OpenExpansion);
            break;
        case TutorialState::FinishText: Finish(); break;
        default: break;
    }
}

void ExpansionTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<BuyExpansionPopupRequest>(request)) SetState(TutorialState::BuyExpansion);
}

// Goes back a step only if nothing was bought. After a purchase the state is already FinishText,
// so closing the popup does not take the player back.
void ExpansionTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (_state == TutorialState::BuyExpansion && std::dynamic_pointer_cast<BuyExpansionPopupRequest>(request))
        SetState(TutorialState::OpenExpansion);
}

// The price is released before the base Finish, while _lockedBlock still names the block to
// unlock.
void ExpansionTutorial::Finish() {
    LockBlock(nullptr);
    IslandTutorial::Finish();
}

void ExpansionTutorial::Deinitialize() {
    // A stopped run lets the price go too, so sales reach it again.
    LockBlock(nullptr);
    _expansionBlock = nullptr;
    _expansionUnlocked.Reset();
    _subscribedExpansions = nullptr;
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- world map ----

bool WorldMapTutorial::CanBegin() const { return Tutorial::CanBegin() && _worldMap && _worldMap->IsVisible(); }

// The base condition comes first because it guarantees a world map, which is then asked for its
// airship. The lesson is meant for a player with fewer than two unlocked islands whose airship has
// landed.
bool WorldMapStartTutorial::CanBegin() const {
    return WorldMapTutorial::CanBegin() && Manager().InitialTutorialFinished() &&
           _worldMap->Airship().CurrentState() == AirshipState::State::Landed && Islands() &&
           Islands()->IslandsUnlocked() < 2;
}

void WorldMapStartTutorial::Begin() {
    WorldMapTutorial::Begin();
    SetState(TutorialState::UnlockNewIslandsText);
}

void WorldMapStartTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// An unexpected state, such as None, starts again at the first text instead of finishing, so
// neither text is skipped.
void WorldMapStartTutorial::TextShown() {
    if (_state == TutorialState::UnlockNewIslandsText) SetState(TutorialState::MoveAirshipText);
    else if (_state == TutorialState::MoveAirshipText) Finish();
    else SetState(TutorialState::UnlockNewIslandsText);
}

// Uses the plain Tutorial condition and not that of WorldMapTutorial, so it can also begin while
// the map is closed; the ReturnToWorldMap step covers that case.
bool WorldMapUnlockIslandTutorial::CanBegin() const {
    return Tutorial::CanBegin() && _airship && _airship->CurrentState() == AirshipState::State::Landed;
}

void WorldMapUnlockIslandTutorial::Begin() {
    // More than one unlocked island means the player has already done what is taught here.
    if (Islands() && Islands()->IslandsUnlocked() > 1) {
        SilentFinish();
        return;
    }
    Tutorial::Begin();
    _airshipChanged = _airship->StateChangedEvent.Subscribe([this](AirshipState::State, AirshipState::State now) {
        // Travelling and Hovering both show that the airship has left its landing place, so either
        // one completes the lesson.
        if (now == AirshipState::State::Travelling || now == AirshipState::State::Hovering) Finish();
    });
    // Opening and closing the map both change which step is right, so the handler ignores the
    // value it gets and works the state out afresh.
    if (_worldMap) _visibilityChanged = _worldMap->VisibilityChangedEvent.Subscribe([this](bool) { DetermineTutorialState(); });
    DetermineTutorialState();
}

// Derives the step from what is on screen instead of from the previous state, so it can be called
// after any change. A popup for a locked island on top comes first, then the visible map, then the
// way back to it. With a popup for an already unlocked island over the visible map, the result is
// OpenIslandPopup.
void WorldMapUnlockIslandTutorial::DetermineTutorialState() {
    const auto island = Popups() ? std::dynamic_pointer_cast<IslandPopupRequest>(Popups()->TopPopupRequest()) : nullptr;
    if (island && island->GetIslandProperties() && Islands() &&
        !Islands()->IsUnlocked(island->GetIslandProperties()->IslandId())) {
        SetState(TutorialState::PressUnlockIsland);
    } else if (_worldMap && _worldMap->IsVisible()) {
        SetState(TutorialState::OpenIslandPopup);
    } else {
        SetState(TutorialState::ReturnToWorldMap);
    }
}

void WorldMapUnlockIslandTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void WorldMapUnlockIslandTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<IslandPopupRequest>(request)) DetermineTutorialState();
}

// Closing recomputes the step just as opening does, because the popup underneath or the map now
// decides it.
void WorldMapUnlockIslandTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (std::dynamic_pointer_cast<IslandPopupRequest>(request)) DetermineTutorialState();
}

void WorldMapUnlockIslandTutorial::Deinitialize() {
    _state = TutorialState::None;
    _airshipChanged.Reset();
    _visibilityChanged.Reset();
    Tutorial::Deinitialize();
}

// Holds on every island except Island01, so the closing texts wait until the player is on another
// one.
bool WorldMapWrapUpTutorial::CanBegin() const {
    BaseIsland* island = Islands() ? Islands()->CurrentIsland() : nullptr;
    return IslandTutorial::CanBegin() && island && island->GetIslandId() != IslandId::Island01;
}

void WorldMapWrapUpTutorial::Begin() {
    IslandTutorial::Begin();
    SetState(TutorialState::BuildMoreText);
}

void WorldMapWrapUpTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Two texts in order and then the finish; from any other state it begins again at the first text.
void WorldMapWrapUpTutorial::TextShown() {
    if (_state == TutorialState::BuildMoreText) SetState(TutorialState::UnlockMoreIslandsText);
    else if (_state == TutorialState::UnlockMoreIslandsText) Finish();
    else SetState(TutorialState::BuildMoreText);
}

// ---- uncollected quests ----

bool UncollectedQuestsTutorial::CanBegin() const {
    // The quests manager is tested for null here, and Begin relies on that when it subscribes.
    // HadUncollectedQuestAtStart limits the lesson to a quest that was already waiting when the
    // game started.
    return IslandTutorial::CanBegin() && Manager().InitialTutorialFinished() && _ongoingQuestsManager &&
           _ongoingQuestsManager->UncollectedQuestsTutorialType() == UncollectedQuestsTutorialType::ShowTutorial &&
           _ongoingQuestsManager->HadUncollectedQuestAtStart();
}

void UncollectedQuestsTutorial::Begin() {
    IslandTutorial::Begin();
    _questCollected = _ongoingQuestsManager->QuestCollectedEvent.Subscribe([this] { OnQuestCollected(); });
    SetState(TutorialState::OpenQuestsPopup);
}

void UncollectedQuestsTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Opening the popup does not yet ask the player to collect, because the list first has to scroll
// to the quest. PopupScrolledToItem takes the lesson on from there.
void UncollectedQuestsTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<QuestPopupRequest>(request)) SetState(TutorialState::ScrollingToItem);
}

void UncollectedQuestsTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (std::dynamic_pointer_cast<QuestPopupRequest>(request)) SetState(TutorialState::OpenQuestsPopup);
}

// Reports the end of the scrolling. Without a quest to point at the run stops; otherwise the
// player is asked to collect it.
void UncollectedQuestsTutorial::PopupScrolledToItem(bool hasItem) {
    if (!hasItem) {
        Stop();
        return;
    }
    SetState(TutorialState::CollectQuest);
}

void UncollectedQuestsTutorial::Deinitialize() {
    _questCollected.Reset();
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- triggers ----

void WorldMapTutorialTrigger::EnableImpl() {
    // Reacts to the map being shown and hidden alike, so it serves tutorials of the map and of the
    // island. A trigger without a source stays without a subscription, as in the other triggers
    // here.
    if (_source) _subscription = _source->VisibilityChangedEvent.Subscribe([this](bool) { TryStartTutorial(); });
}

// Starts once the number of free cranes has dropped to _diff or below. With _diff at 0, that means
// when none is free.
bool BuildCountTutorialTrigger::CanStart() const { return _source && _source->AvailableCraneCount() <= _diff; }

void BuildCountTutorialTrigger::EnableImpl() {
    if (_source)
        _subscription = _source->BuildCountChangedEvent.Subscribe([this](int, int) { TryStartTutorial(); });
}

void BuildingBuiltTutorialTrigger::EnableImpl() {
    if (_source)
        _subscription = _source->TotalNumberOfBuildingsBuilt().ValueChangedEvent.Subscribe(
            [this](std::int32_t, std::int32_t) { TryStartTutorial(); });
}

// A warehouse that holds any building is enough, so the condition is also true for buildings
// stored before the trigger was enabled.
bool WarehouseBuildingAddedTutorialTrigger::CanStart() const {
    return _source && _source->AllBuildingsCount() > 0;
}

void WarehouseBuildingAddedTutorialTrigger::EnableImpl() {
    if (_source)
        _subscription = _source->WarehouseBuildingAddedEvent.Subscribe(
            [this](const std::shared_ptr<const BuildingProperties>&) { TryStartTutorial(); });
}

void LevelUpTutorialTrigger::EnableImpl() {
    if (_source) _subscription = _source->VisuallyLevelledUpEvent.Subscribe([this](std::int32_t) { TryStartTutorial(); });
}

// Repeats the two quest conditions of the tutorial and adds that at least one achieved quest is
// there now, since the one waiting at the start may have been collected since.
bool UncollectedQuestsTrigger::CanStart() const {
    return _source &&
           _source->UncollectedQuestsTutorialType() == UncollectedQuestsTutorialType::ShowTutorial &&
           _source->HadUncollectedQuestAtStart() && _source->OngoingQuestsAchievedCount() > 0;
}

void UncollectedQuestsTrigger::EnableImpl() {
    if (_source)
        _subscription = _source->AchievedQuestCountChangedEvent.Subscribe(
            [this](std::int32_t) { TryStartTutorial(); });
}

}  // namespace Korv

namespace Korv {

// ---- chests ----

namespace {
// Used for both opening and closing, so the two handlers agree on what counts as the shop.
bool IsShopPopup(const std::shared_ptr<PopupRequest>& request) {
    return std::dynamic_pointer_cast<ShopPopupRequest>(request) != nullptr;
}
}  // namespace

// _chests is tested first because the checks in OwnCanBegin may use the manager without testing
// it, as the wooden chest's does.
bool TreasureChestTutorial::CanBegin() const {
    return _chests && IslandTutorial::CanBegin() && Manager().InitialTutorialFinished() && OwnCanBegin();
}

// A method of its own because the subscription is made twice: in Begin, and again when the shop
// closes after having been dropped while it was open.
void TreasureChestTutorial::SubscribeOpenable() {
    _openableChanged =
        _chests->ChestOpenableChangedEvent.Subscribe([this](TreasureChestType type) { OnChestOpenableChanged(type); });
}

void TreasureChestTutorial::Begin() {
    // The chest is chosen before the base Begin, so it is already known when the run is started.
    _treasureChestType = GetOpenableTreasureChestType();
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    SubscribeOpenable();
    _openIntent = _chests->ChestOpenIntentEvent.Subscribe([this] { OnChestOpenIntent(); });
    SetState(TutorialState::Intro);
}

void TreasureChestTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

void TreasureChestTutorial::ShopPopupOpened(bool correctTab) {
    SetState(correctTab ? TutorialState::OpenChest : TutorialState::OpenChestTab);
}

// While the shop is open, what can be opened may change without ending the run.
void TreasureChestTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (IsShopPopup(request)) _openableChanged.Reset();
}

// Takes back what OnPopupOpened dropped, so from here on a change can end the run again.
void TreasureChestTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (IsShopPopup(request) && _chests) SubscribeOpenable();
}

void TreasureChestTutorial::Deinitialize() {
    _openableChanged.Reset();
    _openIntent.Reset();
    IslandTutorial::Deinitialize();
}

bool WoodenTreasureChestTutorial::OwnCanBegin() const { return Chests()->HasOpenableWoodenChest(); }

std::optional<TreasureChestType> WoodenTreasureChestTutorial::GetOpenableTreasureChestType() const {
    if (Chests() && Chests()->CanOpenChest(TreasureChestType::Wooden)) return TreasureChestType::Wooden;
    return std::nullopt;
}

// The type in the event is not needed: whichever chest changed, the run stops once no wooden one
// can be opened.
void WoodenTreasureChestTutorial::OnChestOpenableChanged(TreasureChestType) {
    if (!Chests()->HasOpenableWoodenChest()) Stop();
}

PaidTreasureChestTutorial::PaidTreasureChestTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                                     PopupManager* p, GameStats* s, WorldMap* w,
                                                     TreasureChestManager* chests, GameState* gameState,
                                                     const FeatureFlagProperties* featureFlags)
    : TreasureChestTutorial(std::move(storage), TutorialType::PaidTreasureChest, m, i, p, s, w, chests),
      _gameState(gameState),
      _featureFlags(featureFlags) {
    // A save with recorded balances continues from them. Without a record, the present balance of
    // each paid chest type becomes the starting point, rounded down to whole chests. With a price
    // of 10 and 27 keys, 20 is stored, so the 7 left over count and 3 more keys are enough.
    if (Storage().Contains(ShownForCurrencyBalancesKey)) {
        _shown = ShownForCurrencyBalances(Storage().GetStorageDict(ShownForCurrencyBalancesKey));
    } else if (_gameState && chests) {
        for (TreasureChestType type : TreasureChestManager::PaidChestTypes) StoreShownCurrencyBalance(type, true);
    }
    // Subscribed in the constructor and not in Begin, because purchases made outside a run must be
    // subtracted from the recorded balance too. Deinitialize therefore leaves this subscription
    // alone.
    if (chests)
        _purchased = chests->ChestPurchasedWithKeysEvent.Subscribe(
            [this](TreasureChestType type) { OnChestPurchasedWithKeys(type); });
}

// The price of a chest in keys, or nothing when the chest, the game state or a usable price is
// missing. Callers may therefore use the name and divide by the value of what they get.
std::optional<Currency> PaidTreasureChestTutorial::KeyCost(TreasureChestType type) const {
    const TreasureChest* chest = Chests() ? Chests()->GetTreasureChest(type) : nullptr;
    if (!chest || !_gameState) return std::nullopt;
    const Currency& cost = chest->Properties().GetCost(_gameState->DiamondKeysEnabled());
    // A price of nothing would make every balance a chest's worth (and the
    // floor divide by zero): such a chest is not taught.
    if (!cost.Name || cost.Value <= 0) return std::nullopt;
    return cost;
}

// Records the balance up to which the lesson counts as shown for this chest type, both in memory
// and in the save. With floor set it is rounded down to a multiple of the price, otherwise it is
// stored as it is.
void PaidTreasureChestTutorial::StoreShownCurrencyBalance(TreasureChestType type, bool floor) {
    const std::optional<Currency> cost = KeyCost(type);
    if (!cost) return;
    std::int64_t value = _gameState->Balance()->GetValue(*cost->Name);
    if (floor) {
        // Down to a whole number of chests, also below zero.
        std::int64_t chests = value / cost->Value;
        // Integer division rounds towards zero, so a negative balance needs one step further down.
        // For -7 keys at a price of 10 the quotient is 0 with a remainder of -7; the correction
        // makes it -1, and -10 is stored.
        if (value % cost->Value != 0 && value < 0) --chests;
        value = chests * cost->Value;
    }
    _shown.Set(type, cost->ToCurrencyType(), value);
    const StorageDictionary record = Storage().GetStorageDict(ShownForCurrencyBalancesKey);
    record.Set(ShownForCurrencyBalances::GetStorageKey(type, cost->ToCurrencyType()), value);
}

// Starts only from the state None, which Finish restores, and only after the first chest lesson is
// finished, because this one builds on it.
bool PaidTreasureChestTutorial::OwnCanBegin() const {
    return _featureFlags && _featureFlags->PaidTreasureChestTutorialEnabled() && State() == TutorialState::None &&
           Manager().IsTutorialFinished(TutorialType::TreasureChest) && GetOpenableTreasureChestType().has_value();
}

std::optional<TreasureChestType> PaidTreasureChestTutorial::GetOpenableTreasureChestType() const {
    if (!Chests() || !_gameState) return std::nullopt;
    constexpr TreasureChestType newestFirst[] = {TreasureChestType::Platinum, TreasureChestType::Gold,
                                                 TreasureChestType::Silver};
    // The order decides when several chests qualify: Platinum is offered before Gold and Gold
    // before Silver.
    for (TreasureChestType type : newestFirst) {
        const std::optional<Currency> cost = KeyCost(type);
        if (!cost) continue;
        if (_shown.ChestTypeHasCurrencies(type)) {
            // Measures the keys gained since the last showing, not the whole balance, so keys the
            // player chose to keep do not bring the lesson back. With 12 recorded and a price of
            // 5, a balance of 16 is not enough and 17 is.
            const std::int64_t gained =
                _gameState->Balance()->GetValue(*cost->Name) - _shown.Get(type, cost->ToCurrencyType());
            if (gained >= cost->Value) return type;
        } else if (Chests()->CanOpenChest(type)) {
            return type;
        }
    }
    return std::nullopt;
}

void PaidTreasureChestTutorial::OnChestOpenableChanged(TreasureChestType) {
    if (!Chests()->HasOpenablePaidChest()) Stop();
}

// Lowers the recorded balance by the price, so spending keys does not hide later gains. With 30
// keys, 20 recorded and a price of 10, the gain is 10; after a purchase it is 20 against 10 and
// the gain is still 10.
void PaidTreasureChestTutorial::OnChestPurchasedWithKeys(TreasureChestType type) {
    if (!_shown.ChestTypeHasCurrencies(type)) return;
    const std::optional<Currency> cost = KeyCost(type);
    if (!cost) return;
    const CurrencyType currency = cost->ToCurrencyType();
    _shown.Set(type, currency, _shown.Get(type, currency) - cost->Value);
    Storage().GetStorageDict(ShownForCurrencyBalancesKey)
        .Set(ShownForCurrencyBalances::GetStorageKey(type, currency), _shown.Get(type, currency));
}

void PaidTreasureChestTutorial::Finish() {
    // The exact balance is stored, without rounding, so the keys the player has now do not call
    // the lesson up again. A balance of 27 at a price of 10 brings it back at 37.
    if (ChestType()) StoreShownCurrencyBalance(*ChestType(), false);
    TreasureChestTutorial::Finish();
    // Set back to None after the base Finish, because OwnCanBegin accepts no other state and would
    // refuse a later run.
    SetState(TutorialState::None);
}

// ---- the wheel of fortune ----

const StoredFields<FortuneSpinnerTutorial>& FortuneSpinnerTutorial::Fields() {
    static const StoredFields<FortuneSpinnerTutorial> fields{
        Stored(IsAllowedToStartKey, &FortuneSpinnerTutorial::_isAllowedToStart, false),
        Stored(HasGiftedCurrenciesKey, &FortuneSpinnerTutorial::_hasProvidedCurrencies, false),
    };
    return fields;
}

FortuneSpinnerTutorial::FortuneSpinnerTutorial(StorageDictionary storage, TutorialManager& m, IslandsManager* i,
                                               PopupManager* p, GameStats* s, WorldMap* w, GameState* gameState,
                                               WheelOfFortune* wheel, const FeatureFlagProperties* featureFlags)
    : IslandTutorial(std::move(storage), TutorialType::FortuneSpinner, m, i, p, s, w),
      _gameState(gameState),
      _wheel(wheel),
      _featureFlags(featureFlags) {
    // Decided once per save: a player already at level four never sees it.
    if (_gameState && !Storage().Contains(IsAllowedToStartKey))
        Storage().Set(IsAllowedToStartKey, _gameState->Level() < 4);
    // Read after the permission above has been written, so a new save picks up the value just
    // decided and not the default.
    Fields().Read(*this, Storage());
}

// Works together with the stored permission: a save first seen at level 2 is allowed, and the
// lesson can then begin from level 4 on.
bool FortuneSpinnerTutorial::CanBegin() const {
    return _gameState && _wheel && _featureFlags && _featureFlags->FortuneSpinnerTutorialEnabled() &&
           _gameState->Level() > 3 && Manager().InitialTutorialFinished() && IslandTutorial::CanBegin();
}

void FortuneSpinnerTutorial::Begin() {
    // The permission is tested here and not in CanBegin, so a player who is not allowed finishes
    // the lesson silently instead of being asked about it again and again.
    if (!_isAllowedToStart) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
    if (Manager().ActiveTutorial() != this) return;
    // A spin moves straight to ClosePopup, whatever the step before it was, so a player who spins
    // without reading the texts is not held up.
    _wheelSpun = _wheel->WheelSpunEvent.Subscribe(
        [this](const CurrenciesPtr&, const CurrenciesPtr&, std::int32_t) { SetState(TutorialState::ClosePopup); });
    SetState(TutorialState::OpenPopup);
}

void FortuneSpinnerTutorial::SetState(TutorialState state) {
    _state = state;
    StateChanged(static_cast<std::int32_t>(state));
}

// Gives three spins' worth of the normal price, once per save: at a price of 5 that is 15. The
// gift comes before TimeToSpin so that the player can pay when asked to spin, and the flag is
// saved at once so that a repeated run does not pay again.
void FortuneSpinnerTutorial::TextDismissed() {
    if (!_hasProvidedCurrencies && _gameState && _wheel) {
        const Currency price = _wheel->NormalCost();
        _gameState->EarnCurrencies(Currency(price.Name.value_or(Currency::InvalidCurrency), price.Value * 3),
                                   CurrenciesEarnedReason::TutorialGift, FlyingCurrenciesData(nullptr, 1, 1.0f));
        _hasProvidedCurrencies = true;
        Fields().Write(*this, Storage());
    }
    SetState(TutorialState::TimeToSpin);
}

void FortuneSpinnerTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<WheelOfFortunePopupRequest>(request)) SetState(TutorialState::Explanation);
}

// Only after a spin is the state ClosePopup, and then closing finishes. Closing earlier sends the
// player back to OpenPopup, and the explanation is shown again the next time.
void FortuneSpinnerTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (!std::dynamic_pointer_cast<WheelOfFortunePopupRequest>(request)) return;
    if (_state == TutorialState::ClosePopup) Finish();
    else SetState(TutorialState::OpenPopup);
}

void FortuneSpinnerTutorial::Deinitialize() {
    _wheelSpun.Reset();
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

// ---- their triggers ----

bool TreasureChestAvailableTrigger::CanStart() const {
    // Asks about the wooden chest only; the paid chests have their own trigger.
    return _source && _source->CanOpenChest(TreasureChestType::Wooden);
}

void TreasureChestAvailableTrigger::EnableImpl() {
    if (_source) _subscription = _source->ChestOpenableChangedEvent.Subscribe([this](TreasureChestType) { TryStartTutorial(); });
}

// The general chest lesson has to be finished first, which matches the condition in
// PaidTreasureChestTutorial::OwnCanBegin.
bool PaidTreasureChestAvailableTrigger::CanStart() const {
    return _manager.IsTutorialFinished(TutorialType::TreasureChest);
}

void PaidTreasureChestAvailableTrigger::EnableImpl() {
    if (!_source) return;
    // Listens to the balance and not to the chests, because the paid lesson depends on keys gained
    // since the last showing and not only on whether a chest can be opened.
    _subscription = _source->BalanceChangedEvent.Subscribe(
        [this](const CurrenciesPtr& oldBalance, const CurrenciesPtr& newBalance, const FlyingCurrenciesData&) {
            static const std::vector<std::string> keys{"SilverKey", "GoldKey", "DiamondKey"};
            if (!oldBalance || !newBalance) return;
            // Only a growing total of keys can make the lesson due, so spending keys or earning
            // another currency does not start it. The three kinds are added together, so swapping
            // one key for another kind leaves the sum equal and does nothing.
            if (newBalance->SumValuesOfTypes(keys) > oldBalance->SumValuesOfTypes(keys))
                TryStartTutorial(TutorialType::PaidTreasureChest);
        });
}

}  // namespace Korv
