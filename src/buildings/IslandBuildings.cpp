// What a player's island asks of the buildings (island/IslandBuildingHooks.h),
// set when the game's library loads.
#include "buildings/BuildingBuilder.h"
#include "buildings/BuildingBuilderView.h"
#include "buildings/BuildingViewTemplates.h"
#include "buildings/BuildingWalkerBalloons.h"
#include "buildings/CityAdvisor.h"
#include "buildings/CommercialBuilding.h"
#include "buildings/CraneManager.h"
#include "buildings/DecorationBuilding.h"
#include "buildings/SpecialBuildingManager.h"
#include "engine/GameObject.h"
#include "island/Island.h"
#include "island/IslandBuildingHooks.h"
#include "island/IslandCameraOperatorView.h"
#include "island/IslandIsometricGridView.h"

namespace Korv {

namespace {

// Initializing this constant runs the lambda during static initialization, which fills the hooks;
// none of them may be called earlier. The hooks capture nothing, so whatever they work on comes in
// as arguments.
const bool islandBuildingHooksSet = [] {
    IslandBuildingHooks& hooks = IslandBuildingHooks::Get();
    hooks.createBuilder = [](Island& island, GameEventSequenceManager* gameEventSequenceManager) {
        return std::make_shared<BuildingBuilder>(island, gameEventSequenceManager);
    };
    // Hands out the builder itself under another type, not a copy, so the reference is good only
    // while the builder lives.
    hooks.placementOf = [](BuildingBuilder& builder) -> BuildingPlacement& { return builder; };
    hooks.createCityAdvisor = [](GameState* gameState, PopupManager* popupManager, Properties& properties,
                                 Island& island) {
        return std::make_shared<CityAdvisor>(gameState, popupManager, properties, island);
    };
    // The building list and the grid are both read from the island, so the caller adds just the
    // builder and the properties.
    hooks.placeSpecialBuildings = [](Island& island, BuildingBuilder& builder, Properties& properties) {
        SpecialBuildingManager::PlaceBuildings(island.GetIslandSetup().SpecialBuildings(), island.IsometricGrid(),
                                               builder, properties);
    };
    // The action is the last parameter here but the first of CheckCraneAvailable, and the crane
    // count moves to third place. The two null arguments cannot be set through this hook.
    hooks.checkCraneAvailable = [](CraneManager& craneManager, int requiredCranes,
                                   std::function<void(Currency)> action) {
        craneManager.CheckCraneAvailable(std::move(action), nullptr, requiredCranes, nullptr);
    };

    hooks.tileOf = [](Building& building) -> GridTile& { return building; };
    hooks.updateWithNeighbours = [](Building& building) { building.UpdateWithNeighbours(); };
    hooks.startConstructing = [](Building& building, bool instant) { building.StartConstructing(instant); };
    hooks.wasBuiltWithCash = [](const Building& building) { return building.WasBuiltWithCash(); };
    hooks.isMaxLevel = [](const Building& building) { return building.IsMaxLevel(); };
    // Tests the exact branch of the class tree: another kind derived from HappinessBuilding gives
    // false, though it gives happiness too.
    hooks.isDecoration = [](const Building& building) {
        return dynamic_cast<const DecorationBuilding*>(&building) != nullptr;
    };
    // For a building that is not commercial it returns false and leaves both outputs untouched, so
    // the caller must check the result before reading them. A commercial one with 30 left and no
    // conversion running gives true, with converting false and timeLeft 30.
    hooks.profitWait = [](const Building& building, bool& converting, double& timeLeft) {
        const auto* commercial = dynamic_cast<const CommercialBuilding*>(&building);
        if (commercial == nullptr) return false;
        converting = commercial->CurrencyConversionProcess() != nullptr;
        timeLeft = commercial->ProfitTimeLeft();
        return true;
    };

    // First of two steps: the view gets its preview template here, where the art library is at
    // hand, but knows no builder until initializeBuilderView is called on it.
    hooks.addBuilderView = [](GameObject* gridObject, const ArtLibrary& art) -> WeakRef<BuildingBuilderView> {
        auto* view = gridObject->AddComponent<BuildingBuilderView>();
        view->SetPreviewTemplate(BuildingViewTemplates::PreviewTemplate(art));
        return view;
    };
    hooks.initializeBuilderView = [](BuildingBuilderView& view, BuildingBuilder& builder,
                                     IslandIsometricGridView* gridView, IslandCameraOperatorView* cameraView,
                                     IslandInput* input) { view.Initialize(&builder, gridView, cameraView, input); };

    // The two balloon hooks differ in the class they make and in their last argument, the island
    // here and the city advisor below; both return the result as a plain WalkerBalloon.
    hooks.createUpgradeBalloon = [](WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                                    const WalkerBalloonServices& services, WalkerType walkerType,
                                    Island* island) -> std::shared_ptr<WalkerBalloon> {
        return std::make_shared<UpgradeWalkerBalloon>(data, std::move(properties), services, walkerType, island);
    };
    hooks.createAdvisorBalloon = [](WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                                    const WalkerBalloonServices& services, WalkerType walkerType,
                                    CityAdvisor* cityAdvisor) -> std::shared_ptr<WalkerBalloon> {
        return std::make_shared<AdvisorWalkerBalloon>(data, std::move(properties), services, walkerType,
                                                      cityAdvisor);
    };
    // The value carries no news of success; it only gives the constant something to be initialized
    // with.
    return true;
}();

}  // namespace

}  // namespace Korv
