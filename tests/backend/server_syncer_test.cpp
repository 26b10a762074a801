// The play session's periodic web sync: again 900 s of game time after a
// success and 60 s after a failure, the first wait following the start-up
// sync's outcome.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "backend/GameServer.h"
#include "backend/IWebServiceDevice.h"
#include "backend/ServerSyncer.h"
#include "core/DeploymentSettings.h"
#include "engine/GameObject.h"
#include "platform/LocalStoreBilling.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/platform/FixedBindings.h"
#include "support/storage/TempFolder.h"

namespace Korv {
namespace {

struct FakeDevice final : IWebServiceDevice {
    std::string key;
    std::string WebUserKey() const override { return key; }
    void SetWebUserKey(const std::string& userKey) override { key = userKey; }
    std::string GraphicsDeviceVendor() const override { return "Vendor"; }
    std::string DeviceModel() const override { return "Model 7"; }
    std::string DeviceTypeName() const override { return "Handheld"; }
};

// billing and device are declared before gameServer, which is given their addresses or references,
// so they outlive it even without the explicit release in the destructor.
class ServerSyncerTest : public Testing::EngineTest {
protected:
    ServerSyncerTest() {
        NativeBindings::SetInstance(std::make_shared<Testing::FixedBindings>("NL"));
        // The handler runs on the loopback server's own thread, which is why syncs and failing are
        // atomic. The count goes up before the answer is sent, so a new value means only that a
        // request has arrived.
        server.Raw().Post("/v2/korv5/userprops.php", [this](const httplib::Request&, httplib::Response& res) {
            ++syncs;
            if (failing) {
                res.status = 500;
                return;
            }
            res.set_content("userId=7", "text/plain");
        });
        server.Start();
        // Set before GameServer is built, so it cannot pick up another host however early it reads
        // the setting.
        DeploymentSettings::Set("games_api.host", server.BaseUrl());
        gameServer = std::make_unique<GameServer>(StorageDictionary(), device, StorageDictionary(), nullptr, &billing);
    }
    ~ServerSyncerTest() override {
        // The syncer holds a bare pointer to the game server, so its object goes first. The
        // bindings and deployment settings are global and are put back last, for the tests that
        // follow.
        if (object) GameObject::Destroy(object);
        gameServer->Release();
        gameServer.reset();
        server.Stop();
        NativeBindings::SetInstance(nullptr);
        DeploymentSettings::Reload();
    }
    ServerSyncer* Start() {
        object = GameObject::Create("Syncer");
        auto* syncer = object->AddComponent<ServerSyncer>();
        syncer->Initialize(gameServer.get(), nullptr, [this] {
            ++figures;
            return Http::FormFields{{"level", "3"}};
        });
        return syncer;
    }
    // Game time passes a second a frame; the answers arrive as they come
    // (a request gives up after 5 s of game time without progress), so a
    // frame with a request open waits longer for its socket: on a busy
    // machine five short waits could pass before the answer.
    void Pass(double seconds) {
        for (double t = 0; t < seconds; t += 1) {
            engine->Web().WaitForActivity(engine->Web().ActiveCount() > 0 ? 0.5 : 0.002);
            // Game time moves in whole frames of one second, so a fraction rounds up: Pass(0.5)
            // still runs one full second.
            Frames(1, 1.0);
        }
    }
    void AwaitSync(int count) {
        // Waits for the event as well as the request, since the server counts a sync before the
        // client has handled its answer. A failed ASSERT here leaves only this helper, not the
        // calling test.
        ASSERT_TRUE(PumpUntil([&] { return syncs.load() >= count && events >= count; }, 0.0)) << count;
    }

    Testing::LoopbackServer server;
    Testing::TempFolder folder;
    LocalStoreBilling billing{folder.Path(), "", [] { return DateTime::UtcNow(); }};
    FakeDevice device;
    std::unique_ptr<GameServer> gameServer;
    GameObject* object = nullptr;
    std::atomic<int> syncs{0};
    std::atomic<bool> failing{false};
    int figures = 0;
    int events = 0;
};

TEST_F(ServerSyncerTest, SyncsAgain900SecondsAfterASuccessAnd60AfterAFailure) {
    std::vector<bool> outcomes;
    auto token = gameServer->ServerSyncEvent.Subscribe([&](bool ok) {
        outcomes.push_back(ok);
        ++events;
    });
    ASSERT_TRUE(gameServer->LastSyncSuccess()) << "no sync yet counts as a success";
    Start();
    Pass(890);
    EXPECT_EQ(syncs.load(), 0) << "the start-up sync succeeded: 900 s first";
    // 890 + 20 = 910 seconds, which crosses the 900 second mark.
    Pass(20);
    AwaitSync(1);
    EXPECT_EQ(figures, 1) << "each sync sends the play figures";
    EXPECT_EQ(outcomes, std::vector<bool>{true});

    // Changed only after AwaitSync has seen the first sync's event, so it cannot alter an answer
    // still on its way.
    failing = true;
    Pass(905);
    AwaitSync(2);
    EXPECT_EQ(outcomes.back(), false);
    EXPECT_FALSE(gameServer->LastSyncSuccess());
    Pass(50);
    EXPECT_EQ(syncs.load(), 2) << "60 s after a failure, not sooner";
    failing = false;
    Pass(20);
    AwaitSync(3);
    EXPECT_EQ(outcomes.back(), true);
}

TEST_F(ServerSyncerTest, AFailedStartUpSyncWaits60SecondsAndADestroyedSyncerStops) {
    failing = true;
    int started = 0;
    auto token = gameServer->ServerSyncEvent.Subscribe([&](bool) { ++events; });
    std::atomic<bool> done{false};
    // The lambda captures nothing and takes its pointers as parameters, because a coroutine copies
    // parameters into its own frame. Captures would stay in the temporary lambda, which is gone by
    // the time the routine resumes.
    gameServer->RoutineRunner().StartRoutine([](GameServer* s, std::atomic<bool>* d) -> Routine {
        co_yield s->SyncWithServer(nullptr);
        *d = true;
    }(gameServer.get(), &done));
    ASSERT_TRUE(PumpUntil([&] { return done.load(); }, 0.0));
    ASSERT_FALSE(gameServer->LastSyncSuccess());
    // The start-up sync has already raised the count and fired the event, so the count is
    // remembered and events cleared; what follows then measures the syncer alone.
    const int before = syncs.load();
    events = 0;
    failing = false;
    Start();
    Pass(50);
    EXPECT_EQ(syncs.load(), before) << "not before 60 s";
    // 50 + 20 = 70 seconds, past the 60 of a failure but far short of the 900 of a success.
    Pass(20);
    ASSERT_TRUE(PumpUntil([&] { return syncs.load() > before && events >= 1; }, 0.0));
    started = syncs.load();
    GameObject::Destroy(object);
    // Cleared so that the fixture's destructor does not destroy the object a second time.
    object = nullptr;
    Frames(1);
    // Longer than either wait, so a routine that was still alive would have synced again.
    Pass(1000);
    EXPECT_EQ(syncs.load(), started) << "the syncer's routines end with it";
}

}  // namespace
}  // namespace Korv
