#include "quests/tutorials/Tutorials.h"

#include <memory>

#include "buildings/BuildConfirmPopupRequest.h"
#include "buildings/Building.h"
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingPopupRequest.h"
#include "buildings/BuildingsManager.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CommunityBuilding.h"
#include "buildings/CraneManager.h"
#include "buildings/ResidentialBuilding.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "economy/StartingCurrenciesManager.h"
#include "economy/StartingCurrenciesPopup.h"
#include "economy/UpspeedableProcessBase.h"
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

bool IslandTutorial::CanBegin() const {
    return Tutorial::CanBegin() && !(_worldMap && _worldMap->IsVisible()) && Islands() &&
           Islands()->CurrentIsland() != nullptr;
}

// ---- character select ----

CharacterSelectTutorial::CharacterSelectTutorial(StorageDictionary storage, TutorialManager& tutorialManager,
                                                 IslandsManager* islandsManager, PopupManager* popupManager,
                                                 GameStats* gameStats, WorldMap* worldMap)
    : IslandTutorial(std::move(storage), TutorialType::CharacterSelect, tutorialManager, islandsManager, popupManager,
                     gameStats, worldMap) {}

bool CharacterSelectTutorial::CanBegin() const {
    return IslandTutorial::CanBegin() && Manager().GetTutorialCharacterType() == TutorialCharacterType::Unknown;
}

void CharacterSelectTutorial::Begin() {
    if (Manager().GetTutorialCharacterType() != TutorialCharacterType::Unknown) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
    _characterChanged = Manager().TutorialCharacterChangedEvent.Subscribe([this](TutorialCharacterType c) {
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
    if (IslandHasCorrectBuilding()) {
        Finish();
        return;
    }
    SetState(TutorialState::OpenShop);
}

bool BuildTutorial::IslandHasCorrectBuilding() const {
    Island* island = CurrentIsland();
    if (!island) return false;
    for (int i = 0; i < island->BuildingCount(); ++i)
        if (IsCorrectBuildingType(island->GetBuilding(i))) return true;
    return false;
}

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

void BuildTutorial::Unsubscribe() {
    _buildingAdded.Reset();
    _startBuilding.Reset();
    _stopBuilding.Reset();
}

void BuildTutorial::OnIslandChanged(BaseIsland* island) {
    Unsubscribe();
    IslandTutorial::OnIslandChanged(island);
    Island* own = CurrentIsland();
    if (!own) {
        Stop();
        return;
    }
    _buildingAdded = own->BuildingAddedEvent.Subscribe([this](Building* building, IslandId) {
        if (!IsCorrectBuildingType(building) || building->State() != BuildingState::Constructing) return;
        // The building asked for completes almost at once.
        if (const auto& process = building->ConstructionUpspeedableProcess()) process->OverrideDuration(BuildDuration);
    });
    BuildingBuilder& builder = own->BuildingBuilder();
    _startBuilding = builder.StartBuildingEvent.Subscribe([this](BuildingPreview*, bool) { _isBuilding = true; });
    _stopBuilding = builder.StopBuildingEvent.Subscribe([this](BuildingPreview*) {
        _isBuilding = false;
        if (IslandHasCorrectBuilding()) {
            Finish();
            return;
        }
        SetState(TutorialState::OpenShop);
    });
}

void BuildTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<BuildingPopupRequest>(request)) SetState(TutorialState::ConfirmBuilding);
    else if (std::dynamic_pointer_cast<BuildConfirmPopupRequest>(request)) SetState(TutorialState::ConfirmBuild);
}

void BuildTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>&, bool) {
    if (Popups() && !Popups()->IsShowingPopup()) SetState(TutorialState::OpenShop);
}

void BuildTutorial::ShopPopupWrongTabOpened() { SetState(TutorialState::SelectTab); }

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

void BuildTutorial::Deinitialize() {
    Unsubscribe();
    _isBuilding = false;
    _state = TutorialState::None;
    IslandTutorial::Deinitialize();
}

bool BuildResidentialTutorial::IsCorrectBuildingType(const GridTile* b) const {
    return dynamic_cast<const ResidentialBuilding*>(b) != nullptr;
}
bool BuildCommercialTutorial::IsCorrectBuildingType(const GridTile* b) const {
    return dynamic_cast<const CommercialBuilding*>(b) != nullptr;
}
bool BuildCommunityTutorial::IsCorrectBuildingType(const GridTile* b) const {
    return dynamic_cast<const CommunityBuilding*>(b) != nullptr;
}

// ---- road ----

