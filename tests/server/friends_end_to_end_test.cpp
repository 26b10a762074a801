// Two games, each with its own backend connection and save, on one
// backend stand-in over loopback HTTP at once: a friend request by code,
// its acceptance arriving as a pushed message, and one gift sent and
// collected.
#include <gtest/gtest.h>

#include "backend/GameSparksFriends.h"
#include "backend/GameSparksServer.h"
#include "core/DeploymentSettings.h"
#include "core/services/RoutineRunner.h"
#include "platform/BackendClient.h"
#include "server/BackendService.h"
#include "server/FriendsService.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/FixedBindings.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// The games and the service are given the same pair, so the requests the games sign pass the
// service's check.
constexpr const char* Key = "key123456789";
constexpr const char* Secret = "0123456789abcdefghijklmnopqrstuv";

// Runs the service and its games in one process. The tests pump the engine until replies and
// pushed messages have come in.
class FriendsEndToEndTest : public Testing::EngineTest {
protected:
    // The settings are in place before NewPlayer creates a game. The store and the friends service
    // open the same database file, so a player registered through one is known to the other.
    FriendsEndToEndTest() {
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiKeySetting, Key);
        DeploymentSettings::Set(KorvGameSparksPlatform::ApiSecretSetting, Secret);
        store = std::make_unique<Server::BackendStore>(folder / "backend.db");
        friendsService = std::make_unique<Server::FriendsService>(folder / "backend.db", Server::FriendsSettings{});
        http = std::make_unique<Server::HttpServer>(Server::StartedClock(std::nullopt));
        // Polls are held briefly, so each test ends quickly.
        service = std::make_unique<Server::BackendService>(*store, Server::BackendSettings{Key, Secret, 2.0}, http->Now());
        // The service gets a bare pointer and does not own the friends service, which therefore
        // has to outlive it.
        service->SetFriends(friendsService.get());
        http->AddRoutes([this](httplib::Server& s) { service->Register(s); });
        // Port 0 lets the system pick a free port, so runs side by side do not collide. The real
        // number can be read only after binding.
        EXPECT_TRUE(http->Bind(0));
        port = http->Port();
        http->Start();
    }
    // Users go before what they use: the games first, then the HTTP server whose routes call the
    // service, then the service, and last the friends service and store it works with. The
    // settings and bindings are shared by the whole process, so they are reset for the next test.
    ~FriendsEndToEndTest() override {
        clients.clear();
        service->Stop();
        http->Stop();
        http.reset();
        service.reset();
        friendsService.reset();
        store.reset();
        DeploymentSettings::Reload();
        NativeBindings::SetInstance(nullptr);
    }

    // A registered game on its own device; its friend code.
    std::string NewPlayer(const std::string& name) {
        // The bindings are one instance for the whole process. They are replaced before each game
        // is created, so that every game starts with its own device id.
        auto bindings = std::make_shared<Testing::FixedBindings>("NL");
        bindings->uniqueID = "device-" + name;
        NativeBindings::SetInstance(bindings);
        clients.push_back(std::make_unique<GameSparksServer>(
            StorageDictionary(), nullptr,
            Backend::MakeHttpTransport("http://127.0.0.1:" + std::to_string(port), &engine->Web())));
        GameSparksServer& client = *clients.back();
        // Registration is sent only once the connection reports itself available.
        EXPECT_TRUE(PumpUntil([&] { return client.GameSparksInstance().Available(); }, 0.1));
        GSData request;
        request.Set("requestType", "RegistrationRequest");
        request.Set("userName", name);
        request.Set("password", "5B471832015FA1C0345C6DCA049587F81D97175B");
        request.Set("displayName", "Harbour " + name);
        request.Set("deviceId", "device-" + name);
        // The callback writes into this local, so the function waits for the reply before it
        // returns.
        std::optional<GSResponse> reply;
        client.GameSparksInstance().Send(request, [&](const GSResponse& r) { reply = r; });
        EXPECT_TRUE(PumpUntil([&] { return reply.has_value(); }, 0.1));
        // Any missing part of the reply gives an empty code, which the test then refuses with its
        // ASSERT_FALSE.
        const JsonValue* code = reply && reply->ScriptData() ? reply->ScriptData()->Find("FriendCode") : nullptr;
        return code && code->Get<std::string>() ? *code->Get<std::string>() : std::string();
    }

    Testing::TempFolder folder;
    int port = 0;
    std::unique_ptr<Server::BackendStore> store;
    std::unique_ptr<Server::FriendsService> friendsService;
    std::unique_ptr<Server::HttpServer> http;
    std::unique_ptr<Server::BackendService> service;
    std::vector<std::unique_ptr<GameSparksServer>> clients;
};

