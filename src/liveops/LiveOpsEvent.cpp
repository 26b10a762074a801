/*
 * Drives a timed event through its states and shows its announcements. A coroutine works out the
 * state from the clock and the shown flags, runs that state's entry step and sleeps until the next
 * boundary. Entry steps, finished downloads and the host's asset list all lead into the same show
 * methods, which recheck validity and state before requesting a popup. Closing a popup sets its
 * shown flag, and those flags in turn decide whether an expired event may end. Dates, asset keys
 * and flags are restored from storage and written back by Serialize.
 */
#include "liveops/LiveOpsEvent.h"

#include <algorithm>
#include <typeinfo>

#include "analytics/Analytics.h"
#include "content/assets/LoadedAsset.h"
#include "content/assets/RequestableAsset.h"
#include "content/assets/RequestableAssets.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitForUnscaledTimeSeconds.h"
#include "core/storage/StoredFields.h"
#include "liveops/AnnouncementPopupRequests.h"
#include "quests/TutorialIntermediary.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

namespace {

DateTime Now() { return AntiCheatDateTime::UtcNow(); }

// Two absent assets count as equal, and an absent one never equals a present one.
bool SameKey(const RequestableAsset* a, const RequestableAsset* b) {
    if (!a || !b) return !a && !b;
    return a->Key() == b->Key();
}

std::optional<std::string> KeyOrNone(const std::string& key) {
    return key.empty() ? std::nullopt : std::optional<std::string>(key);
}

}  // namespace

// One table serves both the restoring constructor and Serialize, so a field added here is read and
// written alike.
const StoredFields<LiveOpsEvent>& LiveOpsEvent::Fields() {
    static const StoredFields<LiveOpsEvent> fields{
        Stored(PreStartDateTimeKey, &LiveOpsEvent::_preStartDateTime, DateTime::MinValue),
        Stored(StartDateTimeKey, &LiveOpsEvent::_startDateTime, DateTime::MinValue),
        Stored(EndDateTimeKey, &LiveOpsEvent::_endDateTime, DateTime::MinValue),
        Stored(LiveOpsEventIDKey, &LiveOpsEvent::_id, std::int64_t{0}),
        Stored(PreStartAnnouncementAssetKeyKey, &LiveOpsEvent::_preStartAssetKey, std::optional<std::string>()),
        Stored(RequestableAssetAnnouncementKeyKey, &LiveOpsEvent::_startAssetKey, std::optional<std::string>()),
        Stored(EndAssetAnnouncementKeyKey, &LiveOpsEvent::_endAssetKey, std::optional<std::string>()),
        Stored(HasShownPreStartAnnouncementKey, &LiveOpsEvent::_hasShownPreStartAnnouncement, false),
        Stored(HasShownStartAnnouncementKey, &LiveOpsEvent::_hasShownStartAnnouncement, false),
        Stored(HasShownEndAnnouncementKey, &LiveOpsEvent::_hasShownEndAnnouncement, false),
    };
    return fields;
}

LiveOpsEvent::LiveOpsEvent(const LiveOpsEventTiming& timing, const LiveOpsEventServices& services)
    : _services(services),
      _preStartAssetKey(KeyOrNone(timing.preStartAnnouncementAssetKey)),
      _startAssetKey(KeyOrNone(timing.startAnnouncementAssetKey)),
      _endAssetKey(KeyOrNone(timing.endAnnouncementAssetKey)),
      _id(timing.id),
      _startDateTime(timing.startDateTime),
      _endDateTime(timing.endDateTime) {
    // Set in the body because _preStartDateTime is declared before _startDateTime, so an
    // initializer would read the start date before it was set. With a start at noon on day 10 and
    // 1.5 pre-start days, this gives midnight at the start of day 9. Zero days leaves no PreStart
    // phase.
    _preStartDateTime = _startDateTime.AddDays(-timing.preStartDays);
    CreateRequestableAssets();
}

