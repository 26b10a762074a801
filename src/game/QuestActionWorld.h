/*
 * Declares the game's implementation of IQuestActionWorld, through which quest code reaches the
 * islands, map and shop without including them. The object holds nothing but a pointer to the
 * game, so it has no state to keep in step and every answer reflects the game at the time of the
 * call.
 */
#pragma once
// The islands, world map, island camera and shop as the quests' show-me
// actions see them: the quests sit below all of them.
#include "quests/QuestActionUtilities.h"

namespace Korv {

// A forward declaration is enough, as only a pointer is stored here; the source file includes the
// full class.
class Game;

class QuestActionWorld final : public IQuestActionWorld {
public:
    // Taking a reference means there is always a game, which is why the methods use _game without
    // a null check.
    explicit QuestActionWorld(Game& game) : _game(&game) {}

    std::optional<IslandId> CurrentIslandId() const override;
    bool CurrentIslandIsOwn() const override;
    std::vector<IslandId> IslandIds() const override;
    bool IsUnlocked(IslandId islandId) const override;
    bool HasExpansionsLeft(IslandId islandId) const override;
    void OpenIsland(IslandId islandId) override;
    void CloseCurrentIsland() override;
    bool WorldMapIsVisible() const override;
    bool CanBeUnlocked(IslandId islandId) const override;
    void SelectIsland(IslandId islandId) override;
    std::optional<QuestActionSpot> FindBuilding(IslandId islandId, QuestBuildingSearch search) const override;
    std::optional<QuestActionSpot> FindRoadAgent(IslandId islandId, const std::vector<WalkerType>& types,
                                                 bool strict) const override;
    void ScrollTo(const QuestActionSpot& spot, float duration) override;
    void ScrollToClosestExpansion(float duration) override;
    std::vector<std::string> ShopBuildings(const QuestShopFilter& filter, std::int32_t level) const override;
    PopupRequestPtr ShopAtBuilding(const std::string& buildingKey) const override;
    PopupRequestPtr ShopOnCommercialTab() const override;
    PopupRequestPtr RoadSelection(std::optional<WalkerType> roadOf) const override;
    Translation::ILocalizedStringPtr WeeklyChallengesTitle() const override;
    SpritePtr LevelUpQuestIcon() const override;

private:
    // Not owned: the game has to outlive this object.
    Game* _game;
};

}  // namespace Korv
