/*
 * Runs the show-me actions as coroutines on the routine runner. Perform stops an earlier run,
 * closes the popups and starts a wrapper routine, which yields the action's own PerformActions and
 * clears the stored routine once that ends. Actions that point at something on an island look for
 * it first through IQuestActionWorld, then open its island and wait, and only then scroll the
 * camera. Where the search finds nothing, they request a shop or road popup instead.
 */
#include "quests/QuestActions.h"

#include "content/localization/Localization.h"
#include "core/Random.h"
#include "core/services/RoutineRunner.h"
#include "economy/GameState.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

using Translation::Localization;

// The running routine uses this object's members, so it must be stopped before they go.
QuestActions::~QuestActions() { Release(); }

void QuestActions::Perform() {
    Release();
    _popupManager->CloseAllOpenPopups(false);
    Routine routine = PerformRoutine();
    // A copy is kept before the routine moves into the runner, because Release needs it to say
    // which routine to stop.
    _performRoutine = routine;
    _routineRunner->StartRoutine(std::move(routine));
}

void QuestActions::Release() {
    if (_performRoutine) _routineRunner->StopRoutine(*_performRoutine);
    _performRoutine.reset();
}

bool QuestActions::IsPerforming() const { return _performRoutine.has_value(); }

Routine QuestActions::PerformRoutine() {
    co_yield PerformActions();
    // Reached when the action has run to its end, an early co_return included; from here
    // IsPerforming is false and Release has nothing to stop.
    _performRoutine.reset();
}

Routine ShowPopupQuestActions::PerformActions() {
    Popups().RequestInActiveSequence(_popupRequest);
    co_return;
}

namespace {
// How long the island camera takes to reach what an action points at.
constexpr float ScrollDuration = 0.6f;
}  // namespace

Routine ShowPopupOnIslandQuestActions::PerformActions() {
    // The type is spelled out because a bare {} could also mean an IslandId; this selects the
    // overload that chooses the island itself.
    co_yield QuestActionUtilities::OpenIslandRoutine(*_world, QuestActionUtilities::IslandPredicate{});
    // The qualified name calls the base version directly; a plain PerformActions() would dispatch
    // back to this override.
    co_yield ShowPopupQuestActions::PerformActions();
}

Routine ShowShopPopupQuestActions::PerformActions() {
    std::string building;
    if (_buildingProperties) {
        building = *_buildingProperties;
    } else {
        const std::vector<std::string> candidates = _world->ShopBuildings(_buildingPredicate, _gameState->Level());
        if (candidates.empty()) co_return;
        // The size serves as exclusive upper bound: three candidates give index 0, 1 or 2. The
        // check above keeps an empty list from getting here.
        building = candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    }
    if (PopupRequestPtr request = _world->ShopAtBuilding(building)) Popups().RequestInActiveSequence(request);
}

Routine ShowEarnXpPopupQuestActions::PerformActions() {
    Translation::ILocalizedStringPtr eventTitle = _world->WeeklyChallengesTitle();
    // Without a running event the title is empty text, so Format still receives its parameter.
    if (!eventTitle) eventTitle = Localization::EmptyLocalizedString();
    auto request = GenericPopupRequest::Create(AnalyticsScreenName, false);
    request->SetTexts(Localization::Format(Localization::Key("challenges_event_title_exclamation"), eventTitle),
                      Localization::Key("earn_xp_popup_body"));
    request->SetIcon(_world->LevelUpQuestIcon(), nullptr, true, true);
    Popups().RequestInActiveSequence(request);
    co_return;
}

Routine ShowWorldMapQuestActions::PerformActions() {
    _world->CloseCurrentIsland();
    while (!_world->WorldMapIsVisible()) co_yield nullptr;
}

