/*
 * Answers the quests' questions about islands, buildings, road agents and the shop, and carries
 * out their moves, by asking the game's managers anew on each call; no result is cached. A search
 * finds a spot on an island, and ScrollTo later moves the camera of whichever island is open, so
 * the island has to be opened in between. When there is nothing to find, searches return an empty
 * optional, an empty list or null.
 */
#include "game/QuestActionWorld.h"

#include <algorithm>

#include "buildings/Building.h"
#include "island/BuildingProperties.h"
#include "buildings/CommercialBuilding.h"
#include "content/properties/Properties.h"
#include "game/Game.h"
#include "island/ExpansionManager.h"
#include "island/Island.h"
#include "island/IslandEnumExtensions.h"
#include "island/IslandsManager.h"
#include "island/RoadAgent.h"
#include "island/RoadAgentManager.h"
#include "island/RoadSelectionPopupRequest.h"
#include "shop/ShopEnumExtensions.h"
#include "shop/ShopPopupRequest.h"
#include "worldmap/WorldMap.h"

namespace Korv {

// Empty when no island is open, so callers must check before using the id.
std::optional<IslandId> QuestActionWorld::CurrentIslandId() const {
    const BaseIsland* current = _game->IslandsManager().CurrentIsland();
    if (!current) return std::nullopt;
    return current->GetIslandId();
}

// Being on an island isn't enough: while visiting, an island is open but belongs to someone else,
// and the answer is false.
bool QuestActionWorld::CurrentIslandIsOwn() const {
    return _game->IslandsManager().CurrentIsland() && !_game->IslandsManager().IsVisiting();
}

std::vector<IslandId> QuestActionWorld::IslandIds() const {
    std::vector<IslandId> ids;
    for (const auto& island : _game->IslandsManager().Islands()) ids.push_back(island->GetIslandId());
    return ids;
}

bool QuestActionWorld::IsUnlocked(IslandId islandId) const { return _game->IslandsManager().IsUnlocked(islandId); }

bool QuestActionWorld::HasExpansionsLeft(IslandId islandId) const {
    // An id without an island gives null here and reads as having no expansions left.
    const Island* island = _game->IslandsManager().GetIsland(islandId);
    return island && island->ExpansionManager().HaveExpansionsLeft();
}

void QuestActionWorld::OpenIsland(IslandId islandId) { _game->IslandsManager().OpenIsland(islandId); }
void QuestActionWorld::CloseCurrentIsland() { _game->IslandsManager().CloseCurrentIsland(); }
bool QuestActionWorld::WorldMapIsVisible() const { return _game->WorldMap().IsVisible(); }
bool QuestActionWorld::CanBeUnlocked(IslandId islandId) const { return _game->WorldMap().CanBeUnlocked(islandId); }
void QuestActionWorld::SelectIsland(IslandId islandId) { _game->WorldMap().SelectIsland(islandId); }

std::optional<QuestActionSpot> QuestActionWorld::FindBuilding(IslandId islandId, QuestBuildingSearch search) const {
    const Island* island = _game->IslandsManager().GetIsland(islandId);
    if (!island) return std::nullopt;
    // Stays null when nothing matches, which the check after the switch turns into an empty
    // result.
    const Building* found = nullptr;
    switch (search) {
        case QuestBuildingSearch::Upgradable:
            found = island->FindBuilding<Building>([](const Building* b) { return b->CanUpgrade(); });
            break;
        case QuestBuildingSearch::CollectsProfit:
            // Searches commercial buildings only, because the profit behaviour is asked of that
            // class; a null behaviour means the building doesn't count.
            found = island->FindBuilding<CommercialBuilding>(
                [](const CommercialBuilding* b) { return b->ProfitCollectBehaviour() != nullptr; });
            break;
        case QuestBuildingSearch::Speedable:
            // Covers both kinds of running work: a first construction, seen in the state, and an
            // upgrade, which has its own query.
            found = island->FindBuilding<Building>(
                [](const Building* b) { return b->State() == BuildingState::Constructing || b->IsUpgrading(); });
            break;
    }
    if (!found) return std::nullopt;
    // The spot carries the middle of the building's area, so the camera centres on a large
    // building and not on its corner.
    const GridPoint center = found->Area().Center();
    return QuestActionSpot{islandId, center.U, center.V};
}

std::optional<QuestActionSpot> QuestActionWorld::FindRoadAgent(IslandId islandId, const std::vector<WalkerType>& types,
                                                               bool strict) const {
    Island* island = _game->IslandsManager().GetIsland(islandId);
    if (!island) return std::nullopt;
    // Takes the first active agent that fits, in the manager's order. An empty list of types
    // matches no agent. The position is the one at this moment and doesn't follow an agent that
    // moves on.
    for (const auto& agent : island->RoadAgentManager().AllActiveRoadAgents()) {
        if (!agent || std::find(types.begin(), types.end(), agent->WalkerType()) == types.end()) continue;
        // In strict mode an agent of the right type is still passed over unless it has a balloon.
        if (strict && !agent->WalkerBalloon()) continue;
        const GridPoint position = agent->Position();
        return QuestActionSpot{islandId, position.U, position.V};
    }
    return std::nullopt;
}

void QuestActionWorld::ScrollTo(const QuestActionSpot& spot, float duration) {
    // The spot's island id isn't consulted: its coordinates are applied to the current island.
    // With no island open the call does nothing.
    if (BaseIsland* current = _game->IslandsManager().CurrentIsland())
        current->IslandCameraOperator().ScrollTo(GridPoint(spot.x, spot.y), duration);
}

void QuestActionWorld::ScrollToClosestExpansion(float duration) {
    if (BaseIsland* current = _game->IslandsManager().CurrentIsland())
        current->IslandCameraOperator().ScrollToClosestExpansion(duration);
}

namespace {
// Compares base keys one by one and returns a borrowed pointer that the list in the slot keeps
// alive, or null for an unknown key.
const BuildingProperties* FindShopBuilding(Game& game, const std::string& key) {
    for (const auto& building : game.Properties().Fixed<Slots::AllBuildingProperties>()) {
        if (building && building->BaseKey() == key) return building.get();
    }
    return nullptr;
}
}  // namespace

// A building has to pass every filter that is set, and an unset filter lets everything through.
// With only a rarity given, buildings of all types and surfaces with that rarity are listed,
// provided the shop shows them and the level unlocks them.
std::vector<std::string> QuestActionWorld::ShopBuildings(const QuestShopFilter& filter, std::int32_t level) const {
    std::vector<std::string> keys;
    for (const auto& building : _game->Properties().Fixed<Slots::AllBuildingProperties>()) {
        if (!building || !building->ShowInShop() || !building->IsUnlocked(level)) continue;
        if (filter.type && building->BuildingType() != *filter.type) continue;
        if (filter.rarity && building->BuildingRarity() != *filter.rarity) continue;
        if (filter.surface) {
            // A building for any land stands on grass, beach, sand and the like too.
            const SurfaceType needs = building->SurfaceType();
            // The rule works one way only. A building for any land fits a filter for one kind of
            // land, but a filter for AnyTypeOfLand finds only buildings that need exactly that.
            const bool fits = needs == *filter.surface ||
                              (needs == SurfaceType::AnyTypeOfLand && EnumExtensions::IsLand(*filter.surface));
            if (!fits) continue;
        }
        keys.push_back(building->BaseKey());
    }
    return keys;
}

// The shop request names a tab, not a building: the building's category tab.
PopupRequestPtr QuestActionWorld::ShopAtBuilding(const std::string& buildingKey) const {
    const BuildingProperties* building = FindShopBuilding(*_game, buildingKey);
    // An unknown key gives a null request, so the caller has to check before opening it.
    if (!building) return nullptr;
    return std::make_shared<ShopPopupRequest>(EnumExtensions::ToShopMenuTab(building->BuildingType()), true);
}

PopupRequestPtr QuestActionWorld::ShopOnCommercialTab() const {
    return std::make_shared<ShopPopupRequest>(ShopMenuTabs::Commercial, true);
}

PopupRequestPtr QuestActionWorld::RoadSelection(std::optional<WalkerType> roadOf) const {
    // Without a walker type the road type stays empty and the popup is requested with no
    // particular road.
    std::optional<RoadType> roadType;
    if (roadOf) roadType = EnumExtensions::ToRoadType(*roadOf);
    return std::make_shared<RoadSelectionPopupRequest>(&_game->IslandsManager(), roadType);
}

// No weekly challenges event runs yet, and the quest art comes with the quest
// popup: the message shows without the event's name and without an icon.
Translation::ILocalizedStringPtr QuestActionWorld::WeeklyChallengesTitle() const { return nullptr; }
SpritePtr QuestActionWorld::LevelUpQuestIcon() const { return nullptr; }

}  // namespace Korv
