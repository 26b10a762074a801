// The game's web API client and push channel against the in-process
// server: a new device becomes a user, keeps its id and key across
// restarts of both sides, receives the gifts the operator offers once, and
// gets a queued push message over its own token.
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>

#include "backend/IWebServiceDevice.h"
#include "backend/ServerGifts.h"
#include "backend/WebService.h"
#include "core/DeploymentSettings.h"
#include "core/services/RoutineRunner.h"
#include "engine/MainThreadQueue.h"
#include "platform/PushChannel.h"
#include "server/OperatorCommands.h"
#include "server/SqliteServerStore.h"
#include "server/WebApiServer.h"
#include "support/analytics/RecordingAnalyticsService.h"
#include "support/balancing/BalancingTestSupport.h"
#include "ui/popups/PopupManager.h"
#include "support/engine/EngineTestSupport.h"
#include "support/platform/FixedBindings.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

// The fixture holds one Device for the whole test, so a key written through SetWebUserKey outlives
// the WebService that wrote it. The tests read the field directly to see what the server handed
// out.
struct Device final : IWebServiceDevice {
    std::string key;
    std::string WebUserKey() const override { return key; }
    void SetWebUserKey(const std::string& userKey) override { key = userKey; }
    std::string GraphicsDeviceVendor() const override { return "Vendor"; }
    std::string DeviceModel() const override { return "Model"; }
    std::string DeviceTypeName() const override { return "Desktop"; }
};

// Yields the inner routine to the runner and sets the flag only when resumed after it. The flag
// must stay valid until then.
Routine RunAndMark(Routine routine, std::atomic<bool>* done) {
    co_yield routine;
    *done = true;
}

class GameClientTest : public Testing::EngineTest {
protected:
    GameClientTest() {
        auto bindings = std::make_shared<Testing::FixedBindings>("NL");
        bindings->uniqueID = "device-one";
        NativeBindings::SetInstance(bindings);
        StartServer();
    }
    // The bindings and the games_api.host setting are global. They are put back only after the
    // server has stopped, or the next test would start with this one's device and address.
    ~GameClientTest() override {
        StopServer();
        NativeBindings::SetInstance(nullptr);
        DeploymentSettings::Reload();
    }
    // Builds the store, then the service on it, and starts listening last, once the routes that
    // call the service are in place. Both clocks stand still at 1600128000, the time the first
    // sync test expects back.
    void StartServer() {
        store = std::make_unique<Server::SqliteServerStore>(folder / "server.db");
        http = std::make_unique<Server::HttpServer>([] { return std::int64_t(1600128000); });
        service = std::make_unique<Server::WebApiService>(*store, Server::ServerSettings{},
                                                          [] { return std::int64_t(1600128000); });
        http->AddRoutes([this](httplib::Server& s) { service->Register(s); });
        // The same port again after a restart, as the settings name it.
        ASSERT_TRUE(http->Bind(port));
        // The first Bind gets 0 and takes a free port. Keeping the number makes the next
        // StartServer ask for that same one.
        port = http->Port();
        http->Start();
        DeploymentSettings::Set("games_api.host", "http://127.0.0.1:" + std::to_string(port));
    }
    // Stops HTTP before the service and store go, so that no request can reach a destroyed object.
    // The service uses the store and is released first.
    void StopServer() {
        if (http) http->Stop();
        http.reset();
        service.reset();
        store.reset();
    }
    // Pumps the engine until the wrapped routine has set the flag, then demands a successful sync.
    // A failure prints the client's own pull error.
    void Sync(WebService& web) {
        std::atomic<bool> done{false};
        runner.StartRoutine(RunAndMark(web.SyncWithServer(WebService::DefaultTimeoutSeconds), &done));
        ASSERT_TRUE(PumpUntil([&] { return done.load(); }));
        ASSERT_TRUE(web.LastSyncSuccess()) << web.LastPullResponseError();
    }
    // Works directly on the store behind the running server, so the next request already sees the
    // change.
    void Operator(std::vector<std::string> words) {
        std::ostringstream out;
        ASSERT_EQ(Server::RunOperatorCommand(*store, words, out), 0) << out.str();
    }

