#pragma once
// The VIP trial event: while active it invites a player who is not
// subscribed to claim a free VIP period; the claim starts the trial and
// stretches the event to the trial's end, so its timer counts the trial
// down. After the trial its end announcement leads to the VIP popup. A
// subscription ends the event at once.
#include <memory>

#include "core/LifeToken.h"
#include "liveops/AnnouncementPopupRequests.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

class VIPGameManager;
template <typename T>
class StoredFields;

class VIPTrialLiveOpsEvent : public LiveOpsEvent {
public:
    static constexpr const char* TrialDurationDaysKey = "TrialDurationDays";
    static constexpr const char* HasBeenClaimedKey = "HasBeenClaimed";
    static constexpr double DefaultTrialDurationDays = 7.0;

    VIPTrialLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                         VIPGameManager& vipGameManager, double trialDurationDays);
    VIPTrialLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                         VIPGameManager& vipGameManager);
    ~VIPTrialLiveOpsEvent() override;

    Korv::LiveOpsEventType LiveOpsEventType() const override { return Korv::LiveOpsEventType::VIPTrial; }
    // Only for a player without an active subscription.
    bool IsValid() const override;
    bool ShouldShowStartAnnouncement() const override { return !_hasBeenClaimed; }
    void Release() override;
    bool Equals(const LiveOpsEvent* other) const override;
    StorageDictionary Serialize() const override;

    // Starts the trial once and moves the event's end to the trial's end.
    void ClaimTrial();
    double TrialDurationDays() const { return _trialDurationDays; }
    bool HasBeenClaimed() const { return _hasBeenClaimed; }
    VIPGameManager& GetVIPGameManager() const { return *_vipGameManager; }

protected:
    bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;
    bool TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) override;

private:
    static const StoredFields<VIPTrialLiveOpsEvent>& Fields();
    void FollowVIP();
    void OnVIPChanged();

    VIPGameManager* _vipGameManager;
    double _trialDurationDays = DefaultTrialDurationDays;
    bool _hasBeenClaimed = false;
    Subscription _vipChanged;
    LifeToken _life;
};

class VIPTrialEventStartAnnouncementPopupRequest : public AnnouncementWithTimerPopupRequest {
public:
    VIPTrialEventStartAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                               CloseCallback closeCallback, DateTime endTime,
                                               VIPGameManager& vipGameManager,
                                               VIPTrialLiveOpsEvent* liveOpsEvent, LifeWatch liveOpsEventAlive);
    // Only while the player has no active subscription.
    bool IsValid() const override;
    VIPGameManager& GetVIPGameManager() const { return *_vipGameManager; }
    // The event while it still exists (the event holds its requests, so a
    // request only refers to it).
    VIPTrialLiveOpsEvent* LiveOpsEvent() const;

private:
    VIPGameManager* _vipGameManager;
    VIPTrialLiveOpsEvent* _event;
    LifeWatch _eventAlive;
};

class VIPTrialEventEndAnnouncementPopupRequest : public AnnouncementPopupRequest {
public:
    VIPTrialEventEndAnnouncementPopupRequest(std::shared_ptr<Korv::LoadedAsset> loadedAsset,
                                             CloseCallback closeCallback);
};

}  // namespace Korv
