/*
 * Builds quests from balancing properties and saved storage, and the show-me action that fits a
 * quest's type. Both CreateQuest overloads check the properties, make a target and a progressor,
 * and join them in MakeQuest; a null result means the quest was refused. A single quest reuses its
 * stored target or draws a new one that the player's state allows. The progressor follows the
 * statistic named by the quest type's table row. The links answer questions about buildings,
 * islands and popups, and the code handles those left empty.
 */
#include "quests/QuestFactory.h"

#include <cmath>
#include <utility>
#include <vector>

#include "analytics/VideoAds3Manager.h"
#include "content/localization/Localization.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/StringFormat.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "quests/TrackedPropertyProgressors.h"
#include "quests/OngoingQuestProperties.h"
#include "quests/QuestPopupRequest.h"
#include "quests/QuestTypeTable.h"
#include "quests/SingleQuestProperties.h"

namespace Korv {

using Translation::Localization;

QuestFactory::QuestFactory(GameState& gameState, GameStats& gameStats,
                           GameEventSequenceManager& gameEventSequenceManager, VideoAds3Manager& videoAds3Manager,
                           LiveOpsEventQueryManager& liveOpsEventQueryManager, FacebookManager& facebookManager,
                           IslandsManager& islandsManager, RoutineRunner& routineRunner, PopupManager& popupManager,
                           Properties& properties, WorldMap& worldMap, QuestFactoryLinks links)
    : Givens(gameState, gameStats, gameEventSequenceManager, videoAds3Manager, liveOpsEventQueryManager,
             facebookManager, islandsManager, routineRunner, popupManager, properties, worldMap),
      _gameState(&gameState),
      _gameStats(&gameStats),
      _gameEventSequenceManager(&gameEventSequenceManager),
      _videoAdsManager(&videoAds3Manager),
      _links(std::move(links)),
      _routineRunner(&routineRunner),
      _popupManager(&popupManager) {}

// Makes a factory without the full set of managers. The runner and the popup manager may be null
// here, and GetQuestActions then returns null for every quest.
QuestFactory::QuestFactory(GameState& gameState, GameStats& gameStats,
                           GameEventSequenceManager& gameEventSequenceManager, BaseVideoAdsManager& videoAdsManager,
                           QuestFactoryLinks links, RoutineRunner* routineRunner, PopupManager* popupManager)
    : _gameState(&gameState),
      _gameStats(&gameStats),
      _gameEventSequenceManager(&gameEventSequenceManager),
      _videoAdsManager(&videoAdsManager),
      _links(std::move(links)),
      _routineRunner(routineRunner),
      _popupManager(popupManager) {}

// Sources are tried in order: the quest popup for all-daily-quests, then a popup from the
// showMePopup link, then the switch over the type. A type the link answers never reaches the
// switch. Null means the quest has no show-me action.
std::unique_ptr<QuestActions> QuestFactory::GetQuestActions(const QuestProperties& properties) const {
    if (!_routineRunner || !_popupManager) return nullptr;
    RoutineRunner& runner = *_routineRunner;
    PopupManager& popups = *_popupManager;
    const QuestType type = properties.QuestType();

    auto popup = [&](PopupRequestPtr request) -> std::unique_ptr<QuestActions> {
        if (!request) return nullptr;
        return std::make_unique<ShowPopupQuestActions>(runner, popups, std::move(request));
    };
    if (type == QuestType::AllDailyQuests) return popup(std::make_shared<QuestPopupRequest>(true));
    if (_links.showMePopup) {
        if (PopupRequestPtr request = _links.showMePopup(type)) return popup(std::move(request));
    }
    if (!_links.actionWorld) return nullptr;
    IQuestActionWorld& world = *_links.actionWorld;

    // The actions made below keep pointers to the runner, the popup manager and the world, and
    // shop actions also to the game state, so these must outlive them. The lambdas' own reference
    // captures end with this call.
    auto shop = [&](QuestShopFilter filter) -> std::unique_ptr<QuestActions> {
        return std::make_unique<ShowShopPopupQuestActions>(runner, popups, *_gameState, world, filter);
    };
    // The filter's fields are surface, type and rarity in that order; nullopt leaves a field open,
    // so Grass alone accepts grass buildings of every type and rarity.
    auto surface = [&](SurfaceType s) { return shop(QuestShopFilter{s, std::nullopt, std::nullopt}); };
    auto kind = [&](BuildingType t) { return shop(QuestShopFilter{std::nullopt, t, std::nullopt}); };
    auto building = [&](QuestBuildingSearch search) -> std::unique_ptr<QuestActions> {
        return std::make_unique<ShowBuildingOnIslandQuestActions>(runner, popups, world, search);
    };
    auto walkers = [&](std::vector<WalkerType> types) -> std::unique_ptr<QuestActions> {
        return std::make_unique<ShowRoadAgentOnIslandQuestActions>(runner, popups, world, std::move(types));
    };

    switch (type) {
        case QuestType::BuildGrassBuildings: return surface(SurfaceType::Grass);
        case QuestType::BuildBeachBuildings: return surface(SurfaceType::Beach);
        case QuestType::BuildWaterBuildings: return surface(SurfaceType::Water);
        case QuestType::BuildSandBuildings: return surface(SurfaceType::Sand);
        case QuestType::BuildRockBuildings: return surface(SurfaceType::Rock);
        case QuestType::BuildMudBuildings: return surface(SurfaceType::Mud);
        case QuestType::BuildSnowBuildings: return surface(SurfaceType::Snow);
        case QuestType::BuildCommercialBuildings:
        case QuestType::BuildingConstruct:
        case QuestType::SpendGold:
        case QuestType::Employees: return kind(BuildingType::Commercial);
        case QuestType::BuildResidentialBuildings:
        case QuestType::Population: return kind(BuildingType::Residential);
        case QuestType::BuildCommunityBuildings: return kind(BuildingType::Community);
        case QuestType::BuildDecorationBuildings: return kind(BuildingType::Decoration);
        case QuestType::GoldBuildingsBuild: return shop(QuestShopFilter{std::nullopt, std::nullopt, BuildingRarity::Rare});
        case QuestType::BuildSpecificBuilding:
            // Passing a name selects the constructor for one fixed building, so performing it
            // skips both the random draw and the level filter.
            return std::make_unique<ShowShopPopupQuestActions>(runner, popups, *_gameState, world,
                                                               properties.BuildingName());
        case QuestType::BuildRoads:
            // The popup request is made here, with the action, and the same one is requested at
            // every perform.
            return std::make_unique<ShowPopupOnIslandQuestActions>(runner, popups, world.RoadSelection(std::nullopt),
                                                                   world);
        case QuestType::BuildingUpgrade:
        case QuestType::LevelTenUpgrades: return building(QuestBuildingSearch::Upgradable);
        case QuestType::Collect: return building(QuestBuildingSearch::CollectsProfit);
        case QuestType::Speedup: return building(QuestBuildingSearch::Speedable);
        case QuestType::BuyExpansions: return std::make_unique<ShowExpansionOnIslandQuestAction>(runner, popups, world);
        case QuestType::LevelUp: return std::make_unique<ShowEarnXpPopupQuestActions>(runner, popups, world);
        case QuestType::UnlockIsland:
            // The function itself is handed over, not its result, so the island is chosen at each
            // perform and follows what can be unlocked by then.
            return std::make_unique<ShowIslandOnWorldMapQuestActions>(
                runner, popups, world, &ShowIslandOnWorldMapQuestActions::GetUnlockableIslandId);
        case QuestType::TapPedestrianBalloons: return walkers({WalkerType::Pedestrian});
        case QuestType::TapCarBalloons: return walkers({WalkerType::Car});
        case QuestType::TapBoatBalloons: return walkers({WalkerType::Boat});
        // The order matters: if no walker is found, the first type decides the road selection,
        // here the pedestrian's path.
        case QuestType::TapCitizenBalloons: return walkers({WalkerType::Pedestrian, WalkerType::Car, WalkerType::Boat});
        default: return nullptr;
    }
}

// Both CreateQuest overloads call this before they dereference the properties, so a null pointer
// ends here. Quests to spend diamond keys are refused while the game state has those keys
// disabled.
bool QuestFactory::ValidateQuestProperties(const QuestProperties* properties) const {
    if (!properties) return false;
    return properties->QuestType() != QuestType::SpendDiamondKeys || _gameState->DiamondKeysEnabled();
}

XPMultiplierSource QuestFactory::XPMultiplier() const {
    if (_links.xpMultiplier) return _links.xpMultiplier;
    // Without a link the source yields a constant one, so a quest can call it without checking.
    return [] { return Decimal::One; };
}

QuestRewardServices QuestFactory::Rewards(VideoSource videoSource) const {
    return {_videoAdsManager, _gameEventSequenceManager, videoSource, _gameState};
}

std::unique_ptr<Quest> QuestFactory::CreateQuest(StorageDictionary questStorage,
                                                 const OngoingQuestProperties* properties) {
    if (!ValidateQuestProperties(properties)) return nullptr;
    // A ladder without a first rung (or without any reward) has no amount to
    // reach: refused, where it would read entry -1.
    if (!OngoingQuestTarget::IsDefined(*properties)) {
        Log::Error(Fmt("Ongoing quest `{0}` has no targets or no rewards!", properties->BaseKey()));
        return nullptr;
    }
    // The progressor is made first only to know it can be: a quest without
    // one is refused before its target is stored.
    ProgressorAndDescription made = GetQuestProgressor(questStorage, *properties, QuestProgressOriginType::Zero);
    if (!made.progressor) return nullptr;
    // A quest created for the first time has no stored target and starts from a fresh dictionary.
    StorageDictionary targetStorage =
        questStorage.Contains(Quest::TargetKey) ? questStorage.GetStorageDict(Quest::TargetKey) : StorageDictionary();
    auto target = std::make_unique<OngoingQuestTarget>(std::move(targetStorage), *properties,
                                                       Rewards(VideoSource::DoubleOngoingQuestReward));
    // The quest storage is moved only at the end, after the target and progressor dictionaries
    // have been read from it.
    return MakeQuest(std::move(questStorage), *properties, std::move(target), std::move(made));
}

std::unique_ptr<Quest> QuestFactory::CreateQuest(StorageDictionary questStorage,
                                                 const SingleQuestProperties* properties,
                                                 QuestProgressOriginType progressOriginType,
                                                 VideoSource videoSource) {
    if (!ValidateQuestProperties(properties)) return nullptr;
    // The target comes first here, unlike for ongoing quests: a new single quest may find no
    // amount within the player's reach, and is then refused before a progressor is built.
    auto target = GetSingleQuestTarget(questStorage, *properties, videoSource);
    if (!target) return nullptr;
    ProgressorAndDescription made = GetQuestProgressor(questStorage, *properties, progressOriginType);
    if (!made.progressor) return nullptr;
    return MakeQuest(std::move(questStorage), *properties, std::move(target), std::move(made));
}

std::unique_ptr<Quest> QuestFactory::MakeQuest(StorageDictionary questStorage, const QuestProperties& properties,
                                               std::unique_ptr<QuestTarget> target,
                                               ProgressorAndDescription made) const {
    return std::make_unique<Quest>(std::move(questStorage), properties, std::move(target), std::move(made.progressor),
                                   std::move(made.description), *_gameState, XPMultiplier(), *_gameStats,
                                   *_gameEventSequenceManager, _links.facebookEvents);
}

namespace {

// Gives the statistic's starting point, not the quest's progress, which is why the cases look
// reversed. With the statistic at 40, Zero returns 40 and Current returns 0. An unknown origin is
// logged and gets the same result as Current.
std::int64_t StartValue(QuestProgressOriginType origin, std::int64_t current) {
    switch (origin) {
        case QuestProgressOriginType::Zero:
            return current;
        case QuestProgressOriginType::Current:
            return 0;
    }
    Log::Error(Fmt("Unknown {0}: {1}", "QuestProgressOriginType", static_cast<std::int32_t>(origin)));
    return 0;
}

}  // namespace

// A null progressor is the sign of failure, and both callers refuse the quest on it. The
// description is no such sign, as it can be filled in while the progressor stays null.
QuestFactory::ProgressorAndDescription QuestFactory::GetQuestProgressor(
    const StorageDictionary& questStorage, const QuestProperties& properties,
    QuestProgressOriginType progressOriginType) const {
    ProgressorAndDescription made;
    const QuestTypeRow* row = FindQuestType(properties.QuestType());
    if (!row) {
        Log::Error(Fmt("Unkown quest type: {0}", EnumNames<QuestType>::Name(properties.QuestType())));
        made.description = QuestDescription("", false);
        return made;
    }
    std::vector<Translation::ILocalizedStringPtr> parameters;
    if (row->parameterKey) parameters.push_back(Localization::Key(row->parameterKey));
    if (row->type == QuestType::BuildSpecificBuilding) {
        const std::string& building = properties.BuildingName();
        // Without the link no building can be confirmed, so its absence refuses the quest just as
        // an unknown building does.
        if (!_links.isBuilding || !_links.isBuilding(building)) {
            Log::Error("Cannot determine building for quest: " + properties.Identifier());
            return made;
        }
        // The name follows the row's own parameter if there is one; otherwise it becomes parameter
        // 1, right after the target amount. With no name lookup linked, the building's key itself
        // is shown.
        parameters.push_back(_links.buildingName ? _links.buildingName(building) : Localization::Literal(building));
    }
    made.description = QuestDescription(row->descriptionKey, row->plural, std::move(parameters));

    StorageDictionary storage = questStorage.Contains(Quest::ProgressorKey)
                                    ? questStorage.GetStorageDict(Quest::ProgressorKey)
                                    : StorageDictionary();
    // The first property set decides the progressor's kind, tested in the order int, long,
    // currencies. If none is set, the progressor stays null.
    const QuestStatistic statistic = row->statistic(*_gameState, *_gameStats, properties.BuildingName());
    if (statistic.intProperty) {
        const std::int32_t current = statistic.intProperty->Value();
        made.progressor = std::make_unique<TrackedIntPropertyProgressor>(
            storage, *statistic.intProperty, StartValue(progressOriginType, current), current);
    } else if (statistic.longProperty) {
        const std::int64_t current = statistic.longProperty->Value();
        made.progressor = std::make_unique<TrackedLongPropertyProgressor>(
            storage, *statistic.longProperty, StartValue(progressOriginType, current), current);
    } else if (statistic.currenciesProperty) {
        const CurrenciesPtr& total = statistic.currenciesProperty->Value();
        // A missing currencies object counts as an amount of zero.
        const std::int64_t current = total ? total->GetValue(statistic.currency) : 0;
        made.progressor = std::make_unique<TrackedCurrenciesPropertyProgressor>(
            storage, *statistic.currenciesProperty, StartValue(progressOriginType, current), total,
            statistic.currency);
    }
    return made;
}

// Returns an index rather than an amount because the same index also picks the reward. -1 means
// that no target can be offered, and the quest is then not created.
std::int32_t QuestFactory::PickRandomTargetIndex(const SingleQuestProperties& properties) const {
    const auto& targets = properties.RandomTargets();
    if (targets.empty()) return -1;
    // Draws only among targets that do not exceed the limit. Targets {1, 3, 5} with limit 3 leave
    // the indexes 0 and 1; with limit 0 nothing matches and the result is -1.
    auto pickAmong = [&](std::int64_t limit) {
        std::vector<std::int32_t> matching;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i] <= static_cast<float>(limit)) matching.push_back(static_cast<std::int32_t>(i));
        }
        if (matching.empty()) return -1;
        return matching[static_cast<std::size_t>(Random::Range(0, static_cast<int>(matching.size())))];
    };
    switch (properties.QuestType()) {
        case QuestType::BuyExpansions:
            // A missing link counts as no locked expansions, which rules out every target above
            // zero.
            return pickAmong(_links.totalLockedExpansionCount ? _links.totalLockedExpansionCount() : 0);
        case QuestType::LevelUp:
            // The limit is the number of levels still to gain: at level 47 of 50 it is 3, so a
            // target of 5 is left out.
            return pickAmong(static_cast<std::int64_t>(_gameState->MaxLevel()) - _gameState->Level());
        case QuestType::UnlockIsland:
            return pickAmong(_links.lockedIslandCount ? _links.lockedIslandCount() : 0);
        case QuestType::BuildSpecificBuilding:
            // A building that is unknown, or still locked at the player's level, gives no target.
            // If both checks pass, the draw below covers all targets.
            if (!_links.isBuilding || !_links.isBuilding(properties.BuildingName())) return -1;
            if (!_links.isBuildingUnlocked || !_links.isBuildingUnlocked(properties.BuildingName(), _gameState->Level()))
                return -1;
            break;
        default:
            break;
    }
    return Random::Range(0, static_cast<int>(targets.size()));
}

