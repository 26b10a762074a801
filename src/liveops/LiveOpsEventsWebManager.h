#pragma once
// Pulls the live-ops schedule once per start: one form POST, then every
// acceptable entry of the answer becomes an event of its type and goes to
// the events manager. Records the player's live-ops A/B groups ("AbTests"
// in the shared "LiveOpsEventsManager" entry) as a user property.
#include <functional>
#include <memory>
#include <string>

#include "core/Json.h"
#include "core/LifeToken.h"
#include "core/OrderedMap.h"
#include "core/storage/StorageDictionary.h"
#include "liveops/LiveOpsEventsManager.h"

namespace Korv {

namespace Http { class WebRequest; }
class RoutineRunner;

class LiveOpsEventsWebManager : public IStorable {
public:
    static constexpr const char* AbTestsKey = "AbTests";
    // A silent host must not hold the request for the whole session.
    static constexpr double RequestTimeoutSeconds = 30.0;

    struct Endpoint {
        // The live-ops service's root URL ("/" is appended when missing).
        std::string url;
        // Only for the game's own loopback stand-in: plain http allowed.
        bool allowLoopbackHttp = false;
    };
    struct Form {
        std::string gameId;
        std::string platform;
        std::string gameVersion;
        // The local user's install id, asked when the request is sent.
        std::function<std::string()> installId;
    };

    // Sends the request at once.
    LiveOpsEventsWebManager(StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager,
                            RoutineRunner& routineRunner, Endpoint endpoint, Form form);
    ~LiveOpsEventsWebManager() override;

    std::string GetEndPoint() const;
    void SendWebRequest();
    // Any answer still on its way is dropped.
    void Release();
    StorageDictionary Serialize() const override;

    const OrderedMap<std::string, std::string>& AbTests() const { return _abTests; }
    bool IsRequestRunning() const { return _request != nullptr; }
    bool TryParseLiveOpsEvent(const JsonObject& properties, LiveOpsEventPtr& liveOpsEvent);
    void ParseBody(const std::string& body);
    void UpdateAbTests(std::int64_t test, const std::string& group);

private:
    void OnWebRequestCompleted(Http::WebRequest& request);
    static void LogInvalid(const JsonObject& properties);

    StorageDictionary _storage;
    LiveOpsEventsManager& _liveOpsEventsManager;
    RoutineRunner& _routineRunner;
    Endpoint _endpoint;
    Form _form;
    OrderedMap<std::string, std::string> _abTests;
    std::shared_ptr<Http::WebRequest> _request;
    LifeToken _life;
    // Known types this version does not build, each warned about once.
    std::vector<std::string> _warnedUnbuiltTypes;
};

}  // namespace Korv
