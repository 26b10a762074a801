#pragma once
// The client of the maker's web API: every request is a form POST that
// starts with the device's and the player's fields; the sync answer is one
// "key=value" per line and brings the server's user id and key, the A/B
// group, balancing overrides, economy multipliers and gifts. The last
// accepted answer is kept under "LastResponse" and accepted again at the
// next start, so its values are in force before the first sync ends.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/Multipliers.h"
#include "engine/Routine.h"
#include "engine/http/WebRequest.h"

namespace Korv {

template <typename Model>
class StoredFields;
class GameSparksServer;
class IWebServiceDevice;

class WebService {
public:
    using PropertiesMap = std::unordered_map<std::string, std::string>;
    using PullRequestCompletedEventHandler = Event<const PropertiesMap&>;

    static constexpr const char* LastResponseKey = "LastResponse";
    static constexpr const char* ReferrerKey = "Referrer";
    static constexpr const char* JsonReferrerKey = "JsonReferrer";
    // The balancing keys a sync answer overrides begin with this.
    static constexpr const char* OverriddenPropertiesPrefix = "property.";
    static constexpr int DefaultTimeoutSeconds = 5;
    static constexpr const char* BasePath = "/v2/korv5/";
    // The "brand" field: the engine the game runs on.
    static constexpr const char* Brand = "Korv Engine";
    static constexpr const char* NotSetGroup = "notset";

    // The device and the backend may be none (tools): empty key and facts,
    // never signed in.
    explicit WebService(StorageDictionary storage = StorageDictionary(), IWebServiceDevice* device = nullptr,
               GameSparksServer* gameSparksServer = nullptr);
    ~WebService();
    WebService(const WebService&) = delete;
    WebService& operator=(const WebService&) = delete;

    // The API base address: the games API host (settings, "games_api.host")
    // and BasePath; empty when the host is missing or plain http to another
    // machine, and then every request fails at once.
    static std::string ApiBaseUrl();
    std::string APIURL() const { return _apiBase.empty() ? "" : _apiBase + "api.php"; }
    std::string UserPropsURL() const { return _apiBase.empty() ? "" : _apiBase + "userprops.php"; }
    std::string ErrorUrl() const { return _apiBase.empty() ? "" : _apiBase + "error.php"; }

    Routine SyncWithServer(int timeoutSeconds);
    // The base form followed by the game's figures (built by the game root)
    // and the signed-in player's backend name and id.
    Routine SyncWithServerExtended(Http::FormFields figures, int timeoutSeconds);

    // Prepared "api.php" actions; the caller sends them and reads the answer.
    std::shared_ptr<Http::WebRequest> RedeemCode(const std::string& code);
    std::shared_ptr<Http::WebRequest> PurchaseIntent(const std::string& item);
    std::shared_ptr<Http::WebRequest> PricePoints();
    std::shared_ptr<Http::WebRequest> RegisterNewsLetter(const std::string& email);

    // The fields every request starts with, in order.
    Http::FormFields GenerateRequestParameters();
    Http::FormFields GenerateExtendedRequestParameters(const Http::FormFields& figures);
    // One "key=value" per line (a line starting with "#" is none); a
    // repeated key warns and the later wins.
    static PropertiesMap ParsePropertyFileFormat(const std::string& text);
    // Accepts an answer: every field below is updated, then the event fires.
    void HandlePullResponse(const std::string& text);

    StorageDictionary Serialize();

    const PropertiesMap& Properties() const { return _properties; }
    const std::string& LastPullResponseError() const { return _lastPullResponseError; }
    bool LastSyncSuccess() const { return _lastSyncSuccess; }
    DateTime LastSyncTime() const { return _lastSyncTime; }
    std::int64_t UserId() const { return _userId; }
    Korv::Multipliers& Multipliers() { return _multipliers; }
    const Korv::Multipliers& Multipliers() const { return _multipliers; }
    const std::string& ABGroup() const { return _abGroup; }
    const PropertiesMap& OverriddenGameProperties() const { return _overriddenGameProperties; }
    std::string Referrer();
    std::string JsonReferrer();

    PullRequestCompletedEventHandler PullRequestCompletedEvent;

    // Tests and tools: the answer a sync brought, without accepting it.
    void SetProperties(PropertiesMap properties) { _properties = std::move(properties); }

private:
    friend class StoredFields<WebService>;
    static const StoredFields<WebService>& Fields();
    Routine PullRoutine(Http::FormFields form, int timeoutSeconds);
    std::shared_ptr<Http::WebRequest> Action(const std::string& action, Http::FormFields fields);

    std::string _apiBase;
    StorageDictionary _storage;
    IWebServiceDevice* _device;
    GameSparksServer* _gameSparksServer;
    std::string _lastResponse;
    std::string _storedReferrer;
    std::string _storedJsonReferrer;
    PropertiesMap _properties;
    std::string _lastPullResponseError;
    bool _lastSyncSuccess = true;
    DateTime _lastSyncTime;
    std::int64_t _userId = -1;
    Korv::Multipliers _multipliers;
    std::string _abGroup = NotSetGroup;
    PropertiesMap _overriddenGameProperties;
};

}  // namespace Korv