LiveOpsEvent::LiveOpsEvent(StorageDictionary storage, const LiveOpsEventServices& services)
    : _storage(std::move(storage)), _services(services) {
    // Must come before the assets are created, since they are built from the restored keys and
    // dates.
    Fields().Read(*this, _storage);
    // An empty stored key means no asset, as an absent one does.
    for (auto* key : {&_preStartAssetKey, &_startAssetKey, &_endAssetKey})
        if (*key && (*key)->empty()) key->reset();
    CreateRequestableAssets();
}

LiveOpsEvent::LiveOpsEvent(const LiveOpsEventServices& services) : _services(services) {}

// The routine and the asset subscriptions hold a bare pointer to this event, so both must go
// before its members do. The routine runner is asked whether it is released, so the runner object
// must still exist here.
LiveOpsEvent::~LiveOpsEvent() {
    StopStateRoutine();
    ReleaseAssets();
}

// Each asset is kept for as long as its announcement can be of use: the pre-start one until the
// start, the start one until the end, the end one through the grace period.
void LiveOpsEvent::CreateRequestableAssets() {
    _preStartRequestableAsset = CreateRequestableAsset(_preStartAssetKey, _startDateTime);
    _startRequestableAsset = CreateRequestableAsset(_startAssetKey, _endDateTime);
    _endRequestableAsset = CreateRequestableAsset(_endAssetKey, GetRequestableAssetEndExpirationDate());
    auto subscribe = [this](const std::unique_ptr<RequestableAsset>& asset, void (LiveOpsEvent::*callback)()) {
        if (!asset) return Subscription();
        return asset->AssetDownloadedEvent.Subscribe([this, callback](RequestableAsset*) { (this->*callback)(); });
    };
    _preStartAssetLoaded = subscribe(_preStartRequestableAsset, &LiveOpsEvent::OnPreStartAssetLoaded);
    _startAssetLoaded = subscribe(_startRequestableAsset, &LiveOpsEvent::OnStartAssetLoaded);
    _endAssetLoaded = subscribe(_endRequestableAsset, &LiveOpsEvent::OnEndAssetLoaded);
}

std::unique_ptr<RequestableAsset> LiveOpsEvent::CreateRequestableAsset(const std::optional<std::string>& key,
                                                                       DateTime expirationTime) {
    // Without an asset service the event behaves as if it had no announcements, and each one is
    // marked as seen when its turn comes.
    if (!key || key->empty() || !_services.requestableAssets) return nullptr;
    return std::make_unique<RequestableAsset>(*_services.requestableAssets, *key, expirationTime);
}

DateTime LiveOpsEvent::PlusGrace(DateTime t) {
    // Compares against the largest date minus seven days, so the test itself cannot overflow. Day
    // 10 gives day 17, while a date three days before the maximum gives the maximum. The 7 here
    // has to match EndAssetGraceDays.
    return t.Ticks() > DateTime::MaxValue.Ticks() - TimeSpan::TicksPerDay * 7 ? DateTime::MaxValue
                                                                             : t.AddDays(EndAssetGraceDays);
}

DateTime LiveOpsEvent::GetRequestableAssetEndExpirationDate() const {
    // Counting from now as well gives an event restored long after its end a full grace period. On
    // day 30, an end on day 10 gives day 37, and an end on day 40 gives day 47.
    return std::max(PlusGrace(Now()), PlusGrace(_endDateTime));
}

bool LiveOpsEvent::EndAssetCountsAsMissing() const {
    // No end asset at all is not a missing one: TryLoadAsset has already reported it as absent.
    if (!_endRequestableAsset) return false;
    if (_services.requestableAssets && _services.requestableAssets->IsKnownMissing(_endRequestableAsset->Key()))
        return true;
    // Saturated at the largest date: an end that far never runs out of grace.
    const DateTime graceEnd = PlusGrace(_endDateTime);
    return graceEnd != DateTime::MaxValue && Now() >= graceEnd;
}

// An expired event waits for its end announcement to be seen. It need not wait if it is invalid,
// or if the start announcement was never seen, because the end one is then not shown either.
bool LiveOpsEvent::CanEnd() const {
    return !IsValid() || _hasShownEndAnnouncement || ShouldShowStartAnnouncement();
}

