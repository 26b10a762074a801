#pragma once
// The base of every timed event, from the schedule or a local trigger. It
// runs Pending -> PreStart -> Active -> Expired -> Ended on the trusted clock,
// shows its pre-start, start and end announcements from downloadable assets,
// and writes itself back into its own storage dictionary.
//
// The services are pointers: an event built outside a session (tools, tests
// of other features) has none, counts the tutorial as finished and runs no
// routine; its state is still read from the clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "core/DateTime.h"
#include "core/Decimal.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "liveops/types/LiveOpsEventType.h"

namespace Korv {

class LoadedAsset;
class PopupManager;
class PopupRequest;
class RequestableAsset;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;
template <typename T>
class StoredFields;

using PopupRequestPtr = std::shared_ptr<PopupRequest>;

// What every event needs of the session.
struct LiveOpsEventServices {
    RequestableAssets* requestableAssets = nullptr;
    PopupManager* popupManager = nullptr;
    RoutineRunner* routineRunner = nullptr;
    TutorialIntermediary* tutorialIntermediary = nullptr;
};

// Server values every event is built from.
struct LiveOpsEventTiming {
    std::int64_t id = 0;
    double preStartDays = 0.0;
    DateTime startDateTime;
    DateTime endDateTime;
    std::string preStartAnnouncementAssetKey;
    std::string startAnnouncementAssetKey;
    std::string endAnnouncementAssetKey;
};

class LiveOpsEvent : public IStorable {
public:
    using Callback = std::function<void()>;
    enum class State : std::int32_t { Pending = 0, PreStart = 1, Active = 2, Expired = 3, Ended = 4 };

    static constexpr const char* LiveOpsEventTypeKey = "LiveOpsEventType";
    static constexpr const char* PreStartDateTimeKey = "PreStartDateTime";
    static constexpr const char* StartDateTimeKey = "StartDateTime";
    static constexpr const char* EndDateTimeKey = "EndDateTime";
    static constexpr const char* LiveOpsEventIDKey = "LiveOpsEventID";
    static constexpr const char* PreStartAnnouncementAssetKeyKey = "PreStartAnnouncementAssetKey";
    static constexpr const char* RequestableAssetAnnouncementKeyKey = "RequestableAssetAnnouncementKey";
    static constexpr const char* EndAssetAnnouncementKeyKey = "EndAssetAnnouncementKey";
    static constexpr const char* HasShownPreStartAnnouncementKey = "HasShownPreStartAnnouncement";
    static constexpr const char* HasShownStartAnnouncementKey = "HasShownStartAnnouncement";
    static constexpr const char* HasShownEndAnnouncementKey = "HasShownEndAnnouncement";
    // How long after the end an end announcement is still awaited.
    static constexpr double EndAssetGraceDays = 7.0;

    // A new event from server values.
    LiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services);
    // A restored event; keeps storage as its own dictionary.
    LiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services);
    // Only the services (least forms of kinds still to come).
    explicit LiveOpsEvent(const LiveOpsEventServices& services = {});
    ~LiveOpsEvent() override;
    LiveOpsEvent(const LiveOpsEvent&) = delete;
    LiveOpsEvent& operator=(const LiveOpsEvent&) = delete;

    virtual Korv::LiveOpsEventType LiveOpsEventType() const = 0;
    virtual bool CanEnd() const;
    virtual bool IsValid() const { return true; }
    virtual bool ShouldShowStartAnnouncement() const { return !_hasShownStartAnnouncement; }
    virtual void Release();
    virtual bool Equals(const LiveOpsEvent* other) const;
    // The week a weekly-challenges event is in (its "-<week>" in the active
    // events' user property); none for every other kind.
    virtual std::optional<std::int32_t> CurrentWeekIndex() const { return std::nullopt; }
    StorageDictionary Serialize() const override;

    std::int64_t Id() const { return _id; }
    DateTime PreStartDateTime() const { return _preStartDateTime; }
    DateTime StartDateTime() const { return _startDateTime; }
    DateTime EndDateTime() const { return _endDateTime; }

    State DetermineState() const;
    bool HasPreStarted() const { return DetermineState() > State::Pending; }
    bool IsPreStart() const { return DetermineState() == State::PreStart; }
    bool HasBeenActive() const { return DetermineState() > State::PreStart; }
    bool IsActive() const { return DetermineState() == State::Active; }
    bool HasExpired() const { return DetermineState() == State::Expired; }
    bool HasEnded() const { return DetermineState() == State::Ended; }

    // The start asset's "Title"; else the text "limited_time_offer".
    Translation::ILocalizedStringPtr Title() const;
    RequestableAsset* StartRequestableAsset() const { return _startRequestableAsset.get(); }
    bool ShouldShowPreStartAnnouncement() const { return !_hasShownPreStartAnnouncement; }
    bool ShouldShowEndAnnouncement() const { return !_hasShownEndAnnouncement && !ShouldShowStartAnnouncement(); }
    bool HasShownPreStartAnnouncement() const { return _hasShownPreStartAnnouncement; }
    bool HasShownStartAnnouncement() const { return _hasShownStartAnnouncement; }
    bool HasShownEndAnnouncement() const { return _hasShownEndAnnouncement; }
    bool IsStateRoutineRunning() const { return _stateRoutine.has_value(); }

    void StartStateRoutine();
    // The start announcement again, on demand (the HUD event button calls
    // this); never sets the start shown flag itself.
    bool TryShowStartAnnouncementPopup(Callback closeCallback);
    void UpdateEndTime(DateTime newEndTime);

    Event<LiveOpsEvent*> LiveOpsEventPreStartedEvent;
    Event<LiveOpsEvent*> LiveOpsEventStartedEvent;
    Event<LiveOpsEvent*> LiveOpsEventExpiredEvent;
    Event<LiveOpsEvent*> LiveOpsEventEndedEvent;
    Event<LiveOpsEvent*> TimingChangedEvent;

