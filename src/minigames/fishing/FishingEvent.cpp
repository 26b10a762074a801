#include "minigames/FishingEvent.h"

#include <cmath>
#include <limits>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/GameEventSequenceManager.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "minigames/FishingEventProperties.h"
#include "minigames/FishingMinigame.h"
#include "privacy/INotificationProvider.h"
#include "privacy/LocalNotificationManager.h"
#include "quests/QuestTarget.h"
#include "quests/TimedQuest.h"
#include "quests/TimedQuestPopup.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

constexpr const char* RodCurrency = "FishingRod";
constexpr const char* FishCurrency = "Fish";

// The notification manager asks providers; the event answers through this.
class Provider : public INotificationProvider {
public:
    explicit Provider(const FishingEvent& event) : _event(event) {}
    std::vector<NotificationData> GetNotifications() const override { return _event.GetNotifications(); }

private:
    const FishingEvent& _event;
};

}  // namespace

const StoredFields<FishingEvent>& FishingEvent::Fields() {
    static const StoredFields<FishingEvent> fields{
        Stored(IsActiveKey, &FishingEvent::_isActive, false),
        Stored(TimesPlayedKey, &FishingEvent::_timesPlayed, std::int32_t{0}),
    };
    return fields;
}

FishingEvent::FishingEvent() = default;

FishingEvent::FishingEvent(StorageDictionary storage, FishingEventProperties& properties, QuestFactory& questFactory,
                           GameState& gameState, GameEventSequenceManager& gameEventSequenceManager,
                           LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
                           RoutineRunner& routineRunner, Timing& timing)
    : Givens(properties, questFactory, gameState, gameEventSequenceManager, localNotificationManager, popupManager,
             routineRunner, timing),
      _storage(std::move(storage)),
      _properties(&properties),
      _questFactory(&questFactory),
      _gameState(&gameState),
      _sequence(&gameEventSequenceManager),
      _notifications(&localNotificationManager),
      _popupManager(&popupManager),
      _routineRunner(&routineRunner),
      _timing(&timing) {
    _notificationProvider = std::make_unique<Provider>(*this);
    _notifications->RegisterNotificationProvider(_notificationProvider.get());
    Fields().Read(*this, _storage);
    if (_isActive) StartQuest();
    UpdateActiveLocations();
    _secondsPlayed = _gameState->SecondsPlayedChangedEvent.Subscribe([this] { UpdateActiveLocations(); });
    _balanceChanged = _gameState->BalanceChangedEvent.Subscribe(
        [this](CurrenciesPtr, CurrenciesPtr, FlyingCurrenciesData) { TryStartEvent(); });
    TryStopQuest();
    TryStopEvent();
}

FishingEvent::~FishingEvent() { Release(); }

void FishingEvent::Release() {
    _secondsPlayed.Reset();
    _balanceChanged.Reset();
    if (_notifications && _notificationProvider) _notifications->UnregisterNotificationProvider(_notificationProvider.get());
    _notifications = nullptr;
}

bool FishingEvent::CanStartQuest() const {
    return _gameState && _gameState->Balance()->GetValue(RodCurrency) > 0;
}

bool FishingEvent::QuestInProgress() const {
    return _fishingQuest && _fishingQuest->Quest().State() == QuestState::InProgress;
}

bool FishingEvent::QuestTimerRunning() const { return _fishingQuest && _fishingQuest->IsActive(); }

bool FishingEvent::QuestCollectable() const { return _fishingQuest && _fishingQuest->CanCollect(); }

int FishingEvent::LocationsActiveOverTime() const {
    if (!_fishingQuest || !_fishingQuest->IsActive()) return 0;
    const double interval = static_cast<double>(_properties->LocationsIntervalSeconds());
    // A zero or negative interval (a content fault the check names) gives no
    // spots over time instead of a division by zero.
    if (!(interval > 0)) return 0;
    const double elapsed = _fishingQuest->DurationSeconds() - _fishingQuest->TimeLeft().TotalSeconds();
    const double spots = std::trunc(elapsed / interval);
    if (!(spots > 0)) return 0;
    return spots >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                          : static_cast<int>(spots);
}

void FishingEvent::TryStartEvent() {
    if (!_isActive && CanStartQuest()) StartEvent();
}

void FishingEvent::StartEvent() {
    // Fish left from an earlier quest count for nothing now.
    _gameState->RemoveCurrency(FishCurrency);
    StartQuest();
    _timesPlayed = 0;
    UpdateActiveLocations();
    _isActive = true;
    IsActiveChangedEvent.Fire(true);
}

void FishingEvent::StartQuest() {
    if (_fishingQuest || !_properties || !_properties->QuestProperties()) return;
    _fishingQuest = TimedQuest::Create(_storage.GetStorageDict(FishingQuestKey), *_properties->QuestProperties(),
                                       *_questFactory, *_gameState, *_routineRunner,
                                       VideoSource::DoubleFishingQuestReward);
    if (!_fishingQuest) {
        _storage.Remove(FishingQuestKey);
        return;
    }
    _questStarted = _fishingQuest->StartedEvent.Subscribe([this] { OnQuestStarted(); });
    _questStateChanged = _fishingQuest->QuestStateChangedEvent.Subscribe([this](QuestState s) { OnQuestStateChanged(s); });
    _questExpired = _fishingQuest->ExpiredEvent.Subscribe([this] { OnQuestExpired(); });
    _sequence->LogEvent("fishing_quest_started", {});
}