bool LiveOpsEvent::TutorialLayerInitialized() const {
    return !_services.tutorialIntermediary || _services.tutorialIntermediary->Initialized();
}

bool LiveOpsEvent::InitialTutorialFinished() const {
    return !_services.tutorialIntermediary || _services.tutorialIntermediary->InitialTutorialFinished();
}

// Nothing is cached, so the answer can change between two calls. With pre-start on day 8, start on
// day 10 and end on day 20, day 7 is Pending, day 8 PreStart, day 10 Active, and day 20 Expired or
// Ended. Each boundary belongs to the later state. An unfinished tutorial overrides all dates and
// holds the event in Pending.
LiveOpsEvent::State LiveOpsEvent::DetermineState() const {
    if (!InitialTutorialFinished()) return State::Pending;
    if (_endDateTime <= Now()) return CanEnd() ? State::Ended : State::Expired;
    if (_preStartDateTime <= Now() && _startDateTime > Now()) return State::PreStart;
    if (_startDateTime <= Now() && _endDateTime > Now()) return State::Active;
    return State::Pending;
}

Translation::ILocalizedStringPtr LiveOpsEvent::Title() const {
    bool hasAsset = false;
    if (auto loaded = GetStartAnnouncementAsset(hasAsset)) {
        Translation::ILocalizedStringPtr text;
        TextStyleType style{};
        if (loaded->TryGetText("Title", text, style) && text) return text;
    }
    return Translation::Localization::Key("limited_time_offer");
}

void LiveOpsEvent::StopStateRoutine() {
    if (_stateRoutine && _services.routineRunner && !_services.routineRunner->IsReleased())
        _services.routineRunner->StopRoutine(*_stateRoutine);
    // Cleared even without a usable runner, because IsStateRoutineRunning reads this field.
    _stateRoutine.reset();
}

void LiveOpsEvent::StartStateRoutine() {
    if (!_services.routineRunner) return;
    if (TutorialLayerInitialized()) {
        // Stopping the old routine first keeps at most one running, so this method also serves as
        // a restart.
        StopStateRoutine();
        RequestRequestableAssets();
        _stateRoutine = StateRoutine();
        _services.routineRunner->StartRoutine(*_stateRoutine);
        return;
    }
    _tutorialInitialized.Reset();
    // The intermediary is not null here, since a null one counts as initialized above. The
    // subscription removes itself on its first call and then starts over.
    _tutorialInitialized = _services.tutorialIntermediary->IntermediaryInitializedEvent.Subscribe([this] {
        _tutorialInitialized.Reset();
        StartStateRoutine();
    });
}

// The state is worked out afresh after each wait, so a long sleep can skip phases: an event that
// wakes after its end never enters Active.
Routine LiveOpsEvent::StateRoutine() {
    while (true) {
        const State state = DetermineState();
        if (state == State::Pending) {
            EnterPendingState();
            const double seconds = (_preStartDateTime - Now()).TotalSeconds();
            // Pending can outlast the pre-start date while the tutorial is unfinished, and the
            // difference is then negative. 90 seconds ahead waits 90; 30 seconds past waits 1 and
            // checks again.
            co_yield WaitForUnscaledTimeSeconds(seconds > 0 ? seconds : 1.0);
        } else if (state == State::PreStart) {
            EnterPreStartState();
            co_yield WaitForUnscaledTimeSeconds((_startDateTime - Now()).TotalSeconds());
        } else if (state == State::Active) {
            EnterActiveState();
            co_yield WaitForUnscaledTimeSeconds((_endDateTime - Now()).TotalSeconds());
        } else if (state == State::Expired) {
            EnterExpiredState();
            // The end asset is looked at again only when the host's list
            // arrives (WatchForMissingEndAsset) or its grace runs out.
            const DateTime graceEnd = PlusGrace(_endDateTime);
            co_yield WaitWhile([this, graceEnd] {
                // Once the grace is over, an end asset that still fails to load counts as absent.
                // This call then marks the announcement as seen, CanEnd turns true and the wait
                // finishes. If the asset does load, its popup is requested and the wait goes on
                // until it is closed.
                if (!_hasShownEndAnnouncement && _endRequestableAsset && Now() >= graceEnd)
                    ShowEndAnnouncementPopup(false);
                return DetermineState() != State::Ended;
            });
        } else {
            // Cleared before the event fires, so listeners already see IsStateRoutineRunning as
            // false.
            _stateRoutine.reset();
            LiveOpsEventEndedEvent.Fire(this);
            co_return;
        }
    }
}