// Turns the drawn entry into a whole amount. An entry strictly between 0 and 1 is a share of a
// statistic; any other is cut to its integer part, so 5.7 becomes 5. The index is not checked
// here, so the caller must rule out -1 first.
std::optional<std::int64_t> QuestFactory::GetTargetValue(const SingleQuestProperties& properties,
                                                         std::int32_t index) const {
    const float t = properties.RandomTargets()[static_cast<std::size_t>(index)];
    // Remote overrides can bring any float: one no 64-bit amount holds would
    // truncate to nothing defined, so the quest gets no target.
    auto truncate = [&](double value) -> std::optional<std::int64_t> {
        // The bound is 2 to the power 63, one above the largest 64-bit amount, so it is refused
        // itself, while its negative still fits. NaN would pass both comparisons and needs the
        // isfinite test.
        if (!std::isfinite(value) || value >= 9.2233720368547758e18 || value < -9.2233720368547758e18) {
            Log::Warning(Fmt("Quest `{0}` has a target no amount holds: {1}", properties.BaseKey(), value));
            return std::nullopt;
        }
        return static_cast<std::int64_t>(value);
    };
    // The negated form also sends NaN to truncate, which refuses it; testing for values outside
    // the range would let it through as a share.
    if (!(t > 0.0f && t < 1.0f)) return truncate(t);
    const QuestType type = properties.QuestType();
    // Only these two types have a total that a share can be taken of; for others the quest gets no
    // target.
    if (type != QuestType::Population && type != QuestType::Employees) {
        Log::Warning(Fmt("Quest of type {0} does not support a percentile target!", EnumNames<QuestType>::Name(type)));
        return std::nullopt;
    }
    const std::int32_t base =
        type == QuestType::Population ? _gameState->GlobalPopulation().Value() : _gameState->GlobalEmployees().Value();
    auto value = truncate(static_cast<double>(t * static_cast<float>(base)));
    if (!value) return std::nullopt;
    // The minimum keeps a small island empire from getting a trivial goal: a share of 0.25 with a
    // population of 1000 gives 250, and a minimum of 300 raises that to 300.
    return std::max(properties.RandomTargetsMinimum(), *value);
}

std::unique_ptr<QuestTarget> QuestFactory::GetSingleQuestTarget(const StorageDictionary& questStorage,
                                                                const SingleQuestProperties& properties,
                                                                VideoSource videoSource) const {
    // A stored target is taken as it is, so reloading a quest never draws again, even if the
    // player's state would now rule that target out.
    if (questStorage.Contains(Quest::TargetKey)) {
        return std::make_unique<SingleQuestTarget>(questStorage.GetStorageDict(Quest::TargetKey), Rewards(videoSource));
    }
    const std::int32_t index = PickRandomTargetIndex(properties);
    if (index < 0) return nullptr;
    const auto value = GetTargetValue(properties, index);
    if (!value) return nullptr;
    // Targets and rewards are parallel lists: RandomRewards needs an entry at every index that
    // RandomTargets has.
    return std::make_unique<SingleQuestTarget>(Rewards(videoSource), *value,
                                               properties.RandomRewards()[static_cast<std::size_t>(index)], false);
}

}  // namespace Korv
