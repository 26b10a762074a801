/*
 * Chooses the island a show-me action should use and opens it.
 */
#include "quests/QuestActionUtilities.h"

namespace Korv {

IslandId QuestActionUtilities::GetUnlockedIsland(const IQuestActionWorld& world, const IslandPredicate& predicate) {
    const std::optional<IslandId> current = world.CurrentIslandId();
    if (current && world.CurrentIslandIsOwn() && (!predicate || predicate(*current))) return *current;
    for (IslandId id : world.IslandIds()) {
        if (world.IsUnlocked(id) && (!predicate || predicate(id))) return id;
    }
    // The predicate no longer counts here, so a caller can get an island that its predicate
    // refused.
    return GetFallbackIslandId(world);
}

IslandId QuestActionUtilities::GetFallbackIslandId(const IQuestActionWorld& world) {
    return world.CurrentIslandId().value_or(IslandId::Island01);
}

Routine QuestActionUtilities::OpenIslandRoutine(IQuestActionWorld& world, IslandId islandId) {
    world.OpenIsland(islandId);
    while (world.CurrentIslandId() != islandId || world.WorldMapIsVisible()) co_yield nullptr;
}

// The predicate is taken by value so that the coroutine frame holds its own copy, even if the
// caller's temporary is gone when the body runs.
Routine QuestActionUtilities::OpenIslandRoutine(IQuestActionWorld& world, IslandPredicate predicate) {
    co_yield OpenIslandRoutine(world, GetUnlockedIsland(world, predicate));
}

}  // namespace Korv