protected:
    virtual void EnterPendingState() {}
    virtual void EnterPreStartState();
    virtual void EnterActiveState();
    virtual void EnterExpiredState();
    virtual void RequestRequestableAssets();
    // Each fills request when its asset is loaded; answers whether the event
    // has that asset at all.
    virtual bool TryGetPreStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request);
    virtual bool TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request);
    virtual bool TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request);

    std::shared_ptr<LoadedAsset> GetPreStartAnnouncementAsset(bool& hasAsset) const;
    std::shared_ptr<LoadedAsset> GetStartAnnouncementAsset(bool& hasAsset) const;
    std::shared_ptr<LoadedAsset> GetEndAnnouncementAsset(bool& hasAsset) const;
    static std::shared_ptr<LoadedAsset> TryLoadAsset(RequestableAsset* requestableAsset, bool& hasAsset);

    void EndEvent();
    void ShowStartAnnouncementPopup();
    void ShowEndAnnouncementPopup(bool ignoreState);
    void ShowPreStartAnnouncementPopup();
    void TryShowPreStartAnnouncementPopup();
    void TryShowEndAnnouncementPopup(bool ignoreState);

    void SetStartDateTime(DateTime value) { _startDateTime = value; }
    void SetPreStartDateTime(DateTime value) { _preStartDateTime = value; }
    void SetEndDateTime(DateTime value) { _endDateTime = value; }

    const LiveOpsEventServices& Services() const { return _services; }
    const StorageDictionary& Storage() const { return _storage; }
    // When an asset of this event may be dropped from the cache.
    DateTime GetRequestableAssetEndExpirationDate() const;

private:
    static const StoredFields<LiveOpsEvent>& Fields();
    void CreateRequestableAssets();
    std::unique_ptr<RequestableAsset> CreateRequestableAsset(const std::optional<std::string>& key,
                                                             DateTime expirationTime);
    // t plus the end asset's grace, saturated at the largest date.
    static DateTime PlusGrace(DateTime t);
    // The end asset will not come: the host does not offer it, or the grace
    // after the end has passed. It then counts as absent, so the event ends.
    bool EndAssetCountsAsMissing() const;
    void OnPreStartAssetLoaded();
    void OnStartAssetLoaded();
    void OnEndAssetLoaded();
    // In Expired: the host's asset list may arrive late and not offer the end asset.
    void WatchForMissingEndAsset();
    // Requests the announcement when loaded and answers true; an event
    // without that asset counts it as seen.
    bool RequestOrMarkShown(bool hasAsset, const PopupRequestPtr& request, PopupRequestPtr& pending,
                            const Callback& markShown);
    void StopStateRoutine();
    void ReleaseAssets();
    Routine StateRoutine();
    bool TutorialLayerInitialized() const;
    bool InitialTutorialFinished() const;
    bool IsRequested(const PopupRequestPtr& request) const;
    // A callback that does nothing once this event is gone or released.
    Callback Guarded(std::function<void(LiveOpsEvent&)> body);

    mutable StorageDictionary _storage;
    LiveOpsEventServices _services;
    std::unique_ptr<RequestableAsset> _preStartRequestableAsset;
    std::unique_ptr<RequestableAsset> _startRequestableAsset;
    std::unique_ptr<RequestableAsset> _endRequestableAsset;
    Subscription _preStartAssetLoaded;
    Subscription _startAssetLoaded;
    Subscription _endAssetLoaded;
    Subscription _tutorialInitialized;
    Subscription _manifestPulled;
    std::optional<std::string> _preStartAssetKey;
    std::optional<std::string> _startAssetKey;
    std::optional<std::string> _endAssetKey;
    bool _hasShownPreStartAnnouncement = false;
    bool _hasShownStartAnnouncement = false;
    bool _hasShownEndAnnouncement = false;
    bool _released = false;
    PopupRequestPtr _pendingPreStartAnnouncementPopupRequest;
    PopupRequestPtr _pendingStartAnnouncementPopupRequest;
    PopupRequestPtr _pendingEndAnnouncementPopupRequest;
    std::optional<Routine> _stateRoutine;
    std::int64_t _id = 0;
    DateTime _preStartDateTime;
    DateTime _startDateTime;
    DateTime _endDateTime;
    LifeToken _life;
};

using LiveOpsEventPtr = std::shared_ptr<LiveOpsEvent>;

}  // namespace Korv
