#pragma once
// The buildings sit above the island, yet a player's island owns their
// builder and city advisor, places its layout's special buildings, counts,
// updates, places and moves buildings, hires cranes for them and reminds of
// ready commercial buildings; its views add the builder's view and its
// walker balloons point at a home or the advisor. The island keeps a
// building as an opaque kind and asks the buildings through these, which the
// buildings' files set when the game's library loads (the library always
// holds both, so every hook is set before an island is made).
#include <functional>
#include <memory>

#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "island/types/WalkerType.h"

namespace Korv {

class ArtLibrary;
class Building;
class BuildingBuilder;
class BuildingBuilderView;
class BuildingPlacement;
class CityAdvisor;
class CraneManager;
class GameEventSequenceManager;
class GameObject;
class GameState;
class GridTile;
class Island;
class IslandCameraOperatorView;
class IslandInput;
class IslandIsometricGridView;
class PopupManager;
class Properties;
class WalkerBalloon;
class WalkerBalloonData;
class WalkerBalloonProperties;
struct WalkerBalloonServices;

struct IslandBuildingHooks {
    // --- What the island owns ---
    // 3. The builder that places and moves the island's buildings.
    std::shared_ptr<BuildingBuilder> (*createBuilder)(Island& island,
                                                      GameEventSequenceManager* gameEventSequenceManager) = nullptr;
    Korv::BuildingPlacement& (*placementOf)(BuildingBuilder& builder) = nullptr;
    // 6. The city advisor.
    std::shared_ptr<CityAdvisor> (*createCityAdvisor)(GameState* gameState, PopupManager* popupManager,
                                                      Properties& properties, Island& island) = nullptr;
    // The layout's special buildings, placed through the builder at start-up.
    void (*placeSpecialBuildings)(Island& island, BuildingBuilder& builder, Properties& properties) = nullptr;
    // Runs the action with the hire cost once a crane is free (or hired).
    void (*checkCraneAvailable)(CraneManager& craneManager, int requiredCranes,
                                std::function<void(Currency hireCost)> action) = nullptr;

    // --- A building as the island handles it ---
    GridTile& (*tileOf)(Building& building) = nullptr;
    void (*updateWithNeighbours)(Building& building) = nullptr;
    void (*startConstructing)(Building& building, bool instant) = nullptr;
    bool (*wasBuiltWithCash)(const Building& building) = nullptr;
    bool (*isMaxLevel)(const Building& building) = nullptr;
    bool (*isDecoration)(const Building& building) = nullptr;
    // For the ready-building reminders: false for a building that makes no
    // profit; else whether it converts currency and the time it has left.
    bool (*profitWait)(const Building& building, bool& converting, double& timeLeft) = nullptr;

    // --- The island's views ---
    // The placement preview's view, added under the grid view.
    WeakRef<BuildingBuilderView> (*addBuilderView)(GameObject* gridObject, const ArtLibrary& art) = nullptr;
    void (*initializeBuilderView)(BuildingBuilderView& view, BuildingBuilder& builder,
                                  IslandIsometricGridView* gridView, IslandCameraOperatorView* cameraView,
                                  IslandInput* input) = nullptr;

    // --- The walker balloons that point at a building or the advisor ---
    std::shared_ptr<WalkerBalloon> (*createUpgradeBalloon)(WalkerBalloonData* data,
                                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                                           const WalkerBalloonServices& services, WalkerType walkerType,
                                                           Island* island) = nullptr;
    std::shared_ptr<WalkerBalloon> (*createAdvisorBalloon)(WalkerBalloonData* data,
                                                           std::shared_ptr<const WalkerBalloonProperties> properties,
                                                           const WalkerBalloonServices& services, WalkerType walkerType,
                                                           CityAdvisor* cityAdvisor) = nullptr;

    static IslandBuildingHooks& Get();
};

}  // namespace Korv
