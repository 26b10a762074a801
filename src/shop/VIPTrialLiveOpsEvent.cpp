/*
 * Runs the VIP trial as a live event whose end follows the player's VIP state. Both constructors
 * finish by listening for VIP changes, the restoring one after reading its stored fields. A claim
 * starts the trial through the VIP manager and takes the event's new end from it, while a
 * subscription drops the listener and ends the event. The requests built here carry a loaded asset
 * to the popups, and the start one adds the event together with a watch on its life.
 */
#include "shop/VIPTrialLiveOpsEvent.h"

#include "core/storage/StoredFields.h"
#include "shop/VIPTrialEventPopups.h"
#include "shop/types/VIPGameManager.h"

namespace Korv {

const StoredFields<VIPTrialLiveOpsEvent>& VIPTrialLiveOpsEvent::Fields() {
    // Read and Write share this one table, so a key, its member and its default cannot drift apart
    // between loading and saving. It is built at first use and kept.
    static const StoredFields<VIPTrialLiveOpsEvent> fields{
        Stored(TrialDurationDaysKey, &VIPTrialLiveOpsEvent::_trialDurationDays, DefaultTrialDurationDays),
        Stored(HasBeenClaimedKey, &VIPTrialLiveOpsEvent::_hasBeenClaimed, false),
    };
    return fields;
}

VIPTrialLiveOpsEvent::VIPTrialLiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services,
                                           VIPGameManager& vipGameManager, double trialDurationDays)
    : LiveOpsEvent(timing, services), _vipGameManager(&vipGameManager), _trialDurationDays(trialDurationDays) {
    FollowVIP();
}

VIPTrialLiveOpsEvent::VIPTrialLiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services,
                                           VIPGameManager& vipGameManager)
    : LiveOpsEvent(storage, services), _vipGameManager(&vipGameManager) {
    Fields().Read(*this, Storage());
    FollowVIP();
}

VIPTrialLiveOpsEvent::~VIPTrialLiveOpsEvent() = default;

void VIPTrialLiveOpsEvent::FollowVIP() {
    // The bool is ignored because VIP through a trial also counts as a change; OnVIPChanged asks
    // the manager about a subscription instead. The lambda holds a raw this, so the subscription
    // has to be reset before the event goes away.
    _vipChanged = _vipGameManager->IsVIPChangedEvent.Subscribe([this](bool) { OnVIPChanged(); });
}

// A running trial leaves the event valid, as only a subscription counts here.
bool VIPTrialLiveOpsEvent::IsValid() const { return !_vipGameManager->IsSubscribed(); }

void VIPTrialLiveOpsEvent::Release() {
    // The listener goes first, so a VIP change during the base's release cannot reach
    // OnVIPChanged.
    _vipChanged.Reset();
    LiveOpsEvent::Release();
}

bool VIPTrialLiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    if (!LiveOpsEvent::Equals(other)) return false;
    const auto* trial = dynamic_cast<const VIPTrialLiveOpsEvent*>(other);
    // The durations must match exactly. This class does not compare the claim state, so a claim
    // alone makes no difference at this step.
    return trial && trial->_trialDurationDays == _trialDurationDays;
}

StorageDictionary VIPTrialLiveOpsEvent::Serialize() const {
    StorageDictionary storage = LiveOpsEvent::Serialize();
    Fields().Write(*this, storage);
    return storage;
}

void VIPTrialLiveOpsEvent::ClaimTrial() {
    if (_hasBeenClaimed) return;
    // Set before StartTrial, so that a second claim made from a VIP change listener returns at
    // once. The expiration date is read after the start, because it belongs to the trial just
    // started.
    _hasBeenClaimed = true;
    _vipGameManager->StartTrial(_trialDurationDays);
    UpdateEndTime(_vipGameManager->TrialExpirationDate());
}

void VIPTrialLiveOpsEvent::OnVIPChanged() {
    // A trial running out does not end the event here; a subscription does,
    // once (the trial's own end still raises a change afterwards).
    if (!_vipGameManager->IsSubscribed()) return;
    // Reset before EndEvent, so a VIP change raised during the ending does not come back here.
    _vipChanged.Reset();
    EndEvent();
}

// The result and the request answer separate questions: the result passes on hasAsset, while the
// request is filled only when the asset is loaded. A caller can thus get true with a null request
// and must check both.
bool VIPTrialLiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<VIPTrialEventStartAnnouncementPopupRequest>(
                           loaded, std::move(closeCallback), EndDateTime(), *_vipGameManager, this, _life.Watch())
                     : nullptr;
    return hasAsset;
}

bool VIPTrialLiveOpsEvent::TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetEndAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<VIPTrialEventEndAnnouncementPopupRequest>(loaded, std::move(closeCallback))
                     : nullptr;
    return hasAsset;
}

VIPTrialEventStartAnnouncementPopupRequest::VIPTrialEventStartAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback, DateTime endTime,
    VIPGameManager& vipGameManager, VIPTrialLiveOpsEvent* liveOpsEvent, LifeWatch liveOpsEventAlive)
    : AnnouncementWithTimerPopupRequest(typeid(VIPTrialEventStartAnnouncementPopup), std::move(loadedAsset),
                                        std::move(closeCallback), endTime),
      _vipGameManager(&vipGameManager),
      _event(liveOpsEvent),
      _eventAlive(std::move(liveOpsEventAlive)) {}

bool VIPTrialEventStartAnnouncementPopupRequest::IsValid() const {
    // A request can wait in the queue, so the subscription is asked for at each check and not just
    // when the request is made.
    return AnnouncementWithTimerPopupRequest::IsValid() && !_vipGameManager->IsSubscribed();
}

VIPTrialLiveOpsEvent* VIPTrialEventStartAnnouncementPopupRequest::LiveOpsEvent() const {
    // The raw pointer may be used only after the watch says the event is alive, since a waiting
    // request can outlive it.
    return _eventAlive.Alive() ? _event : nullptr;
}

VIPTrialEventEndAnnouncementPopupRequest::VIPTrialEventEndAnnouncementPopupRequest(
    std::shared_ptr<Korv::LoadedAsset> loadedAsset, CloseCallback closeCallback)
    : AnnouncementPopupRequest(typeid(VIPTrialEventEndAnnouncementPopup), std::move(loadedAsset),
                               std::move(closeCallback)) {}

}  // namespace Korv
