/*
 * Runs the presents event as a scheduled live event: it drives an inner PresentsEvent through
 * pre-start, start and expiry, stores it, and announces it with popups and notifications. The
 * inner event is made on first need once the pre-start has come, or rebuilt from storage by the
 * second constructor. Either way Subscribe follows, so its state changes come back here, where
 * reaching Ended shows the end popup or brings the end time forward. The notification manager
 * holds this object as a provider until Release or the destructor takes it out.
 */
#include "minigames/presents/PresentsLiveOpsEvent.h"

#include <cmath>

#include "content/assets/RequestableAsset.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "liveops/LiveOpsEventsUtility.h"
#include "minigames/presents/PresentsEventAnnouncementPopup.h"
#include "privacy/LocalNotificationManager.h"
#include "ui/RewardBurst.h"
#include "ui/popups/GenericPopupRequest.h"

namespace Korv {

using Translation::Localization;

PresentsEventAnnouncementPopupRequest::PresentsEventAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime)
    : AnnouncementWithTimerPopupRequest(typeid(PresentsEventAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime) {}

PresentsLiveOpsEvent::PresentsLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                           GameState* gameState, LocalNotificationManager* notificationManager,
                                           std::string contentAssetKey, std::vector<std::string> eventProperties)
    : LiveOpsEvent(timing, services),
      _gameState(gameState),
      _notificationManager(notificationManager),
      _contentAssetKey(std::move(contentAssetKey)),
      _eventProperties(std::move(eventProperties)) {
    // An empty list is not parsed and leaves the properties null, which makes IsValid false.
    if (!_eventProperties.empty()) _presentsEventProperties = PresentsEventProperties::ParseProperties(_eventProperties);
    if (services.requestableAssets)
        _contentAsset = std::make_unique<RequestableAsset>(*services.requestableAssets, _contentAssetKey,
                                                           GetRequestableAssetEndExpirationDate());
    // Registered last, when the fields GetNotifications reads are already set.
    if (_notificationManager) _notificationManager->RegisterNotificationProvider(this);
}

PresentsLiveOpsEvent::PresentsLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                                           GameState* gameState, LocalNotificationManager* notificationManager)
    : LiveOpsEvent(storage, services), _gameState(gameState), _notificationManager(notificationManager) {
    const StorageDictionary& s = Storage();
    _contentAssetKey = s.Get<std::string>(ContentRequestableAssetKeyKey, std::string("Unknown"));
    try {
        if (s.Contains(EventPropertiesKey)) _eventProperties = s.GetList<std::string>(EventPropertiesKey);
    } catch (const std::exception&) {
        // A stored list that cannot be read counts as empty: the event loads without properties,
        // is not valid, and its saved progress below is not restored.
        _eventProperties.clear();
    }
    // Must precede the restored event, which is handed this asset's pointer; without the asset
    // service that pointer is null.
    if (services.requestableAssets)
        _contentAsset = std::make_unique<RequestableAsset>(*services.requestableAssets, _contentAssetKey,
                                                           GetRequestableAssetEndExpirationDate());
    if (!_eventProperties.empty()) {
        _presentsEventProperties = PresentsEventProperties::ParseProperties(_eventProperties);
        if (s.Contains(PresentEventKey)) {
            _presentsEvent = std::make_shared<Korv::PresentsEvent>(
                s.GetStorageDict(PresentEventKey), _presentsEventProperties, _gameState, services.popupManager,
                _contentAsset.get(), StartDateTime(), EndDateTime());
            Subscribe();
        }
    }
    if (_notificationManager) _notificationManager->RegisterNotificationProvider(this);
}

PresentsLiveOpsEvent::~PresentsLiveOpsEvent() {
    // The manager and the subscription's callback both hold a plain pointer to this object, so
    // both are cut before the inner event is released and the members go.
    if (_notificationManager) _notificationManager->UnregisterNotificationProvider(this);
    _presentsEventStateChanged.Reset();
    if (_presentsEvent) _presentsEvent->Release();
}