    // Declared first and so destroyed last: the database file stays in place across a restart
    // within a test.
    Testing::TempFolder folder;
    int port = 0;
    std::unique_ptr<Server::SqliteServerStore> store;
    std::unique_ptr<Server::HttpServer> http;
    std::unique_ptr<Server::WebApiService> service;
    RoutineRunner runner{"ServerRoutineRunner"};
    Device device;
    StorageDictionary storage;
};

TEST_F(GameClientTest, ANewDeviceKeepsItsIdsAcrossRestartsOfClientAndServer) {
    {
        WebService web(storage, &device);
        Sync(web);
        EXPECT_EQ(web.UserId(), 1);
        EXPECT_EQ(device.key.size(), 8u);
        EXPECT_EQ(web.ABGroup(), "a");
        EXPECT_EQ(web.LastSyncTime(), DateTime::FromUnixTimeSeconds(1600128000));
        web.Serialize();
    }
    const std::string key = device.key;
    StopServer();
    StartServer();
    // The id is checked once before syncing, when it can only come from what Serialize left in
    // storage, and again after the reopened database has answered.
    WebService again(storage, &device);
    EXPECT_EQ(again.UserId(), 1);
    Sync(again);
    EXPECT_EQ(again.UserId(), 1);
    EXPECT_EQ(device.key, key);
}

TEST_F(GameClientTest, AnOfferedGiftReachesThePlayerOnce) {
    auto properties = Testing::RegistryFromText("");
    WebService web(storage, &device);
    PopupManager popups;
    StorageDictionary giftStorage;
    ServerGifts gifts(giftStorage, web, popups, *properties);
    Sync(web);  // the owner is set: nothing on offer yet is granted
    Operator({"gift", "1", "G50"});
    // The gift has no end date, so both syncs can carry it. A total of 50 and not 100 shows that
    // the second was ignored.
    Sync(web);
    Sync(web);
    EXPECT_EQ(gifts.Pending()->Currencies->GetValue("Gold"), 50);
    gifts.Release();
}

TEST_F(GameClientTest, APushMessageArrivesOverTheDevicesOwnToken) {
    WebService web(storage, &device);
    // The sync creates user 1, whom the push commands below address.
    Sync(web);
    Testing::RecordingAnalyticsService analytics;
    // The channel's clock, moved by hand. It stays at 0 until the test lets the second poll fall
    // due.
    double now = 0;
    PushChannel channel(analytics, "http://127.0.0.1:" + std::to_string(port), [] { return std::string("device-one"); },
                        [&] { return now; });
    std::string token;
    std::vector<AnalyticsPushMessage> messages;
    auto t = analytics.TokenReceivedEvent.Subscribe([&](const std::string& value) { token = value; });
    auto m = analytics.MessageReceivedEvent.Subscribe([&](const AnalyticsPushMessage& message) { messages.push_back(message); });
    auto step = [&] {
        channel.Update();
        MainThreadQueue::Drain();
    };
    Operator({"push", "1", "type=gift", "GoldGift=100"});
    // Registered, the channel polls at once.
    ASSERT_TRUE(PumpUntil([&] {
        step();
        return !messages.empty();
    }));
    EXPECT_EQ(token.size(), 32u);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Data.At("type"), "gift");
    EXPECT_EQ(messages[0].Data.At("GoldGift"), "100");
    // The next poll waits for 10 s of real time.
    Operator({"push", "1", "type=gift", "XPGift=5"});
    // Twenty rounds with short waits give a poll sent too early time to deliver its message. With
    // the clock at 0 the count must stay at one.
    for (int i = 0; i < 20; ++i) {
        step();
        engine->Web().WaitForActivity(0.005);
        Frames(1);
    }
    EXPECT_EQ(messages.size(), 1u);
    now = 10;
    ASSERT_TRUE(PumpUntil([&] {
        step();
        return messages.size() == 2;
    }));
    EXPECT_EQ(messages[1].Data.At("XPGift"), "5");
}

}  // namespace
}  // namespace Korv
