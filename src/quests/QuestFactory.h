#pragma once
// Turns a quest's balancing entry and its stored record into a working
// quest: the target (stored, or drawn from the balancing targets), the
// progressor over the kind's statistic and the sentence. A quest that cannot
// be made is answered as none and follows nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analytics/types/VideoSource.h"
#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"
#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "quests/Quest.h"
#include "quests/QuestActions.h"
#include "quests/types/QuestType.h"

namespace Korv {

class FacebookManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IFacebookEvents;
class IslandsManager;
class LiveOpsEventQueryManager;
class OngoingQuestProperties;
class PopupManager;
class Properties;
class RoutineRunner;
class SingleQuestProperties;
class VideoAds3Manager;
class WorldMap;

// What the factory asks of features above the quests (live-ops, the social
// network, the islands and the buildings); game/ sets them. An unset one
// answers as if there were nothing: multiplier 1, no locked islands or
// expansions, no building.
struct QuestFactoryLinks {
    std::function<Decimal()> xpMultiplier;
    IFacebookEvents* facebookEvents = nullptr;
    std::function<std::int32_t()> totalLockedExpansionCount;
    std::function<std::int32_t()> lockedIslandCount;
    std::function<bool(const std::string& buildingName)> isBuilding;
    std::function<bool(const std::string& buildingName, std::int32_t level)> isBuildingUnlocked;
    std::function<Translation::ILocalizedStringPtr(const std::string& buildingName)> buildingName;
    // The popup a show-me action of that kind opens when it is a popup of a
    // feature above the quests (the shop's chests, the social lists, the key
    // deals); none for other kinds.
    std::function<PopupRequestPtr(QuestType type)> showMePopup;
    // The islands, world map, camera and shop the island, world-map and
    // shop actions use; without it those kinds get no action.
    std::shared_ptr<IQuestActionWorld> actionWorld;
};

class QuestFactory
    : public Givens<GameState, GameStats, GameEventSequenceManager, VideoAds3Manager, LiveOpsEventQueryManager,
                    FacebookManager, IslandsManager, RoutineRunner, PopupManager, Properties, WorldMap> {
public:
    QuestFactory(GameState& gameState, GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager,
                 VideoAds3Manager& videoAds3Manager, LiveOpsEventQueryManager& liveOpsEventQueryManager,
                 FacebookManager& facebookManager, IslandsManager& islandsManager, RoutineRunner& routineRunner,
                 PopupManager& popupManager, Properties& properties, WorldMap& worldMap,
                 QuestFactoryLinks links = {});
    // Outside a session (tools, tests): only what the quests themselves use.
    QuestFactory(GameState& gameState, GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager,
                 BaseVideoAdsManager& videoAdsManager, QuestFactoryLinks links = {},
                 RoutineRunner* routineRunner = nullptr, PopupManager* popupManager = nullptr);

    // An ongoing quest.
    std::unique_ptr<Quest> CreateQuest(StorageDictionary questStorage, const OngoingQuestProperties* properties);
    // A daily, all-daily-quests or timed quest.
    std::unique_ptr<Quest> CreateQuest(StorageDictionary questStorage, const SingleQuestProperties* properties,
                                       QuestProgressOriginType progressOriginType, VideoSource videoSource);

    // The show-me action of the quest's kind, or none.
    std::unique_ptr<QuestActions> GetQuestActions(const QuestProperties& properties) const;

    // False when there are no properties, or for a diamond-key quest while
    // diamond keys are off.
    bool ValidateQuestProperties(const QuestProperties* properties) const;
    // The drawn index into the random targets, or -1 when none fits.
    std::int32_t PickRandomTargetIndex(const SingleQuestProperties& properties) const;
    // The target of that index; none for a percentile on a kind that has
    // none, or for a value no 64-bit amount holds.
    std::optional<std::int64_t> GetTargetValue(const SingleQuestProperties& properties, std::int32_t index) const;

    GameState& State() const { return *_gameState; }
    GameStats& Stats() const { return *_gameStats; }

    // What the weekly challenges, which derive from the quest, build theirs with.
    struct ProgressorAndDescription {
        std::unique_ptr<QuestProgressor> progressor;
        QuestDescription description;
    };
    // No progressor when the kind has no statistic (an error is logged).
    ProgressorAndDescription GetQuestProgressor(const StorageDictionary& questStorage,
                                                const QuestProperties& properties,
                                                QuestProgressOriginType progressOriginType) const;
    QuestRewardServices Rewards(VideoSource videoSource) const;
    XPMultiplierSource XPMultiplier() const;

private:
    std::unique_ptr<QuestTarget> GetSingleQuestTarget(const StorageDictionary& questStorage,
                                                      const SingleQuestProperties& properties,
                                                      VideoSource videoSource) const;
    std::unique_ptr<Quest> MakeQuest(StorageDictionary questStorage, const QuestProperties& properties,
                                     std::unique_ptr<QuestTarget> target, ProgressorAndDescription made) const;

    GameState* _gameState;
    GameStats* _gameStats;
    GameEventSequenceManager* _gameEventSequenceManager;
    BaseVideoAdsManager* _videoAdsManager;
    QuestFactoryLinks _links;
    // Where show-me actions run and open their popups; none outside a session.
    RoutineRunner* _routineRunner = nullptr;
    PopupManager* _popupManager = nullptr;
};

}  // namespace Korv