void PresentsLiveOpsEvent::Subscribe() const {
    // The inner event can be created from a const getter, so the subscription is made in a const
    // method too, while the handler it calls is not const. The cast bridges the two.
    auto* self = const_cast<PresentsLiveOpsEvent*>(this);
    _presentsEventStateChanged = _presentsEvent->StateChangedEvent.Subscribe(
        [self](Korv::PresentsEvent::State previous, Korv::PresentsEvent::State next) {
            self->OnPresentsEventStateChanged(previous, next);
        });
}

void PresentsLiveOpsEvent::CreatePresentsEvent() const {
    _presentsEvent = std::make_shared<Korv::PresentsEvent>(_presentsEventProperties, _gameState, Services().popupManager,
                                                           _contentAsset.get(), StartDateTime(), EndDateTime());
    Subscribe();
}

const std::shared_ptr<PresentsEvent>& PresentsLiveOpsEvent::PresentsEvent() const {
    // Creates the event on the first call after the pre-start; before that the result is null
    // unless storage supplied one, so callers check it. Code that must not create an event reads
    // the field directly, as CanEnd and Serialize do.
    if (!_presentsEvent && HasPreStarted()) CreatePresentsEvent();
    return _presentsEvent;
}

bool PresentsLiveOpsEvent::IsValid() const { return LiveOpsEvent::IsValid() && _presentsEventProperties != nullptr; }

bool PresentsLiveOpsEvent::CanEnd() const {
    if (!LiveOpsEvent::CanEnd()) return false;
    if (!_presentsEvent) return true;
    const auto state = _presentsEvent->CurrentState();
    // An inner event in another state holds the end back even when the base class would allow it.
    // LoadingAssets does not, so an event whose assets never arrive cannot keep this one open.
    return state == Korv::PresentsEvent::State::Ended || state == Korv::PresentsEvent::State::LoadingAssets;
}

bool PresentsLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    // Compares the kind, content key and properties, not the player's progress, so a stored event
    // with progress can still equal a freshly configured one.
    const auto* presents = dynamic_cast<const PresentsLiveOpsEvent*>(other);
    return presents && presents->_contentAssetKey == _contentAssetKey &&
           LiveOpsEventsUtility::CompareProperties(presents->_eventProperties, _eventProperties);
}

void PresentsLiveOpsEvent::EnterPreStartState() {
    LiveOpsEvent::EnterPreStartState();
    // The getter usually creates the inner event at this point, so the base class enters its state
    // first.
    if (const auto& e = PresentsEvent()) e->PreStart();
}

void PresentsLiveOpsEvent::EnterActiveState() {
    LiveOpsEvent::EnterActiveState();
    if (const auto& e = PresentsEvent()) e->Enable();
}

void PresentsLiveOpsEvent::EnterExpiredState() {
    LiveOpsEvent::EnterExpiredState();
    if (const auto& e = PresentsEvent()) e->Expire();
}

void PresentsLiveOpsEvent::RequestRequestableAssets() {
    LiveOpsEvent::RequestRequestableAssets();
    if (_contentAsset) _contentAsset->DownloadAsset();
}

bool PresentsLiveOpsEvent::TryGetPreStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetPreStartAnnouncementAsset(hasAsset);
    // The popup counts down to the start here, and to the end in the start announcement. A null
    // request and the returned hasAsset are separate answers: the asset can be known without being
    // loaded yet.
    request = loaded ? std::make_shared<PresentsEventAnnouncementPopupRequest>(loaded, std::move(closeCallback),
                                                                               StartDateTime())
                     : nullptr;
    return hasAsset;
}

bool PresentsLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<PresentsEventAnnouncementPopupRequest>(loaded, std::move(closeCallback),
                                                                               EndDateTime())
                     : nullptr;
    return hasAsset;
}

bool PresentsLiveOpsEvent::TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    // True is returned even when no popup is due; the null request tells the caller so.
    request = nullptr;
    if (_presentsEvent && _presentsEvent->CurrentState() == Korv::PresentsEvent::State::Ended) {
        auto generic = GenericPopupRequest::Create(EndPopupScreenName, true);
        generic->SetTexts(Localization::Key("special_event_ended"), Localization::Key("thank_you_for_playing"));
        generic->SetGreenButton(Localization::Key("continue_message_simple"), nullptr,
                                [closeCallback] { OnCloseEndPopup(closeCallback); });
        // The player cannot dismiss the popup, so the green button is the way out and
        // closeCallback runs through it.
        generic->SetDismissable(false);
        request = generic;
    }
    return true;
}

