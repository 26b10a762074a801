#pragma once
// Owns every live-ops event of the player: restores them from the save by
// their stored type, admits new ones from the fetch and the triggers,
// retires them when they end, remembers ended ids for good, and reports the
// active events as a user property. It shares the "LiveOpsEventsManager"
// entry with the fetch, which keeps "AbTests" there.
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/LiveOpsEventTypeTable.h"
#include "liveops/LiveOpsEventsTimeline.h"

namespace Korv {

class GameState;
class GameStats;
class GoldProfitBuildingIAPConsumer;
class IAPStore;
class LocalNotificationManager;
class PopupManager;
class Properties;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;
class VIPGameManager;

class LiveOpsEventsManager : public IStorable {
public:
    static constexpr const char* LogPrefix = "[LiveOpsEventsManager]";
    static constexpr const char* LiveOpsEventKey = "LiveOpsEvent";
    static constexpr const char* EndedLiveOpsEventsKey = "EndedLiveOpsEvents";

    LiveOpsEventsManager(StorageDictionary storage, IAPStore& iapStore, RequestableAssets& requestableAssets,
                         PopupManager& popupManager, RoutineRunner& routineRunner,
                         GoldProfitBuildingIAPConsumer& goldProfitBuildingIAPConsumer, GameStats& gameStats,
                         GameState& gameState, VIPGameManager& vipGameManager,
                         LocalNotificationManager& localNotificationManager, Properties& properties,
                         TutorialIntermediary& tutorialIntermediary, const LiveOpsEventTypeTable& types);
    // With only what the event types need (tests, tools).
    LiveOpsEventsManager(StorageDictionary storage, const LiveOpsEventContext& context,
                         const LiveOpsEventTypeTable& types);
    ~LiveOpsEventsManager() override;
    LiveOpsEventsManager(const LiveOpsEventsManager&) = delete;
    LiveOpsEventsManager& operator=(const LiveOpsEventsManager&) = delete;

    LiveOpsEventQueryManager& QueryManager() { return *_queryManager; }
    LiveOpsEventsTimeline& Timeline() { return _timeline; }
    const LiveOpsEventContext& Context() const { return _context; }
    const LiveOpsEventTypeTable& Types() const { return _types; }
    const std::set<std::int64_t>& EndedEvents() const { return _endedEvents; }

    // The fetch passes false; the triggers true, past the ended-id set.
    void AddLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent, bool forceAddIfEnded);
    void Release();
    StorageDictionary Serialize() const override;

private:
    LiveOpsEventPtr ConstructLiveOpsEvent(StorageDictionary storage);
    std::vector<LiveOpsEventPtr> RestoreEvents();
    void OnLiveOpsEventStarted(LiveOpsEvent* liveOpsEvent);
    void OnLiveOpsEventEnded(LiveOpsEvent* liveOpsEvent);
    void Retire(const LiveOpsEventPtr& liveOpsEvent);
    void Subscribe(const LiveOpsEventPtr& liveOpsEvent, bool started);
    void UpdateUserProperty();
    LiveOpsEventPtr Find(const LiveOpsEvent* liveOpsEvent) const;

    StorageDictionary _storage;
    LiveOpsEventContext _context;
    const LiveOpsEventTypeTable& _types;
    std::set<std::int64_t> _endedEvents;
    // Entries of a type this version cannot make, written back as saved.
    std::vector<StorageDictionary> _unknownEntries;
    LiveOpsEventsTimeline _timeline;
    std::unique_ptr<LiveOpsEventQueryManager> _queryManager;
    struct Handlers {
        Subscription started;
        Subscription ended;
    };
    std::unordered_map<const LiveOpsEvent*, Handlers> _handlers;
};

}  // namespace Korv
