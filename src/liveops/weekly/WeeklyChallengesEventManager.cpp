/*
 * Holds at most one running weekly challenges event and ties it to the live-ops query, the save
 * and the device's reminders. The query's changes come in through OnActiveEventChanged, which
 * builds or drops the event; the event's own finish comes back through a listener and drops it
 * too. Both ways lead through SetWeeklyChallengesEvent, which moves the listeners over and
 * announces the change. A dropped event is parked in _dropped until the next Serialize, so code
 * still running inside it keeps a live object.
 */
#include "liveops/weekly/WeeklyChallengesEventManager.h"

#include <utility>

#include "analytics/VideoAds3Manager.h"
#include "content/localization/Localization.h"
#include "content/properties/Properties.h"
#include "core/services/AntiCheatDateTime.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "liveops/WeeklyChallengesEventProperties.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"
#include "liveops/weekly/WeeklyChallengesLiveOpsEvent.h"
#include "privacy/LocalNotificationManager.h"

namespace Korv {

using Translation::Localization;

namespace {

// Collects addresses and owns nothing: whatever is passed in has to outlive the manager and the
// events built from these services.
WeeklyChallengesServices SessionServices(QuestFactory& questFactory, PopupManager& popupManager,
                                         RoutineRunner& routineRunner, VideoAds3Manager& videoAdsManager,
                                         Properties& properties, TreasureChestManager& treasureChestManager,
                                         GameStats& gameStats) {
    WeeklyChallengesServices s;
    s.questFactory = &questFactory;
    s.popupManager = &popupManager;
    s.routineRunner = &routineRunner;
    s.videoAdsManager = &videoAdsManager;
    s.properties = &properties;
    s.treasureChestManager = &treasureChestManager;
    s.gameStats = &gameStats;
    s.eventProperties = properties.Fixed<Slots::WeeklyChallengesEventProperties>().get();
    return s;
}

}  // namespace

WeeklyChallengesEventManager::WeeklyChallengesEventManager(
    StorageDictionary storage, LiveOpsEventQueryManager& liveOpsEventQueryManager, QuestFactory& questFactory,
    PopupManager& popupManager, RoutineRunner& routineRunner, VideoAds3Manager& videoAdsManager, Properties& properties,
    TreasureChestManager& treasureChestManager, LocalNotificationManager& localNotificationManager, GameStats& gameStats)
    : WeeklyChallengesEventManager(std::move(storage), liveOpsEventQueryManager,
                                   SessionServices(questFactory, popupManager, routineRunner, videoAdsManager,
                                                   properties, treasureChestManager, gameStats),
                                   localNotificationManager) {}

WeeklyChallengesEventManager::WeeklyChallengesEventManager(StorageDictionary storage,
                                                           LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                                           const WeeklyChallengesServices& services,
                                                           LocalNotificationManager& localNotificationManager)
    : _storage(std::move(storage)), _services(services), _localNotificationManager(&localNotificationManager) {
    _localNotificationManager->RegisterNotificationProvider(this);
    std::unique_ptr<WeeklyChallengesEvent> restored;
    // The saved event is restored before the query is asked, so that OnActiveEventChanged below
    // finds it as _current and keeps its progress instead of building a new one.
    if (_storage.Contains(CurrentWeeklyChallengesEventKey))
        restored = WeeklyChallengesEvent::FromStorage(_storage.GetStorageDict(CurrentWeeklyChallengesEventKey), _services);
    SetWeeklyChallengesEvent(std::move(restored));
    _query = &liveOpsEventQueryManager.GetQuery(LiveOpsEventType::WeeklyChallenges);
    _queryToken = _query->ActiveEventChangedEvent.Add([this](const LiveOpsEventPtr& e) { OnActiveEventChanged(e); }, this);
    // The tracked event, not the active one: at start one still pending or
    // in pre-start counts, and so does its absence.
    OnActiveEventChanged(_query->TrackedEvent());
    // The restored event may have run out between sessions while the query still tracks its
    // live-ops event; OnActiveEventChanged returns early for a held event, so the check is made
    // here.
    if (_current && _current->HasEnded()) SetWeeklyChallengesEvent(nullptr);
}

WeeklyChallengesEventManager::WeeklyChallengesEventManager() = default;

WeeklyChallengesEventManager::~WeeklyChallengesEventManager() { Release(); }

// Can run twice, once by hand and once from the destructor: the cleared manager pointer and the
// zeroed token make the second pass skip both unregistrations. The event stays in _current; just
// its own Release is called.
void WeeklyChallengesEventManager::Release() {
    if (_localNotificationManager) _localNotificationManager->UnregisterNotificationProvider(this);
    _localNotificationManager = nullptr;
    if (_query && _queryToken) _query->ActiveEventChangedEvent.Remove(_queryToken);
    _queryToken = 0;
    if (_current) _current->Release();
}

void WeeklyChallengesEventManager::EarnScore(std::int64_t amount) {
    if (_current) _current->EarnScore(amount);
}

// Takes ownership; null means no event. The old event's listeners go first, so a late score or
// finish from it no longer reaches this manager, and it is moved to _dropped rather than destroyed
// because the call may come from inside it. The change is fired last, when _current already holds
// the new value, and it is fired even if null replaces null.
void WeeklyChallengesEventManager::SetWeeklyChallengesEvent(std::unique_ptr<WeeklyChallengesEvent> weeklyChallengesEvent) {
    if (_current) {
        _current->ScoreEarnedEvent.Remove(_scoreToken);
        _current->EventFinishedEvent.Remove(_finishedToken);
        _scoreToken = _finishedToken = 0;
        _current->Release();
        _dropped.push_back(std::move(_current));
    }
    _current = std::move(weeklyChallengesEvent);
    if (_current) {
        // Score is passed on with its source unchanged, so listeners of the manager need not
        // follow the event as it is replaced.
        _scoreToken = _current->ScoreEarnedEvent.Add(
            [this](std::int64_t amount, const void* source) { ScoreEarnedEvent.Fire(amount, source); }, this);
        _finishedToken = _current->EventFinishedEvent.Add([this] { OnWeeklyChallengesEventFinished(); }, this);
    }
    WeeklyChallengeEventChangedEvent.Fire(_current.get());
}

void WeeklyChallengesEventManager::OnActiveEventChanged(const LiveOpsEventPtr& liveOpsEvent) {
    // No live-ops event means nothing to run, which also throws away an event restored from the
    // save.
    if (!liveOpsEvent) {
        SetWeeklyChallengesEvent(nullptr);
        return;
    }
    // A held event wins over another notice from the query: rebuilding it would lose the score and
    // challenges collected so far.
    if (_current) return;
    auto* weekly = dynamic_cast<WeeklyChallengesLiveOpsEvent*>(liveOpsEvent.get());
    if (!weekly || weekly->HasFinished()) return;
    auto created = WeeklyChallengesEvent::CreateNew(_services, *weekly);
    // Every week already past: it finished while being built, before anyone
    // listened, so it is not kept.
    if (!created || created->HasEnded()) return;
    SetWeeklyChallengesEvent(std::move(created));
    // Finishing marks the live-ops event, so a next start does not pay the
    // last week again.
    std::weak_ptr<LiveOpsEvent> watched = liveOpsEvent;
    // This listener sits in the event itself and goes with it, so no token is kept. The weak
    // pointer lets the live-ops event go away first, and the HasFinished check keeps the end popup
    // from being asked for a second time.
    _current->EventFinishedEvent.Add([watched] {
        if (auto e = watched.lock())
            if (auto* w = dynamic_cast<WeeklyChallengesLiveOpsEvent*>(e.get()); w && !w->HasFinished()) w->EventFinished();
    }, this);
}

void WeeklyChallengesEventManager::OnWeeklyChallengesEventFinished() { SetWeeklyChallengesEvent(nullptr); }

void WeeklyChallengesEventManager::EndEvent() { SetWeeklyChallengesEvent(nullptr); }

StorageDictionary WeeklyChallengesEventManager::Serialize() const {
    // Destroys the parked events, so a save must not be made from inside a call of an event that
    // has just been dropped.
    _dropped.clear();
    if (_current) {
        _storage.Set(CurrentWeeklyChallengesEventKey, _current->Serialize());
    } else {
        // Without the removal the key of an earlier save would stay and the next start would
        // restore an event that is already over.
        _storage.Remove(CurrentWeeklyChallengesEventKey);
    }
    return _storage;
}

// Plans reminders as delays in whole seconds from now. The event's start and the slots' cooldowns
// are measured against the trusted clock, the noon reminders against the device's clock, since
// noon is meant as the player sees it.
std::vector<NotificationData> WeeklyChallengesEventManager::GetNotifications() const {
    std::vector<NotificationData> notifications;
    auto add = [&](TimeSpan delay, Translation::ILocalizedStringPtr text) {
        notifications.emplace_back(NotificationId::WeeklyChallengesEvent, NotificationChannelId::Events,
                                   static_cast<int>(delay.TotalSeconds()), text, false);
    };
    auto title = [] { return Localization::Key(WeeklyChallengesEvent::TitleLocalizationKey); };
    const DateTime trustedNow = AntiCheatDateTime::UtcNow();
    if (_query) {
        if (auto* weekly = dynamic_cast<WeeklyChallengesLiveOpsEvent*>(_query->ActiveEvent().get())) {
            if (weekly->StartDateTime() > trustedNow)
                add(weekly->StartDateTime() - trustedNow, Localization::Key("challenges_event_start_notification"));
            // Noon of the start day on the device's clock.
            const DateTime localStart = AntiCheatDateTime::ConvertToSystemDateTime(
                weekly->StartDateTime().ToLocalTime(), DateTimeKind::Local);
            const DateTime noon = localStart.Date().AddHours(12);
            const DateTime localNow = DateTime::Now();
            for (std::int32_t i = 0; i < weekly->Weeks(); ++i) {
                // Two reminders a week, on its first and fourth day, but none on the start day.
                // For two weeks the days are 0 (skipped), 3, 7 and 10.
                for (const double day : {7.0 * i, 7.0 * i + 3.0}) {
                    if (day == 7.0 * i && i == 0) continue;
                    const DateTime at = noon.AddDays(day);
                    // Both sides are device time here; subtracting the trusted now would shift the
                    // reminder by the difference between the clocks. Days already past are left
                    // out.
                    if (at > localNow)
                        add(at - localNow, Localization::Format(Localization::Key("challenges_event_reminder_notification"),
                                                                {title()}));
                }
            }
        }
    }
    if (_current) {
        if (auto* week = _current->CurrentWeek()) {
            for (const auto& slot : week->ChallengeSlots()) {
                // A slot that is free, or whose cooldown has run out but has not been refilled
                // yet, has nothing left to wait for.
                if (!slot->IsOnCooldown() || slot->CooldownEndTime() <= trustedNow) continue;
                add(slot->CooldownEndTime() - trustedNow,
                    Localization::Format(Localization::Key("challenges_event_task_ready_notification"), {title()}));
            }
        }
    }
    return notifications;
}

}  // namespace Korv