void PresentsLiveOpsEvent::OnCloseEndPopup(const Callback& callback) {
    // The thanks closes under a shower of confetti.
    Kit::Confetti();
    if (callback) callback();
}

void PresentsLiveOpsEvent::OnPresentsEventStateChanged(Korv::PresentsEvent::State, Korv::PresentsEvent::State newState) {
    if (newState != Korv::PresentsEvent::State::Ended) return;
    // Past its scheduled end, the event only has the end popup left to show. If it finished early,
    // its end time becomes now, so the schedule catches up with it.
    if (HasExpired())
        ShowEndAnnouncementPopup(false);
    else
        UpdateEndTime(AntiCheatDateTime::UtcNow());
}

void PresentsLiveOpsEvent::Release() {
    if (_notificationManager) _notificationManager->UnregisterNotificationProvider(this);
    // Cleared so that the destructor does not unregister a second time.
    _notificationManager = nullptr;
    if (_presentsEvent) _presentsEvent->Release();
    LiveOpsEvent::Release();
}

StorageDictionary PresentsLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    if (_presentsEvent)
        storage.Set(PresentEventKey, _presentsEvent->Serialize());
    else
        storage.Remove(PresentEventKey);
    storage.Set(ContentRequestableAssetKeyKey, _contentAssetKey);
    storage.Set(EventPropertiesKey, _eventProperties);
    return storage;
}

std::vector<NotificationData> PresentsLiveOpsEvent::GetNotifications() const {
    std::vector<NotificationData> notifications;
    const auto& event = PresentsEvent();
    // The texts come from the loaded assets, so nothing is scheduled until they are there.
    if (!event || !event->Assets() || !_presentsEventProperties) return notifications;
    const auto& assets = *event->Assets();
    const DateTime now = AntiCheatDateTime::UtcNow();
    const DateTime deviceNow = DateTime::UtcNow();
    auto add = [&](DateTime at, const Translation::ILocalizedStringPtr& text, TimeSpan span) {
        const DateTime device = AntiCheatDateTime::ConvertToSystemDateTime(at, DateTimeKind::Utc);
        // The event's times follow the guarded clock but the delay counts on the device's, so the
        // moment is converted first. Part seconds are dropped: 90.9 becomes 90.
        const int seconds = static_cast<int>(std::trunc((device - deviceNow).TotalSeconds()));
        notifications.emplace_back(NotificationId::PresentsEvent, NotificationChannelId::Events, seconds,
                                   Localization::Format(text, {Localization::TimeSpan(span, true), assets.TitleText()}),
                                   false);
    };
    const int daysBefore = _presentsEventProperties->NotificationDaysBeforeEvent();
    const int daysBeforeEnd = _presentsEventProperties->NotificationDaysBeforeEventEnd();
    if (StartDateTime() > now) {
        add(StartDateTime(), assets.StartedNotificationText(), EndDateTime() - StartDateTime());
        // With daysBefore 2 and a start 3 days off, 3 > 2 holds and the notice falls due in 1 day,
        // saying 2 days remain. At exactly 2 days it is left out, as its moment is already here.
        if ((StartDateTime() - now).Days() > daysBefore)
            add(StartDateTime() - TimeSpan::FromDays(daysBefore), assets.StartingNotificationText(),
                TimeSpan::FromDays(daysBefore));
    }
    const DateTime endingAt = EndDateTime() - TimeSpan::FromDays(daysBeforeEnd);
    // Checked apart from the start, so before the event begins this notice is planned along with
    // the others. With daysBeforeEnd 1 and an end 5 days off, it is due in 4 days.
    if (endingAt > now) add(endingAt, assets.EndingNotificationText(), TimeSpan::FromDays(daysBeforeEnd));
    return notifications;
}

}  // namespace Korv
