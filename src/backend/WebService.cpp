/*
 * Talks to the game's web API: it pulls the user's properties, builds the form fields that
 * requests share and creates requests for single actions. A pull runs in PullRoutine, and a good
 * answer goes through HandlePullResponse, which replaces the properties, passes values on to
 * analytics, the exception reporter and the multipliers, and fires PullRequestCompletedEvent. The
 * raw text of the last good answer is stored and parsed again by the constructor, so its values
 * are there before the first sync. The user id and key from one answer are sent along with the
 * next request.
 */
#include "backend/WebService.h"

#include "analytics/Analytics.h"
#include "analytics/ExceptionReporter.h"
#include "backend/GameSparksServer.h"
#include "backend/IWebServiceDevice.h"
#include "backend/KorvWebRequest.h"
#include "content/localization/SystemLocale.h"
#include "core/DeploymentSettings.h"
#include "core/InvariantNumber.h"
#include "core/Log.h"
#include "core/LoopbackUrl.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"
#include "game/constants/KorvGameConstants.h"
#include "platform/NativeBindings.h"

namespace Korv {

const StoredFields<WebService>& WebService::Fields() {
    static const StoredFields<WebService> fields{
        Stored(LastResponseKey, &WebService::_lastResponse, std::string()),
        Stored(ReferrerKey, &WebService::_storedReferrer, std::string()),
        Stored(JsonReferrerKey, &WebService::_storedJsonReferrer, std::string()),
    };
    return fields;
}

// The stored fields must be read first, since the replay below works on _lastResponse. The device
// and the GameSparks server may be null; their uses in this class check for that.
WebService::WebService(StorageDictionary storage, IWebServiceDevice* device, GameSparksServer* gameSparksServer)
    : _apiBase(ApiBaseUrl()), _storage(std::move(storage)), _device(device), _gameSparksServer(gameSparksServer) {
    Fields().Read(*this, _storage);
    _lastSyncTime = AntiCheatDateTime::UtcNow();
    HandlePullResponse(_lastResponse);
}

WebService::~WebService() = default;

// Trailing slashes are dropped before BasePath is appended. A host that is neither https nor
// loopback http gives an empty base.
std::string WebService::ApiBaseUrl() {
    std::string host = DeploymentSettings::Get("games_api.host", "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (!IsHttpsOrLoopbackHttp(host)) return {};
    return host + BasePath;
}

// Asks the platform until it gives a non-empty referrer, then keeps that one. An empty answer is
// not remembered, so the next call asks again. The exception reporter is told only at the moment
// the referrer is first found.
std::string WebService::Referrer() {
    if (_storedReferrer.empty()) {
        std::string referrer = NativeBindings::Instance().Referrer();
        if (!referrer.empty()) {
            _storedReferrer = referrer;
            ExceptionReporter::SetReferrer(referrer);
        }
    }
    return _storedReferrer;
}

std::string WebService::JsonReferrer() {
    if (_storedJsonReferrer.empty()) _storedJsonReferrer = NativeBindings::Instance().JsonReferrer();
    return _storedJsonReferrer;
}

Http::FormFields WebService::GenerateRequestParameters() {
    INativeBindings& native = NativeBindings::Instance();
    const auto& languages = Translation::Native::SystemLocale::DefaultLanguages();
    // The first system language is used, or "English" when the list is empty. With country "DE"
    // that fallback makes the locale "English-DE".
    std::string language = languages.empty() ? std::string("English") : languages.front();
    std::string country = native.CountryCode();
    return {
        {"uid", native.UniqueID()},
        {"userKey", _device ? _device->WebUserKey() : std::string()},
        {"userId", std::to_string(_userId)},
        {"game_version", KorvGameConstants::VersionString()},
        {"locale", language + "-" + country},
        {"country", country},
        {"serial", native.DeviceUUID()},
        {"version_release", native.DeviceOSVersion()},
        {"brand", Brand},
        {"manufacturer", _device ? _device->GraphicsDeviceVendor() : std::string()},
        {"model", _device ? _device->DeviceModel() : std::string()},
        {"product", _device ? _device->DeviceTypeName() : std::string()},
        {"referer", Referrer()},
        {"json_referrer", JsonReferrer()},
    };
}

Http::FormFields WebService::GenerateExtendedRequestParameters(const Http::FormFields& figures) {
    Http::FormFields form = GenerateRequestParameters();
    form.insert(form.end(), figures.begin(), figures.end());
    // The account fields are left out altogether, not sent empty, unless a user is authenticated.
    if (_gameSparksServer) {
        const auto& authentication = _gameSparksServer->Authenticator().CurrentAuthentication();
        if (authentication.IsAuthenticated()) {
            form.emplace_back("gamesparks_displayname", authentication.DisplayName());
            form.emplace_back("gamesparks_userid", authentication.UserId());
        }
    }
    return form;
}

WebService::PropertiesMap WebService::ParsePropertyFileFormat(const std::string& text) {
    PropertiesMap result;
    DeploymentSettings::ForEachLine(text, [&](std::string key, std::string value) {
        // A repeated key is only logged and the later value wins: "a" given as 1 and then as 2
        // ends as 2. The check has to come before the key is moved from.
        if (result.count(key)) Log::Warning("Result dictionary already contains key '" + key + "'");
        result[std::move(key)] = std::move(value);
    });
    return result;
}

// Handles fresh and replayed answers alike. Everything is rebuilt from the text, so a value
// missing from this answer falls back to its default and does not linger from the one before.
void WebService::HandlePullResponse(const std::string& text) {
    _properties = ParsePropertyFileFormat(text);
    auto get = [this](const char* key) -> const std::string* {
        auto it = _properties.find(key);
        return it == _properties.end() ? nullptr : &it->second;
    };
    const std::string* userId = get("userId");
    _userId = -1;
    // Set back to -1 because a failed parse may have left something else in _userId. Listeners
    // such as the gifts take a negative id as an unknown user.
    if (userId && !InvariantNumber::TryParseInt64(*userId, _userId)) _userId = -1;
    const std::string* userKey = get("userKey");
    if (userKey && _device) _device->SetWebUserKey(*userKey);
    ExceptionReporter::SetQuillonUserId(std::to_string(_userId),
                                        userKey ? std::optional<std::string>(*userKey) : std::nullopt);
    const std::string* group = get("abgroup");
    std::string abGroup = group ? *group : NotSetGroup;
    // Analytics hears of the group only when it changes; an answer that repeats the group causes
    // no call.
    if (abGroup != _abGroup) {
        _abGroup = abGroup;
        Analytics::SetABGroup(_abGroup);
    }
    _multipliers.HandlePullResponse(_properties);
    // Overrides are stored under their name without the prefix. A key that is nothing but the
    // prefix is skipped, as its name would be empty.
    _overriddenGameProperties.clear();
    constexpr std::string_view prefix = OverriddenPropertiesPrefix;
    for (const auto& [key, value] : _properties)
        if (key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0)
            _overriddenGameProperties[key.substr(prefix.size())] = value;
    // 64-bit seconds (a 32-bit count ends in 2038); a value no date holds
    // counts as unreadable.
    _lastSyncTime = AntiCheatDateTime::UtcNow();
    // The device-side time set above stands unless the answer holds a usable one: "86400" becomes
    // 2 January 1970, while text or an out-of-range count changes nothing.
    if (const std::string* time = get("time")) {
        if (std::int64_t seconds = 0; InvariantNumber::TryParseInt64(*time, seconds)) {
            try {
                _lastSyncTime = DateTime::FromUnixTimeSeconds(seconds);
            } catch (const std::exception&) {
            }
        }
    }
    _lastSyncSuccess = true;
    // In the constructor text is _lastResponse itself, which makes this a self-assignment and
    // leaves the string as it is.
    _lastResponse = text;
    // Fired last, so that listeners find the user id, overrides and sync time of this answer in
    // place; the gift handler reads UserId while it runs.
    PullRequestCompletedEvent.Fire(_properties);
}

Routine WebService::SyncWithServer(int timeoutSeconds) { return PullRoutine(GenerateRequestParameters(), timeoutSeconds); }

Routine WebService::SyncWithServerExtended(Http::FormFields figures, int timeoutSeconds) {
    return PullRoutine(GenerateExtendedRequestParameters(figures), timeoutSeconds);
}

// The form is taken by value because the coroutine outlives the call that starts it. It was built
// when the sync was requested, so later changes to the figures are not in it.
Routine WebService::PullRoutine(Http::FormFields form, int timeoutSeconds) {
    auto request = KorvWebRequest::Post(UserPropsURL(), std::move(form));
    request->SetTimeout(timeoutSeconds);
    co_yield request->SendWebRequest();
    // Both failure branches record the error and the time but leave the properties and the stored
    // answer alone, and they fire no event. The game goes on with the last good values.
    if (request->IsError()) {
        Log::Warning("Server error: " + request->Error());
        _lastSyncSuccess = false;
        _lastPullResponseError = request->Error();
        _lastSyncTime = AntiCheatDateTime::UtcNow();
    } else if (request->HasTimedOut()) {
        Log::Warning("KorvWebRequest custom timeout.");
        _lastSyncSuccess = false;
        _lastPullResponseError = "KorvWebRequest Timeout";
        _lastSyncTime = AntiCheatDateTime::UtcNow();
    } else {
        HandlePullResponse(request->DownloadHandler());
    }
    // Comes after the answer has been read from the request in the branch above.
    request->Dispose();
}

// Adds the action's name and its own fields to the shared ones and returns the request. Waiting
// for it and reading the answer are left to the caller; neither the properties nor the sync state
// change here.
std::shared_ptr<Http::WebRequest> WebService::Action(const std::string& action, Http::FormFields fields) {
    Http::FormFields form = GenerateRequestParameters();
    form.emplace_back("action", action);
    form.insert(form.end(), fields.begin(), fields.end());
    return Http::WebRequest::PostForm(APIURL(), std::move(form));
}

std::shared_ptr<Http::WebRequest> WebService::RedeemCode(const std::string& code) {
    return Action("redeemcode_extended", {{"code", code}});
}
std::shared_ptr<Http::WebRequest> WebService::PurchaseIntent(const std::string& item) {
    return Action("purchase_intent", {{"item", item}});
}
std::shared_ptr<Http::WebRequest> WebService::PricePoints() { return Action("getallpricepoints", {}); }
std::shared_ptr<Http::WebRequest> WebService::RegisterNewsLetter(const std::string& email) {
    return Action("register", {{"email", email}});
}

// Writes the last answer and both referrers into the storage, which is what lets the next start
// replay that answer.
StorageDictionary WebService::Serialize() {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