void LiveOpsEvent::EnterPreStartState() {
    LiveOpsEventPreStartedEvent.Fire(this);
    if (!_hasShownPreStartAnnouncement) TryShowPreStartAnnouncementPopup();
}

void LiveOpsEvent::EnterActiveState() {
    // Fires on each entry into Active, including after UpdateEndTime restarts the routine, so
    // listeners must cope with hearing it more than once.
    LiveOpsEventStartedEvent.Fire(this);
    ShowStartAnnouncementPopup();
}

void LiveOpsEvent::EnterExpiredState() {
    LiveOpsEventExpiredEvent.Fire(this);
    WatchForMissingEndAsset();
    ShowEndAnnouncementPopup(false);
}

void LiveOpsEvent::WatchForMissingEndAsset() {
    _manifestPulled.Reset();
    if (!_endRequestableAsset || !_services.requestableAssets) return;
    _manifestPulled = _services.requestableAssets->ManifestPulledEvent.Subscribe([this] {
        // The list may arrive after the event has left Expired, so the state is checked again.
        if (DetermineState() == State::Expired) ShowEndAnnouncementPopup(false);
    });
}

void LiveOpsEvent::RequestRequestableAssets() {
    for (auto* asset : {_preStartRequestableAsset.get(), _startRequestableAsset.get(), _endRequestableAsset.get()})
        if (asset) asset->DownloadAsset();
}

// A download can finish in any state. These callbacks only retry the show methods, which do
// nothing outside the matching state.
void LiveOpsEvent::OnPreStartAssetLoaded() {
    if (!_hasShownPreStartAnnouncement) TryShowPreStartAnnouncementPopup();
}
void LiveOpsEvent::OnStartAssetLoaded() { ShowStartAnnouncementPopup(); }
void LiveOpsEvent::OnEndAssetLoaded() { ShowEndAnnouncementPopup(false); }

std::shared_ptr<LoadedAsset> LiveOpsEvent::TryLoadAsset(RequestableAsset* requestableAsset, bool& hasAsset) {
    // Tells whether an asset is configured, not whether it loaded. True with a null result means
    // "not yet", and callers must not treat that as absent.
    hasAsset = requestableAsset != nullptr;
    if (!requestableAsset) return nullptr;
    auto loaded = requestableAsset->LoadAsset();
    return loaded && loaded->IsValid() ? loaded : nullptr;
}

std::shared_ptr<LoadedAsset> LiveOpsEvent::GetPreStartAnnouncementAsset(bool& hasAsset) const {
    return TryLoadAsset(_preStartRequestableAsset.get(), hasAsset);
}
std::shared_ptr<LoadedAsset> LiveOpsEvent::GetStartAnnouncementAsset(bool& hasAsset) const {
    return TryLoadAsset(_startRequestableAsset.get(), hasAsset);
}
std::shared_ptr<LoadedAsset> LiveOpsEvent::GetEndAnnouncementAsset(bool& hasAsset) const {
    auto loaded = TryLoadAsset(_endRequestableAsset.get(), hasAsset);
    // Reporting the asset as absent is what lets RequestOrMarkShown count the announcement as
    // seen. An asset that did load is still used, even after the grace.
    if (!loaded && EndAssetCountsAsMissing()) hasAsset = false;
    return loaded;
}

