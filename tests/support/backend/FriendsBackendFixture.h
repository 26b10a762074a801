#pragma once
// The friends' backend client on the in-process transport, over the
// economy's manual-clock session: each custom event is answered from a
// table by its "eventKey" (no entry: the request stays open until one is
// given), and pushed messages go in as the client would hand them on.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/GameSparksFriends.h"
#include "backend/KorvGameSparksInstance.h"
#include "backend/KorvGameSparksPlatform.h"
#include "core/DeploymentSettings.h"
#include "core/Json.h"
#include "support/economy/EconomyTestSupport.h"
#include "support/platform/ScriptedBackendTransport.h"

namespace Korv::Testing {

// A complete player record as the service sends it.
inline std::string FriendRecord(const std::string& name, const std::string& code, const std::string& status,
                                const std::string& extra = "") {
    return R"({"UserId":"u-)" + code + R"(","DisplayName":")" + name + R"(","FriendCode":")" + code +
           R"(","PlayerLevel":7,"LeaderboardScore":120,"Status":")" + status +
           R"(","CanVisit":false,"CanVisitWithUploadables":true,"CanReceiveGift":false,"CanSendGift":true,)" +
           R"("RemainingCooldown":0,"AvatarIdentifier":"avatar03")" + extra + "}";
}

class FriendsBackendTest : public EconomyTest {
protected:
    FriendsBackendTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, "key123456789");
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, "secretsecretsecretsecretsecret12");
        auto owned = std::make_unique<ScriptedBackendTransport>();
        transport = owned.get();
        transport->SetResponder([this](const ScriptedBackendTransport::Request& request)
                                    -> std::optional<Backend::TransportReply> {
            if (request.path == Backend::PingPath) return ScriptedBackendTransport::Ok("{}");
            if (request.path != Backend::RequestPath) return std::nullopt;
            const std::string key = EventKey(request);
            auto it = replies.find(key);
            if (it == replies.end()) return std::nullopt;
            return Backend::TransportReply{true, it->second.first, it->second.second};
        });
        instance.Initialise(platform, std::move(owned), [] { return 0.0; });
        Pump();
    }
    ~FriendsBackendTest() override { DeploymentSettings::Reload(); }

    static std::string EventKey(const ScriptedBackendTransport::Request& request) {
        JsonValue body = Json::Deserialize(request.body);
        const JsonObject* object = body.Get<JsonObject>();
        const JsonValue* key = object ? object->Find("eventKey") : nullptr;
        const std::string* text = key ? key->Get<std::string>() : nullptr;
        return text ? *text : std::string();
    }
    // The bodies of the custom events sent with that key, in order.
    std::vector<JsonObject> Sent(const std::string& eventKey) const {
        std::vector<JsonObject> found;
        for (const auto& request : transport->To(Backend::RequestPath))
            if (EventKey(request) == eventKey) found.push_back(*Json::Deserialize(request.body).Get<JsonObject>());
        return found;
    }
    void Answer(const std::string& eventKey, const std::string& body, long status = 200) {
        replies[eventKey] = {status, body};
    }
    void Hold(const std::string& eventKey) { replies.erase(eventKey); }
    void Pump() {
        for (int i = 0; i < 3; ++i) {
            instance.Update();
            platform.UpdateFromMainThread();
        }
    }
    // A message as the service pushes it: its code and the player record.
    void Push(const std::string& code, const std::string& record) {
        JsonObject message;
        message.Set("@class", code);
        message.Set("data", Json::Deserialize(record));
        instance.ScriptMessage.Fire(message);
    }

    std::map<std::string, std::pair<long, std::string>> replies;
    ScriptedBackendTransport* transport = nullptr;
    KorvGameSparksPlatform platform;
    KorvGameSparksInstance instance;
    GameSparksFriends friends{instance};
};

}  // namespace Korv::Testing