bool BuildRoadTutorial::AnyBuildingHasRoad() const {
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
    if (AnyBuildingHasRoad()) Finish();
}

void BuildRoadTutorial::OnIslandChanged(BaseIsland* island) {
    _roadAdded.Reset();
    IslandTutorial::OnIslandChanged(island);
    Island* own = CurrentIsland();
    if (!own) {
        Stop();
        return;
    }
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
    if (!_startingCurrenciesManager || _startingCurrenciesManager->HasCollectedAllCurrencies()) {
        SilentFinish();
        return;
    }
    IslandTutorial::Begin();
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
    Tutorial::Begin();
    Finish();
}

// ---- world map ----

bool WorldMapTutorial::CanBegin() const { return Tutorial::CanBegin() && _worldMap && _worldMap->IsVisible(); }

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

void WorldMapStartTutorial::TextShown() {
    if (_state == TutorialState::UnlockNewIslandsText) SetState(TutorialState::MoveAirshipText);
    else if (_state == TutorialState::MoveAirshipText) Finish();
    else SetState(TutorialState::UnlockNewIslandsText);
}

bool WorldMapUnlockIslandTutorial::CanBegin() const {
    return Tutorial::CanBegin() && _airship && _airship->CurrentState() == AirshipState::State::Landed;
}

void WorldMapUnlockIslandTutorial::Begin() {
    if (Islands() && Islands()->IslandsUnlocked() > 1) {
        SilentFinish();
        return;
    }
    Tutorial::Begin();
    _airshipChanged = _airship->StateChangedEvent.Subscribe([this](AirshipState::State, AirshipState::State now) {
        if (now == AirshipState::State::Travelling || now == AirshipState::State::Hovering) Finish();
    });
    if (_worldMap) _visibilityChanged = _worldMap->VisibilityChangedEvent.Subscribe([this](bool) { DetermineTutorialState(); });
    DetermineTutorialState();
}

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

void WorldMapUnlockIslandTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (std::dynamic_pointer_cast<IslandPopupRequest>(request)) DetermineTutorialState();
}

void WorldMapUnlockIslandTutorial::Deinitialize() {
    _state = TutorialState::None;
    _airshipChanged.Reset();
    _visibilityChanged.Reset();
    Tutorial::Deinitialize();
}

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

void WorldMapWrapUpTutorial::TextShown() {
    if (_state == TutorialState::BuildMoreText) SetState(TutorialState::UnlockMoreIslandsText);
    else if (_state == TutorialState::UnlockMoreIslandsText) Finish();
    else SetState(TutorialState::BuildMoreText);
}

// ---- uncollected quests ----

bool UncollectedQuestsTutorial::CanBegin() const {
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

void UncollectedQuestsTutorial::OnPopupOpened(const std::shared_ptr<PopupRequest>& request) {
    if (std::dynamic_pointer_cast<QuestPopupRequest>(request)) SetState(TutorialState::ScrollingToItem);
}

void UncollectedQuestsTutorial::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool) {
    if (std::dynamic_pointer_cast<QuestPopupRequest>(request)) SetState(TutorialState::OpenQuestsPopup);
}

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
    if (_worldMap) _visibility = _worldMap->VisibilityChangedEvent.Subscribe([this](bool) { TryStartTutorial(); });
}

bool BuildCountTutorialTrigger::CanStart() const { return _craneManager && _craneManager->AvailableCraneCount() <= _diff; }

void BuildCountTutorialTrigger::EnableImpl() {
    if (_craneManager)
        _buildCount = _craneManager->BuildCountChangedEvent.Subscribe([this](int, int) { TryStartTutorial(); });
}

void BuildingBuiltTutorialTrigger::EnableImpl() {
    if (_gameStats)
        _built = _gameStats->TotalNumberOfBuildingsBuilt().ValueChangedEvent.Subscribe(
            [this](std::int32_t, std::int32_t) { TryStartTutorial(); });
}

bool UncollectedQuestsTrigger::CanStart() const {
    return _ongoingQuestsManager &&
           _ongoingQuestsManager->UncollectedQuestsTutorialType() == UncollectedQuestsTutorialType::ShowTutorial &&
           _ongoingQuestsManager->HadUncollectedQuestAtStart() && _ongoingQuestsManager->OngoingQuestsAchievedCount() > 0;
}

void UncollectedQuestsTrigger::EnableImpl() {
    if (_ongoingQuestsManager)
        _achieved = _ongoingQuestsManager->AchievedQuestCountChangedEvent.Subscribe(
            [this](std::int32_t) { TryStartTutorial(); });
}

}  // namespace Korv