void FishingEvent::UpdateActiveLocations() {
    if (!_properties) return;
    const int count = LocationsActiveOverTime() + _properties->StartLocationsActive() - _timesPlayed;
    if (count == _activeLocations) return;
    _activeLocations = count;
    ActiveLocationsChangedEvent.Fire(count);
}

FishingMinigame& FishingEvent::StartMinigame() {
    if (_currentMinigame) return *_currentMinigame;
    _currentMinigame = std::make_unique<FishingMinigame>(*_routineRunner, *_timing, *_properties->MinigameProperties());
    _minigameFinished = _currentMinigame->FinishedEvent.Subscribe([this](std::int32_t score) { OnMinigameFinished(score); });
    return *_currentMinigame;
}

void FishingEvent::OnMinigameFinished(std::int32_t) {
    ++_timesPlayed;
    _sequence->LogEvent("fishing_game_done", {});
}

void FishingEvent::StopMinigame() {
    if (!_currentMinigame) return;
    _gameState->EarnCurrencies(Currency(FishCurrency, _currentMinigame->Score()), CurrenciesEarnedReason::Fishing,
                               FlyingCurrenciesData(nullptr, 1, 1.0f));
    // Removed before the stop: a game ended early pays but does not count.
    _minigameFinished.Reset();
    _currentMinigame->StopPlaying();
    _currentMinigame.reset();
    UpdateActiveLocations();
    TryStopQuest();
    TryStopEvent();
}

void FishingEvent::TryStopQuest() {
    if (_fishingQuest && !_fishingQuest->CanCollect() && _fishingQuest->IsExpired() && !_currentMinigame) StopQuest();
}

void FishingEvent::StopQuest() {
    if (!_fishingQuest) return;
    _questStarted.Reset();
    _questStateChanged.Reset();
    _questExpired.Reset();
    _activeLocations = 0;
    _timesPlayed = 0;
    // Kept alive while the stop is told: listeners still subscribed to the
    // quest (the HUD's quest button) let go of it first.
    std::unique_ptr<TimedQuest> stopped = std::move(_fishingQuest);
    _storage.Remove(FishingQuestKey);
    QuestStoppedEvent.Fire();
    stopped.reset();
    if (CanStartQuest()) StartQuest();
}

void FishingEvent::TryStopEvent() {
    const bool finished = !_fishingQuest || (!_fishingQuest->CanCollect() &&
                                             (_fishingQuest->IsCompleted() || _fishingQuest->IsExpired()));
    if (finished && _isActive && !_currentMinigame && !CanStartQuest()) StopEvent();
}

void FishingEvent::StopEvent() {
    StopQuest();
    _isActive = false;
    IsActiveChangedEvent.Fire(false);
}

void FishingEvent::OnQuestStarted() {
    Analytics::FishingQuestStarted();
    QuestStartedEvent.Fire();
}

void FishingEvent::OnQuestExpired() {
    TryStopQuest();
    Analytics::FishingQuestExpired();
    TryStopEvent();
}

void FishingEvent::OnQuestStateChanged(QuestState state) {
    if (state == QuestState::Completed) {
        const Currency reward = _fishingQuest->Quest().Target().Reward().GetCurrency();
        Analytics::FishingRewardCollected(reward, static_cast<std::int64_t>(_fishingQuest->DurationSeconds()));
        StopQuest();
    } else if (state == QuestState::Achieved) {
        QuestAchievedEvent.Fire();
    }
    TryStopEvent();
}

void FishingEvent::OpenQuestPopup() {
    if (!_fishingQuest || !_popupManager) return;
    UISpriteAssetCollection* sprites = UISpriteAssetCollection::Instance();
    _popupManager->RequestSinglePopup(std::make_shared<TimedQuestPopupRequest>(
        _fishingQuest.get(), Translation::Localization::Key("fishing"),
        sprites ? sprites->GetAsset(UISpriteType::FishingQuestIcon) : nullptr, "fishing"));
}

void FishingEvent::Serialize() const {
    if (!_properties) return;
    Fields().Write(*this, _storage);
    if (_fishingQuest)
        _storage.Set(FishingQuestKey, _fishingQuest->Serialize());
    else
        _storage.Remove(FishingQuestKey);
}

std::vector<NotificationData> FishingEvent::GetNotifications() const {
    std::vector<NotificationData> notifications;
    if (!_isActive || !_fishingQuest || !_fishingQuest->IsActive()) return notifications;
    const DateTime end = AntiCheatDateTime::ConvertToSystemDateTime(_fishingQuest->EndTime(), DateTimeKind::Utc);
    const double seconds =
        (end.AddMinutes(-NotificationMinutesBeforeQuestEnd) - DateTime::UtcNow()).TotalSeconds();
    if (static_cast<int>(seconds) > 0)
        notifications.emplace_back(NotificationId::FishingEvent, NotificationChannelId::Events,
                                   static_cast<int>(seconds),
                                   Translation::Localization::Format(Translation::Localization::Key("fishing_quest_end_notification"),
                                                                     {Translation::Localization::Integer(
                                                                         NotificationMinutesBeforeQuestEnd)}),
                                   false);
    return notifications;
}

}  // namespace Korv
