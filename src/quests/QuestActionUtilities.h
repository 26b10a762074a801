#pragma once
// What the show-me actions ask of the islands, the world map, the island
// camera and the shop, which all sit above the quests: game/ answers it over
// the islands manager and the world map. And the steps the actions share:
// which island to go to, and opening it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "buildings/types/BuildingRarity.h"
#include "buildings/types/BuildingType.h"
#include "content/types/ILocalizedString.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"
#include "island/types/IslandId.h"
#include "island/types/SurfaceType.h"
#include "island/types/WalkerType.h"
#include "ui/popups/PopupRequest.h"

namespace Korv {

// A building or walker found for the camera to scroll to.
struct QuestActionSpot {
    IslandId island = IslandId::None;
    float x = 0;
    float y = 0;
};

// The buildings a building action points at (the class and its predicate).
enum class QuestBuildingSearch : std::int32_t {
    Upgradable,      // any building that can be upgraded
    CollectsProfit,  // a commercial building with a profit collect behaviour
    Speedable,       // constructing, or with an upgrade process
};

// Which shop buildings a shop action may open the shop at; an unset field
// accepts every value.
struct QuestShopFilter {
    std::optional<SurfaceType> surface;
    std::optional<BuildingType> type;
    std::optional<BuildingRarity> rarity;
};

class IQuestActionWorld {
public:
    virtual ~IQuestActionWorld() = default;

    // The current island; none when no island is current.
    virtual std::optional<IslandId> CurrentIslandId() const = 0;
    // False while a friend's island is visited.
    virtual bool CurrentIslandIsOwn() const = 0;
    // The islands manager's islands, in its order.
    virtual std::vector<IslandId> IslandIds() const = 0;
    virtual bool IsUnlocked(IslandId islandId) const = 0;
    virtual bool HasExpansionsLeft(IslandId islandId) const = 0;
    virtual void OpenIsland(IslandId islandId) = 0;
    virtual void CloseCurrentIsland() = 0;

    virtual bool WorldMapIsVisible() const = 0;
    virtual bool CanBeUnlocked(IslandId islandId) const = 0;
    virtual void SelectIsland(IslandId islandId) = 0;

    // The first building of the search on the island, in its building order.
    virtual std::optional<QuestActionSpot> FindBuilding(IslandId islandId, QuestBuildingSearch search) const = 0;
    // The first walker of one of the types on the island (spawner by
    // spawner, active walkers in order); strict asks for a walker balloon.
    virtual std::optional<QuestActionSpot> FindRoadAgent(IslandId islandId, const std::vector<WalkerType>& types,
                                                         bool strict) const = 0;
    // The current island's camera.
    virtual void ScrollTo(const QuestActionSpot& spot, float duration) = 0;
    virtual void ScrollToClosestExpansion(float duration) = 0;

    // The base keys of the buildings shown in the shop, unlocked at the level
    // and accepted by the filter, in the balancing's order.
    virtual std::vector<std::string> ShopBuildings(const QuestShopFilter& filter, std::int32_t level) const = 0;
    // The shop opened first in queue at a building, or on a tab.
    virtual PopupRequestPtr ShopAtBuilding(const std::string& buildingKey) const = 0;
    virtual PopupRequestPtr ShopOnCommercialTab() const = 0;
    // The road selection for the road of that walker's kind (a pedestrian's
    // path, a car's road, a boat's river); none offers every road.
    virtual PopupRequestPtr RoadSelection(std::optional<WalkerType> roadOf) const = 0;

    // The running weekly challenges event's title; none without one.
    virtual Translation::ILocalizedStringPtr WeeklyChallengesTitle() const = 0;
    // The level-up quest's icon; none before the quest art is loaded.
    virtual SpritePtr LevelUpQuestIcon() const = 0;
};

struct QuestActionUtilities {
    using IslandPredicate = std::function<bool(IslandId)>;

    // The current own island when the predicate (if any) accepts it, else the
    // first unlocked island it accepts, else the fallback.
    static IslandId GetUnlockedIsland(const IQuestActionWorld& world, const IslandPredicate& predicate = {});
    // The current island, or Island01 with none current.
    static IslandId GetFallbackIslandId(const IQuestActionWorld& world);
    // Opens the island (nothing changes when it is already current) and waits,
    // frame by frame, until it is current and the world map is hidden.
    static Routine OpenIslandRoutine(IQuestActionWorld& world, IslandId islandId);
    static Routine OpenIslandRoutine(IQuestActionWorld& world, IslandPredicate predicate);
};

}  // namespace Korv
