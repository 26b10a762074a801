/*
 * Starts the analytics service and stands between it and the game. Initialize waits for the
 * dependency check, then CreateInstance attaches the push handlers, marks the start as successful
 * and switches collection on. From then on IsAvailable decides, call by call, whether analytics
 * are forwarded or dropped. Push notifications are brought to the main thread, where messages go
 * to the gift or popup receiver and the token is stored. The remote configuration sync also needs
 * an available service, so it has to run after a successful Initialize.
 */
#include "backend/KorvFirebase.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/MainThreadQueue.h"

namespace Korv {

namespace {

// Changes only A to Z, whatever the locale: 'T' (84) becomes 84 - 65 + 97 = 116, 't'. Bytes
// outside that range, such as those of UTF-8 letters, stay as they are.
std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace

// --- KorvFirebaseAnalytics ------------------------------------------------------

std::string KorvFirebaseAnalytics::NameIfAvailable(std::string_view name) {
    // An empty name tells the caller that the service is unavailable, so callers need to expect
    // one.
    return _owner.IsAvailable() ? std::string(name) : std::string();
}

std::string KorvFirebaseAnalytics::EventSpendVirtualCurrency() {
    return NameIfAvailable(AnalyticsStandardNames::EventSpendVirtualCurrency);
}
std::string KorvFirebaseAnalytics::EventEarnVirtualCurrency() {
    return NameIfAvailable(AnalyticsStandardNames::EventEarnVirtualCurrency);
}
std::string KorvFirebaseAnalytics::ParameterVirtualCurrencyName() {
    return NameIfAvailable(AnalyticsStandardNames::ParameterVirtualCurrencyName);
}
std::string KorvFirebaseAnalytics::ParameterItemName() {
    return NameIfAvailable(AnalyticsStandardNames::ParameterItemName);
}
std::string KorvFirebaseAnalytics::ParameterValue() { return NameIfAvailable(AnalyticsStandardNames::ParameterValue); }

// Events logged while the service is unavailable are dropped, not queued for later.
void KorvFirebaseAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (_owner.IsAvailable()) _service.LogEvent(name, parameters);
}

void KorvFirebaseAnalytics::SetUserId(std::string_view userId) {
    if (_owner.IsAvailable()) _service.SetUserId(userId);
}

void KorvFirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view property) {
    if (_owner.IsAvailable()) _service.SetUserProperty(name, property);
}

void KorvFirebaseAnalytics::SetCurrentScreen(std::string_view screenName, std::string_view className) {
    if (_owner.IsAvailable()) _service.SetCurrentScreen(screenName, className);
}

void KorvFirebaseAnalytics::SetAnalyticsEnabled(bool enabled) {
    if (!_owner.IsAvailable()) {
        // The flag reads false even if the caller asked for true, and the service is not called.
        // The request is not remembered, so it must be made again once the service is available.
        _isAnalyticsEnabled = false;
        return;
    }
    _isAnalyticsEnabled = enabled;
    _service.SetAnalyticsCollectionEnabled(enabled);
}

// --- KorvFirebase ---------------------------------------------------------------

KorvFirebase::KorvFirebase(IAnalyticsService& service, IRemoteConfigService& remoteConfigService)
    : _service(service), _analytics(*this, service), _remoteConfig(remoteConfigService) {}

KorvFirebase::~KorvFirebase() {
    // The service outlives the adapter, and its handlers hold a plain pointer to it, so they must
    // be removed here.
    if (_handlersAttached) {
        _service.MessageReceivedEvent.Remove(_messageHandler);
        _service.TokenReceivedEvent.Remove(_tokenHandler);
    }
}

bool KorvFirebase::IsAvailable() {
    // Checked first, so the service is not asked for its app before the start has succeeded. The
    // app's presence is asked anew on each call, and an exception counts as unavailable.
    if (!_initSuccess) return false;
    try {
        return _service.HasDefaultAppInstance();
    } catch (const std::exception& e) {
        // Every event asks; a broken service must not flood the log.
        if (!_availabilityErrorLogged) {
            _availabilityErrorLogged = true;
            Log::Error(Fmt("[Firebase] Cannot tell whether the FirebaseApp exists: {0}", e.what()));
        }
        return false;
    }
}