TEST_F(FriendsEndToEndTest, RequestAcceptAndAGiftBetweenTwoGames) {
    const std::string annCode = NewPlayer("anna");
    const std::string boCode = NewPlayer("bodil");
    ASSERT_FALSE(annCode.empty());
    ASSERT_FALSE(boCode.empty());
    // The clients stand in the order of the NewPlayer calls, so 0 is Anna and 1 is Bodil.
    GameSparksFriends& ann = clients[0]->Friends();
    GameSparksFriends& bo = clients[1]->Friends();

    // Filled by pushed events, not by replies to the player's own calls.
    std::optional<FriendData> received, accepted, gift;
    auto r = bo.FriendRequestReceivedEvent.Subscribe([&](const FriendData& d) { received = d; });
    auto a = ann.FriendRequestAcceptedEvent.Subscribe([&](const FriendData& d) { accepted = d; });
    auto g = bo.FriendGiftReceivedEvent.Subscribe([&](const FriendData& d) { gift = d; });
    // Each game hears only what its own connection is pushed.
    int crossed = 0;
    // These are the events the other side should get. Any count above zero means that a message
    // reached the wrong game.
    auto x1 = ann.FriendRequestReceivedEvent.Subscribe([&](const FriendData&) { ++crossed; });
    auto x2 = bo.FriendRequestAcceptedEvent.Subscribe([&](const FriendData&) { ++crossed; });
    auto x3 = ann.FriendGiftReceivedEvent.Subscribe([&](const FriendData&) { ++crossed; });

    std::optional<FriendStatusType> sent;
    ann.SendFriendRequest(boCode, [&](const FriendData& d) { sent = d.FriendStatus(); }, [](FriendError) { ADD_FAILURE(); });
    // Anna's reply and Bodil's pushed message travel on separate connections and may arrive in
    // either order, so the wait is for both.
    ASSERT_TRUE(PumpUntil([&] { return sent.has_value() && received.has_value(); }, 0.05, 4000));
    EXPECT_EQ(*sent, FriendStatusType::Sent);
    EXPECT_EQ(received->FriendCode(), annCode);
    EXPECT_EQ(received->FriendStatus(), FriendStatusType::Received);

    // Bodil answers with a request of her own: the two are friends, and Anna hears it pushed.
    std::optional<FriendStatusType> answered;
    bo.SendFriendRequest(annCode, [&](const FriendData& d) { answered = d.FriendStatus(); }, [](FriendError) { ADD_FAILURE(); });
    ASSERT_TRUE(PumpUntil([&] { return answered.has_value() && accepted.has_value(); }, 0.05, 4000));
    EXPECT_EQ(*answered, FriendStatusType::Accepted);
    EXPECT_EQ(accepted->FriendCode(), boCode);

    FriendListPtr annList;
    ann.GetFriendsList([&](const FriendListPtr& l) { annList = l; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(PumpUntil([&] { return annList != nullptr; }, 0.05));
    ASSERT_EQ(annList->Friends().size(), 1u);
    // Gifts are addressed by user id and not by friend code, and Anna learns Bodil's id from her
    // list.
    const std::string boId = annList->Friends()[0]->UserId;
    EXPECT_TRUE(annList->Friends()[0]->CanSendGift());

    // Anna asks for far more than a gift is: the service gives its own.
    std::optional<double> cooldown;
    ann.SendGift(boId, Currencies(OrderedMap<std::string, std::int64_t>{{"Gold", 9999}}), [&](double c) { cooldown = c; },
                 [] { ADD_FAILURE(); });
    ASSERT_TRUE(PumpUntil([&] { return cooldown.has_value() && gift.has_value(); }, 0.05, 4000));
    // The cooldown is in milliseconds: 24 * 3600 * 1000 = 86,400,000, one day.
    EXPECT_EQ(*cooldown, 24 * 3600 * 1000.0);
    EXPECT_TRUE(gift->CanReceiveGift());

    CurrenciesPtr collected;
    // Bodil names the giver by the user id that came with Anna's first request.
    bo.ReceiveGift(received->UserId(),
                   [&](const CurrenciesPtr& c) { collected = c; }, [] { ADD_FAILURE(); });
    ASSERT_TRUE(PumpUntil([&] { return collected != nullptr; }, 0.05));
    EXPECT_EQ(collected->GetValue("Cash"), 500);
    // The 9999 Gold that Anna asked for never arrives. A currency that is not in the gift reads as
    // 0.
    EXPECT_EQ(collected->GetValue("Gold"), 0);

    // Checked after the request, the acceptance and the gift have all been delivered, so each
    // handler above had its chance to fire wrongly.
    EXPECT_EQ(crossed, 0);

    // A second gift falls within the day's cooldown, even though Bodil has already collected the
    // first. The refusal must come through the failure callback.
    bool refused = false;
    ann.SendGift(boId, Currencies(), [](double) { ADD_FAILURE(); }, [&] { refused = true; });
    ASSERT_TRUE(PumpUntil([&] { return refused; }, 0.05));
}

}  // namespace
}  // namespace Korv