// Steps through the enum's underlying values, so Island01 to Island09 must stay consecutive.
IslandId ShowIslandOnWorldMapQuestActions::GetUnlockableIslandId(const IQuestActionWorld& world) {
    for (auto id = static_cast<std::int32_t>(IslandId::Island01); id <= static_cast<std::int32_t>(IslandId::Island09);
         ++id) {
        if (world.CanBeUnlocked(static_cast<IslandId>(id))) return static_cast<IslandId>(id);
    }
    return IslandId::None;
}

Routine ShowIslandOnWorldMapQuestActions::PerformActions() {
    // The choice is made before the map opens, so with nothing to select the current island stays
    // open.
    const IslandId island = _predicate ? _predicate(World()) : IslandId::None;
    if (island == IslandId::None) co_return;
    co_yield ShowWorldMapQuestActions::PerformActions();
    World().SelectIsland(island);
}

Routine ShowExpansionOnIslandQuestAction::PerformActions() {
    IQuestActionWorld& world = *_world;
    // The predicate is only a preference: with no expansions left on any unlocked island, the
    // utility's fallback island is opened.
    co_yield QuestActionUtilities::OpenIslandRoutine(
        world, [&world](IslandId id) { return world.HasExpansionsLeft(id); });
    if (world.CurrentIslandId()) world.ScrollToClosestExpansion(ScrollDuration);
}

// A balloon outranks other walkers only within one island: a walker without one on the current own
// island is returned before a balloon carrier elsewhere.
std::optional<QuestActionSpot> ShowRoadAgentOnIslandQuestActions::FindRoadAgent() const {
    const std::optional<IslandId> current = _world->CurrentIslandId();
    if (current && _world->CurrentIslandIsOwn()) {
        for (bool strict : {true, false}) {
            if (auto spot = _world->FindRoadAgent(*current, _walkerTypes, strict)) return spot;
        }
    }
    for (IslandId id : _world->IslandIds()) {
        if (!_world->IsUnlocked(id)) continue;
        for (bool strict : {true, false}) {
            if (auto spot = _world->FindRoadAgent(id, _walkerTypes, strict)) return spot;
        }
    }
    return std::nullopt;
}

Routine ShowRoadAgentOnIslandQuestActions::PerformActions() {
    const std::optional<QuestActionSpot> walker = FindRoadAgent();
    const IslandId island = walker ? walker->island : QuestActionUtilities::GetFallbackIslandId(*_world);
    co_yield QuestActionUtilities::OpenIslandRoutine(*_world, island);
    if (walker) {
        if (_world->CurrentIslandId()) _world->ScrollTo(*walker, ScrollDuration);
        co_return;
    }
    std::optional<WalkerType> roadOf;
    // Only the first type counts: {Car, Boat} asks for the car's road.
    if (!_walkerTypes.empty()) roadOf = _walkerTypes.front();
    if (PopupRequestPtr request = _world->RoadSelection(roadOf)) Popups().RequestInActiveSequence(request);
}

std::optional<QuestActionSpot> ShowBuildingOnIslandQuestActions::FindBuilding() const {
    const std::optional<IslandId> current = _world->CurrentIslandId();
    if (current && _world->CurrentIslandIsOwn()) {
        if (auto spot = _world->FindBuilding(*current, _predicate)) return spot;
    }
    for (IslandId id : _world->IslandIds()) {
        if (!_world->IsUnlocked(id)) continue;
        if (auto spot = _world->FindBuilding(id, _predicate)) return spot;
    }
    return std::nullopt;
}

Routine ShowBuildingOnIslandQuestActions::PerformActions() {
    // The search runs before any island opens because its result decides which one to open.
    const std::optional<QuestActionSpot> building = FindBuilding();
    const IslandId island = building ? building->island : QuestActionUtilities::GetFallbackIslandId(*_world);
    co_yield QuestActionUtilities::OpenIslandRoutine(*_world, island);
    if (building) {
        if (_world->CurrentIslandId()) _world->ScrollTo(*building, ScrollDuration);
        co_return;
    }
    if (PopupRequestPtr request = _world->ShopOnCommercialTab()) Popups().RequestInActiveSequence(request);
}

}  // namespace Korv