Routine KorvFirebase::Initialize() {
    // A second call ends at once, even while the first is still waiting, so its end does not mean
    // that the service is ready.
    if (_initSuccess || _isInitializing) co_return;
    _isInitializing = true;
    _initSuccess = false;
    std::shared_ptr<AnalyticsDependencyCheck> check;
    try {
        check = _service.CheckAndFixDependencies();
    } catch (const std::exception& e) {
        Log::Error(Fmt("[Firebase] Failed to Check & Fix Dependencies Async: {0}", e.what()));
        // Cleared on each way out, so that a later call can try again after a failure.
        _isInitializing = false;
        co_return;
    }
    for (;;) {
        // Yields before the first look at the state, so even a check that is already complete
        // costs one step of the routine.
        co_yield nullptr;
        switch (check->GetState()) {
            // Goes on with the outer loop and yields again, whereas the breaks below leave only
            // the switch and reach the clean-up after it.
            case AnalyticsDependencyCheck::State::Running: continue;
            case AnalyticsDependencyCheck::State::Cancelled:
                Log::Warning("[Firebase] Check & Fix Dependencies Task was canceled!");
                break;
            case AnalyticsDependencyCheck::State::Faulted:
                Log::Error(Fmt("[Firebase] Failed to Check & Fix Dependencies.{0}{1}", "\n", check->Error()));
                break;
            case AnalyticsDependencyCheck::State::Completed:
                if (check->Status() != AnalyticsDependencyStatus::Available) {
                    Log::Warning(Fmt("[Firebase] FirebaseApp dependencies are unavailable (Deps Status: {0}). -> Not "
                                     "initializing Firebase.",
                                     EnumNames<AnalyticsDependencyStatus>::Name(check->Status())));
                } else {
                    CreateInstance();
                }
                break;
        }
        _isInitializing = false;
        co_return;
    }
}

void KorvFirebase::CreateInstance() {
    try {
        Log::Info("[FirebaseManager] Initializing: " + _service.DefaultAppName());
        AttachHandlers();
        // Set only after the steps that can throw, so an exception leaves IsAvailable false and
        // the call below turns analytics off.
        _initSuccess = true;
    } catch (const std::exception& e) {
        Log::Error(Fmt("[FirebaseManager] Failed to Init: {0}", e.what()));
    }
    // Collection is on exactly when the service is available after start-up.
    _analytics.SetAnalyticsEnabled(IsAvailable());
}

void KorvFirebase::AttachHandlers() {
    // A second registration would deliver each message twice and overwrite the tokens needed to
    // remove the first handlers.
    if (_handlersAttached) return;
    LifeWatch alive = _life.Watch();
    // The service may deliver on any thread; the game handles it on the main one.
    const std::thread::id mainThread = _mainThread;
    auto onMain = [alive, mainThread](std::function<void()> work) {
        // The life check happens when the work runs, not when it is posted, because the adapter
        // may be destroyed while the work waits in the queue.
        auto guarded = [alive, work = std::move(work)] {
            if (alive.Alive()) work();
        };
        if (std::this_thread::get_id() == mainThread) {
            guarded();
        } else {
            MainThreadQueue::Post(std::move(guarded));
        }
    };
    _messageHandler = _service.MessageReceivedEvent.Add([this, onMain](const AnalyticsPushMessage& message) {
        // Captures the message by value, since posted work runs after the service's reference may
        // have ended.
        onMain([this, message] { OnMessageReceived(message); });
    });
    _tokenHandler = _service.TokenReceivedEvent.Add(
        [this, onMain](const std::string& token) { onMain([this, token] { OnTokenReceived(token); }); });
    _handlersAttached = true;
}

void KorvFirebase::OnMessageReceived(const AnalyticsPushMessage& message) {
    for (const auto& [key, value] : message.Data) {
        const std::string lowered = LowerAscii(key);
        // Key case does not matter but value case does: "MessageType" with "gift" reaches the gift
        // receiver, while "Gift" matches neither branch and is ignored. The receiver gets the
        // whole data map, not just this pair.
        if (std::find(MessageTypeKeys.begin(), MessageTypeKeys.end(), lowered) == MessageTypeKeys.end()) continue;
        if (value == "gift") {
            _messagingGifts.OnMessageReceived(message.Data);
        } else if (value == "openpopup") {
            _messagingPopupRequest.OnMessageReceived(message.Data);
        }
    }
}

void KorvFirebase::OnTokenReceived(const std::string& token) { _messageToken = token; }

Routine KorvFirebase::SyncWithServer() {
    if (!IsAvailable()) {
        Log::Warning("[Firebase RemoteConfig] FirebaseApp is unavailable. -> Not syncing.");
        co_return;
    }
    // Yields the nested sync as a routine of its own, so this one carries no sync state.
    co_yield _remoteConfig.SyncWithServer();
}

}  // namespace Korv