bool LiveOpsEvent::TryGetPreStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetPreStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<BasicAnnouncementPopupRequest>(loaded, std::move(closeCallback)) : nullptr;
    return hasAsset;
}
bool LiveOpsEvent::TryGetStartAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetStartAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<BasicAnnouncementPopupRequest>(loaded, std::move(closeCallback)) : nullptr;
    return hasAsset;
}
bool LiveOpsEvent::TryGetEndAnnouncementPopupRequest(Callback closeCallback, PopupRequestPtr& request) {
    bool hasAsset = false;
    auto loaded = GetEndAnnouncementAsset(hasAsset);
    request = loaded ? std::make_shared<BasicAnnouncementPopupRequest>(loaded, std::move(closeCallback)) : nullptr;
    return hasAsset;
}

LiveOpsEvent::Callback LiveOpsEvent::Guarded(std::function<void(LiveOpsEvent&)> body) {
    return [this, alive = _life.Watch(), body = std::move(body)] {
        // The life token is tested first, because reading _released on a destroyed event would be
        // invalid.
        if (alive.Alive() && !_released) body(*this);
    };
}

bool LiveOpsEvent::IsRequested(const PopupRequestPtr& request) const {
    return request && _services.popupManager && _services.popupManager->IsPopupRequested(request);
}

void LiveOpsEvent::ShowPreStartAnnouncementPopup() {
    if (!_hasShownPreStartAnnouncement) TryShowPreStartAnnouncementPopup();
}

void LiveOpsEvent::TryShowPreStartAnnouncementPopup() {
    if (!IsValid() || DetermineState() != State::PreStart) return;
    if (IsRequested(_pendingPreStartAnnouncementPopupRequest)) return;
    // The flag is set on closing, not on requesting, so an announcement the player never closed
    // can come up again.
    auto close = Guarded([](LiveOpsEvent& e) {
        e._hasShownPreStartAnnouncement = true;
        e._pendingPreStartAnnouncementPopupRequest = nullptr;
    });
    PopupRequestPtr request;
    const bool hasAsset = TryGetPreStartAnnouncementPopupRequest(close, request);
    RequestOrMarkShown(hasAsset, request, _pendingPreStartAnnouncementPopupRequest, close);
}

bool LiveOpsEvent::RequestOrMarkShown(bool hasAsset, const PopupRequestPtr& request, PopupRequestPtr& pending,
                                      const Callback& markShown) {
    if (hasAsset && request) {
        // Stored before the request goes out, so a popup that closes during the call clears it and
        // leaves no stale entry behind. With an asset but no request, nothing changes and a later
        // download tries again.
        pending = request;
        if (_services.popupManager) _services.popupManager->RequestSinglePopup(request);
        return true;
    }
    // No such announcement: it counts as seen.
    if (!hasAsset) markShown();
    return false;
}

void LiveOpsEvent::ShowStartAnnouncementPopup() {
    if (!ShouldShowStartAnnouncement()) return;
    // Participation is logged together with setting the flag. An event without a start asset runs
    // this at once, with no popup.
    TryShowStartAnnouncementPopup(Guarded([](LiveOpsEvent& e) {
        Analytics::LiveOpsEventParticipated(e.Id(), e.LiveOpsEventType());
        e._hasShownStartAnnouncement = true;
    }));
}

bool LiveOpsEvent::TryShowStartAnnouncementPopup(Callback closeCallback) {
    if (!IsValid() || DetermineState() != State::Active) return false;
    if (IsRequested(_pendingStartAnnouncementPopupRequest)) return false;
    // Not wrapped in Guarded, because the caller's callback has to run even when this event is
    // gone or released. Only clearing the pending request depends on the event being alive.
    Callback closing = [this, alive = _life.Watch(), closeCallback = std::move(closeCallback)] {
        if (alive.Alive()) _pendingStartAnnouncementPopupRequest = nullptr;
        if (closeCallback) closeCallback();
    };
    PopupRequestPtr request;
    const bool hasAsset = TryGetStartAnnouncementPopupRequest(closing, request);
    return RequestOrMarkShown(hasAsset, request, _pendingStartAnnouncementPopupRequest, closing);
}

