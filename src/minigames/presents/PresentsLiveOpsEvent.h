#pragma once
// The live-ops event of type Presents: it carries the event's content key
// and balancing lines from the schedule, creates the presents event at the
// pre-start and drives it through the live-ops phases, offers its three
// notices, shows the announcements with a countdown and the closing popup.
#include <memory>
#include <string>
#include <vector>

#include "liveops/AnnouncementPopupRequests.h"
#include "liveops/LiveOpsEvent.h"
#include "minigames/PresentsEvent.h"
#include "privacy/INotificationProvider.h"

namespace Korv {

class LocalNotificationManager;
class RequestableAsset;

// The announcements of a presents event, counting down to the start before
// it and to the end after it.
class PresentsEventAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    PresentsEventAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback,
                                          DateTime endTime);
};

class PresentsLiveOpsEvent : public LiveOpsEvent, public INotificationProvider {
public:
    static constexpr const char* PresentEventKey = "PresentEvent";
    static constexpr const char* ContentRequestableAssetKeyKey = "ContentRequestableAssetKey";
    static constexpr const char* EventPropertiesKey = "EventProperties";
    static constexpr const char* EndPopupScreenName = "presents_event_end";

    // The services may be null outside a session.
    PresentsLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services, GameState* gameState,
                         LocalNotificationManager* notificationManager, std::string contentAssetKey,
                         std::vector<std::string> eventProperties);
    PresentsLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services, GameState* gameState,
                         LocalNotificationManager* notificationManager);
    ~PresentsLiveOpsEvent() override;

    // Created at the first read after the pre-start (which wipes the
    // player's presents and tickets); none before it.
    const std::shared_ptr<Korv::PresentsEvent>& PresentsEvent() const;
    const std::string& ContentAssetKey() const { return _contentAssetKey; }
    const std::vector<std::string>& EventProperties() const { return _eventProperties; }
    const PresentsEventPropertiesPtr& PresentsEventProperties() const { return _presentsEventProperties; }

    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::Presents; }
    bool CanEnd() const override;
    bool IsValid() const override;
    void Release() override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;
    std::vector<NotificationData> GetNotifications() const override;

protected:
    void EnterPreStartState() override;
    void EnterActiveState() override;
    void EnterExpiredState() override;
    void RequestRequestableAssets() override;
    bool TryGetPreStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;
    bool TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    void CreatePresentsEvent() const;
    void Subscribe() const;
    void OnPresentsEventStateChanged(Korv::PresentsEvent::State previousState, Korv::PresentsEvent::State newState);
    // Touches nothing of the event: the thanks may close after the event is gone.
    static void OnCloseEndPopup(const Callback& callback);

    GameState* _gameState = nullptr;
    LocalNotificationManager* _notificationManager = nullptr;
    std::string _contentAssetKey = "Unknown";
    std::vector<std::string> _eventProperties;
    PresentsEventPropertiesPtr _presentsEventProperties;
    std::unique_ptr<RequestableAsset> _contentAsset;
    // Made on first read, which may come from a const reader.
    mutable std::shared_ptr<Korv::PresentsEvent> _presentsEvent;
    mutable Subscription _presentsEventStateChanged;
};

}  // namespace Korv
