/*
 * Rebuilds saved live-ops events through the type table, starts them, and either retires them or
 * subscribes to their changes. New arrivals pass through the timeline, which decides whether they
 * are listed. An event's end comes back through its handler to Retire, which records the id,
 * delists the event and releases it. Changes to what is active end in one analytics text built
 * from the whole list. Serialize writes the listed events, the entries of unrecognised types and
 * the ended ids back under two keys.
 */
#include "liveops/LiveOpsEventsManager.h"

#include <algorithm>

#include "analytics/Analytics.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "core/storage/KeptAside.h"
#include "liveops/GoldProfitBuildingIAPConsumer.h"

namespace Korv {

// Packs the services into a context of plain pointers and delegates. The manager owns none of
// them, so they must outlive it. The warehouse is not passed in but taken from the consumer.
LiveOpsEventsManager::LiveOpsEventsManager(StorageDictionary storage, IAPStore& iapStore,
                                           RequestableAssets& requestableAssets, PopupManager& popupManager,
                                           RoutineRunner& routineRunner,
                                           GoldProfitBuildingIAPConsumer& goldProfitBuildingIAPConsumer,
                                           GameStats& gameStats, GameState& gameState, VIPGameManager& vipGameManager,
                                           LocalNotificationManager& localNotificationManager, Properties& properties,
                                           TutorialIntermediary& tutorialIntermediary,
                                           const LiveOpsEventTypeTable& types)
    : LiveOpsEventsManager(std::move(storage),
                           LiveOpsEventContext{{&requestableAssets, &popupManager, &routineRunner, &tutorialIntermediary},
                                               &iapStore,
                                               &goldProfitBuildingIAPConsumer,
                                               &gameStats,
                                               &gameState,
                                               &vipGameManager,
                                               &localNotificationManager,
                                               &properties,
                                               &goldProfitBuildingIAPConsumer.Warehouse()},
                           types) {}

// Members initialise in declaration order, and RestoreEvents fills _endedEvents and
// _unknownEntries while _timeline is being built. Both must stay declared before _timeline, or
// they would be written before they exist.
LiveOpsEventsManager::LiveOpsEventsManager(StorageDictionary storage, const LiveOpsEventContext& context,
                                           const LiveOpsEventTypeTable& types)
    : _storage(std::move(storage)), _context(context), _types(types), _timeline(RestoreEvents()) {
    // Backwards: retiring removes from the list.
    const auto restored = _timeline.LiveOpsEvents();
    for (auto it = restored.rbegin(); it != restored.rend(); ++it) {
        const LiveOpsEventPtr& e = *it;
        // Runs before any handler is attached, so an end reached during this call is not heard
        // here; the HasEnded check below catches it instead.
        e->StartStateRoutine();
        if (e->HasEnded()) {
            Retire(e);
        } else {
            Subscribe(e, true);
        }
    }
    // Built after the loop, so it starts from a timeline that events already over have left.
    _queryManager = std::make_unique<LiveOpsEventQueryManager>(_timeline);
    UpdateUserProperty();
}

std::vector<LiveOpsEventPtr> LiveOpsEventsManager::RestoreEvents() {
    KeptAside::ReadOrKeepAside(_storage, EndedLiveOpsEventsKey, [&] {
        for (std::int64_t id : _storage.GetList<std::int64_t>(EndedLiveOpsEventsKey)) _endedEvents.insert(id);
    });
    std::vector<LiveOpsEventPtr> events;
    KeptAside::ReadOrKeepAside(_storage, LiveOpsEventKey, [&] {
        // Emptied at the start of the read, so the result holds entries from one pass only.
        events.clear();
        for (auto& map : _storage.GetList<MapPtr>(LiveOpsEventKey)) {
            // A null result is left out, because the timeline and the loops over it dereference
            // their entries unchecked.
            if (auto e = ConstructLiveOpsEvent(StorageDictionary(map))) events.push_back(std::move(e));
        }
    });
    return events;
}

// The handlers capture this, so they go before the members they would use.
LiveOpsEventsManager::~LiveOpsEventsManager() { _handlers.clear(); }

LiveOpsEventPtr LiveOpsEventsManager::ConstructLiveOpsEvent(StorageDictionary storage) {
    std::int32_t type = 0;
    // The type stays 0 when the key is missing, and 0 is then looked up like any other value.
    KeptAside::ReadOrKeepAside(storage, LiveOpsEvent::LiveOpsEventTypeKey,
                               [&] { type = storage.Get<std::int32_t>(LiveOpsEvent::LiveOpsEventTypeKey, 0); });
    const auto* row = _types.ByType(static_cast<LiveOpsEventType>(type));
    if (!row || !row->restore) {
        // Kept as saved: a newer version may know the type.
        Log::Warning(Fmt("{0} Could not find live ops event type '{1}'", LogPrefix, type));
        _unknownEntries.push_back(std::move(storage));
        return nullptr;
    }
    return row->restore(std::move(storage), _context);
}

// Handlers are keyed by the event's address, so the entry must be erased before the event dies;
// Retire does that. Without started, only the end is listened to.
void LiveOpsEventsManager::Subscribe(const LiveOpsEventPtr& liveOpsEvent, bool started) {
    Handlers& h = _handlers[liveOpsEvent.get()];
    if (started)
        h.started = liveOpsEvent->LiveOpsEventStartedEvent.Subscribe([this](LiveOpsEvent* e) { OnLiveOpsEventStarted(e); });
    h.ended = liveOpsEvent->LiveOpsEventEndedEvent.Subscribe([this](LiveOpsEvent* e) { OnLiveOpsEventEnded(e); });
}

void LiveOpsEventsManager::AddLiveOpsEvent(const LiveOpsEventPtr& liveOpsEvent, bool forceAddIfEnded) {
    if (!liveOpsEvent) return;
    // The schedule can still name an event the player has finished; its recorded id keeps it from
    // coming back unless the caller forces it.
    if (!forceAddIfEnded && _endedEvents.contains(liveOpsEvent->Id())) return;
    LiveOpsEventPtr removed;
    if (!_timeline.TryAddLiveOpsEvent(liveOpsEvent, removed)) return;
    // The replaced copy is still listed beside the new one here. Removal goes by pointer, not id,
    // so the new copy stays.
    if (removed) Retire(removed);
    liveOpsEvent->StartStateRoutine();
    const bool active = liveOpsEvent->IsActive();
    // An event that is already active has its start behind it, so only its end is subscribed and
    // the user property is refreshed directly.
    Subscribe(liveOpsEvent, !active);
    if (active) UpdateUserProperty();
}

LiveOpsEventPtr LiveOpsEventsManager::Find(const LiveOpsEvent* liveOpsEvent) const {
    for (const auto& e : _timeline.LiveOpsEvents())
        if (e.get() == liveOpsEvent) return e;
    return nullptr;
}

void LiveOpsEventsManager::OnLiveOpsEventStarted(LiveOpsEvent*) { UpdateUserProperty(); }

// Find turns the raw pointer into an owning one. It returns null for an event no longer listed, so
// a repeated end does nothing.
void LiveOpsEventsManager::OnLiveOpsEventEnded(LiveOpsEvent* liveOpsEvent) {
    if (LiveOpsEventPtr e = Find(liveOpsEvent)) Retire(e);
}

void LiveOpsEventsManager::Retire(const LiveOpsEventPtr& liveOpsEvent) {
    // Kept alive to the end of the call: the timeline may hold the last reference.
    const LiveOpsEventPtr keep = liveOpsEvent;
    UpdateUserProperty();
    _endedEvents.insert(keep->Id());
    _timeline.RemoveLiveOpsEvent(keep);
    _handlers.erase(keep.get());
    // Comes last, when the event is off the list and its handlers are dropped; an end fired from
    // here would find nothing to retire.
    keep->Release();
}

// Joins the active events with underscores, adding the week index where there is one: id 12 in
// week 2 and id 15 without weeks give "_12-2_15_". With none active an empty text is sent,
// replacing the previous one.
void LiveOpsEventsManager::UpdateUserProperty() {
    std::vector<std::string> texts;
    for (const auto& e : _timeline.LiveOpsEvents())
        if (e->IsActive()) {
            const auto week = e->CurrentWeekIndex();
            texts.push_back(std::to_string(e->Id()) + (week ? "-" + std::to_string(*week) : std::string()));
        }
    std::string text;
    if (!texts.empty()) {
        text = "_";
        for (const auto& t : texts) text += t + "_";
    }
    Analytics::SetActiveLiveOpsEvents(text);
}

void LiveOpsEventsManager::Release() { _timeline.Release(); }

StorageDictionary LiveOpsEventsManager::Serialize() const {
    std::vector<StorageDictionary> entries;
    for (const auto& e : _timeline.Serialize()) entries.push_back(e->Serialize());
    for (const auto& unknown : _unknownEntries) entries.push_back(unknown);
    // Only this key and the ended ids are set, so other keys in the shared entry, such as the
    // fetch's "AbTests", are left as they are.
    _storage.Set(LiveOpsEventKey, entries, [](const StorageDictionary& d) { return d; });
    _storage.Set(EndedLiveOpsEventsKey, std::vector<std::int64_t>(_endedEvents.begin(), _endedEvents.end()));
    return _storage;
}

}  // namespace Korv