void LiveOpsEvent::ShowEndAnnouncementPopup(bool ignoreState) {
    // The end announcement waits until the start one has been seen. ignoreState lifts only the
    // Expired check further down, not this rule or the validity check.
    if (!_hasShownEndAnnouncement && !ShouldShowStartAnnouncement()) TryShowEndAnnouncementPopup(ignoreState);
}

void LiveOpsEvent::TryShowEndAnnouncementPopup(bool ignoreState) {
    if (!IsValid() || !(ignoreState || DetermineState() == State::Expired)) return;
    if (IsRequested(_pendingEndAnnouncementPopupRequest)) return;
    auto close = Guarded([](LiveOpsEvent& e) {
        e._hasShownEndAnnouncement = true;
        e._pendingEndAnnouncementPopupRequest = nullptr;
    });
    PopupRequestPtr request;
    const bool hasAsset = TryGetEndAnnouncementPopupRequest(close, request);
    RequestOrMarkShown(hasAsset, request, _pendingEndAnnouncementPopupRequest, close);
}

void LiveOpsEvent::UpdateEndTime(DateTime newEndTime) {
    _endDateTime = newEndTime;
    // A running routine is asleep until the old end, so it must be restarted to pick up the new
    // one. If the end moves from day 20 to day 25, the restarted routine waits for day 25.
    StartStateRoutine();
    TimingChangedEvent.Fire(this);
}

void LiveOpsEvent::EndEvent() {
    // Stopped first so the routine cannot fire the ended event a second time. The dates stay as
    // they are, so DetermineState may still report another state.
    StopStateRoutine();
    LiveOpsEventEndedEvent.Fire(this);
}

void LiveOpsEvent::ReleaseAssets() {
    _manifestPulled.Reset();
    _preStartAssetLoaded.Reset();
    _startAssetLoaded.Reset();
    _endAssetLoaded.Reset();
    // The assets are disposed but not reset, so Equals can still compare their keys. Release and
    // the destructor both come through here, so Dispose must accept a second call.
    for (auto* asset : {&_preStartRequestableAsset, &_startRequestableAsset, &_endRequestableAsset}) {
        if (*asset) (*asset)->Dispose();
    }
}

void LiveOpsEvent::Release() {
    // The popups it closes now were not closed by the player: seen, counted
    // or marked, they would be logged again when the next session shows them.
    _released = true;
    // Stopped before the popups close, so the routine cannot request a new one meanwhile.
    StopStateRoutine();
    if (_services.popupManager) {
        for (auto* pending : {&_pendingPreStartAnnouncementPopupRequest, &_pendingStartAnnouncementPopupRequest,
                              &_pendingEndAnnouncementPopupRequest}) {
            if (*pending) _services.popupManager->ClosePopup(*pending, true);
        }
    }
    _tutorialInitialized.Reset();
    ReleaseAssets();
}

bool LiveOpsEvent::Equals(const LiveOpsEvent* other) const {
    // The exact class must match. The shown flags are left out, so a fresh event equals a stored
    // one whatever the player has already seen.
    if (!other || typeid(*other) != typeid(*this)) return false;
    return _id == other->_id && _preStartDateTime == other->_preStartDateTime &&
           _startDateTime == other->_startDateTime && _endDateTime == other->_endDateTime &&
           SameKey(_preStartRequestableAsset.get(), other->_preStartRequestableAsset.get()) &&
           SameKey(_startRequestableAsset.get(), other->_startRequestableAsset.get()) &&
           SameKey(_endRequestableAsset.get(), other->_endRequestableAsset.get()) &&
           // Without an asset service the keys alone say it.
           _preStartAssetKey == other->_preStartAssetKey && _startAssetKey == other->_startAssetKey &&
           _endAssetKey == other->_endAssetKey;
}

StorageDictionary LiveOpsEvent::Serialize() const {
    // Writes into the dictionary the event was restored from, so keys this class does not know
    // survive a save. The type comes from a virtual method rather than a field, so it is set apart
    // from the table.
    _storage.Set(LiveOpsEventTypeKey, static_cast<std::int32_t>(LiveOpsEventType()));
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
