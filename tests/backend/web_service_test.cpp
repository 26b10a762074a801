// The web API client: the answer format, what accepting an answer changes,
// the request form field by field, and failed syncs, against a loopback
// server that records what it received.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "analytics/ExceptionReporter.h"
#include "backend/GameSparksServer.h"
#include "backend/IWebServiceDevice.h"
#include "backend/WebService.h"
#include "content/localization/SystemLocale.h"
#include "core/DeploymentSettings.h"
#include "core/Log.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/storage/StorageDictionary.h"
#include "game/constants/KorvGameConstants.h"
#include "support/backend/SignedInAuthentication.h"
#include "support/engine/EngineTestSupport.h"
#include "support/http/LoopbackServer.h"
#include "support/platform/FixedBindings.h"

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

// Waits for the inner routine and then sets the flag, which says that the routine ended and
// nothing about how.
Routine RunAndMark(Routine routine, std::atomic<bool>* done) {
    co_yield routine;
    *done = true;
}

class WebServiceTest : public Testing::EngineTest {
protected:
    WebServiceTest() {
        auto bindings = std::make_shared<Testing::FixedBindings>("NL");
        bindings->uniqueID = "device-uid";
        bindings->deviceUUID = "serial-1";
        bindings->osVersion = "Linux 6.1";
        NativeBindings::SetInstance(bindings);
        server.Raw().Post("/v2/korv5/userprops.php", [this](const httplib::Request& req, httplib::Response& res) {
            // Requests are handled on the server's thread while the test reads the bodies, so both
            // sides take the mutex.
            std::lock_guard lock(mutex);
            bodies.push_back(req.body);
            res.set_content(answer, "text/plain");
        });
        // This path leaves a request without an answer. The stall test reaches it by adding
        // "/stalled" to the host.
        server.Silent("/stalled/v2/korv5/userprops.php");
        server.Start();
        DeploymentSettings::Set("games_api.host", server.BaseUrl());
        // The reporter's ids are global, so those left by an earlier test are cleared.
        ExceptionReporter::Reset();
    }
    ~WebServiceTest() override {
        // The server is declared before the mutex and the bodies, so it would be destroyed after
        // them. Stopping it here keeps its handler from using members that are already gone.
        server.Stop();
        NativeBindings::SetInstance(nullptr);
        DeploymentSettings::Reload();
    }

    // Each service made here shares the same storage and device, so making a second one after
    // Serialize acts as a restart of the game.
    std::unique_ptr<WebService> Make() { return std::make_unique<WebService>(storage, &device); }
    // Returns true once the sync has ended, a failed one included; whether it worked has to be
    // read from LastSyncSuccess.
    bool Sync(WebService& service, int timeout = WebService::DefaultTimeoutSeconds) {
        std::atomic<bool> done{false};
        runner.StartRoutine(RunAndMark(service.SyncWithServer(timeout), &done));
        return PumpUntil([&] { return done.load(); });
    }
    std::string LastBody() {
        std::lock_guard lock(mutex);
        return bodies.empty() ? "" : bodies.back();
    }

    Testing::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> bodies;
    // Set it before starting a sync: the handler reads it when the request arrives.
    std::string answer;
    StorageDictionary storage;
    FakeDevice device;
    RoutineRunner runner{"ServerRoutineRunner"};
};

TEST(WebServiceParseTest, TheAnswerFormat) {
    struct Case {
        std::string text;
        WebService::PropertiesMap expected;
        int warnings;
    };
    // Only the first '=' splits a line, so "a=b=c" gives the key "a" and the value "b=c". Blanks
    // and a trailing "\r" are trimmed, and a line without '=' is dropped without a warning. Of two
    // equal keys the later value wins, at the cost of one warning.
    const Case cases[] = {
        {"", {}, 0},
        {"a=b=c", {{"a", "b=c"}}, 0},
        {"  key  =  value  \n", {{"key", "value"}}, 0},
        {"no equals sign\nx=1", {{"x", "1"}}, 0},
        {"empty=", {{"empty", ""}}, 0},
        {"k=1\nk=2", {{"k", "2"}}, 1},
        {"a=1\r\nb=2\r\n", {{"a", "1"}, {"b", "2"}}, 0},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the warnings are counted from zero.
        LogCapture log;
        EXPECT_EQ(WebService::ParsePropertyFileFormat(c.text), c.expected) << c.text;
        EXPECT_EQ(static_cast<int>(log.Messages(LogLevel::Warning).size()), c.warnings) << c.text;
    }
    LogCapture log;
    WebService::ParsePropertyFileFormat("k=1\nk=2");
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"Result dictionary already contains key 'k'"});
}

TEST_F(WebServiceTest, AcceptingAnAnswerSetsEveryFieldThenFires) {
    auto service = Make();
    EXPECT_EQ(service->UserId(), -1);
    EXPECT_EQ(service->ABGroup(), "notset");
    EXPECT_TRUE(service->LastSyncSuccess());
    int fired = 0;
    auto sub = service->PullRequestCompletedEvent.Subscribe([&](const WebService::PropertiesMap& p) {
        ++fired;
        EXPECT_EQ(p.at("userId"), "7");
        // The service must already hold the new id when the event fires, since subscribers may
        // read the service instead of the map they are given.
        EXPECT_EQ(service->UserId(), 7);
    });
    service->HandlePullResponse(
        "userId=7\nuserKey=KEY12345\nabgroup=b\ntime=1600128000\n"
        "property.currenciesTrader.refreshIntervalSecondsMax=3600\nxpMultiplier=0.01\nupspeedGoldCostMultiplier=2\n");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(device.key, "KEY12345");
    EXPECT_EQ(ExceptionReporter::QuillonUserId(), "7");
    EXPECT_EQ(ExceptionReporter::QuillonUserKey(), std::optional<std::string>("KEY12345"));
    EXPECT_EQ(service->ABGroup(), "b");
    // The "property." prefix selects the line and is cut from the key, leaving the plain property
    // name.
    EXPECT_EQ(service->OverriddenGameProperties(),
              (WebService::PropertiesMap{{"currenciesTrader.refreshIntervalSecondsMax", "3600"}}));
    // The answer's 0.01 comes out as 0.1, while the 2 below is taken over as sent.
    EXPECT_EQ(service->Multipliers().GetMultiplier(MultiplierType::XP), Decimal::Parse("0.1"));
    EXPECT_EQ(service->Multipliers().GetMultiplier(MultiplierType::UpspeedGoldCost), Decimal::Parse("2"));
    EXPECT_EQ(service->LastSyncTime(), DateTime::FromUnixTimeSeconds(1600128000));

    // The subscription's checks expect the id 7, so it has to end before an answer with another id
    // is handled.
    sub.Reset();
    // A later answer without the keys: multipliers stay, the rest falls back.
    service->HandlePullResponse("userId=x\ntime=soon");
    // "x" is no number, so the id falls back to -1 rather than staying at 7.
    EXPECT_EQ(service->UserId(), -1);
    EXPECT_EQ(service->ABGroup(), "notset");
    EXPECT_EQ(ExceptionReporter::QuillonUserKey(), std::nullopt);
    // Without a userKey in the answer the reporter forgets its key but the device keeps the stored
    // one, so the account is not lost.
    EXPECT_EQ(device.key, "KEY12345");
    EXPECT_EQ(service->Multipliers().GetMultiplier(MultiplierType::UpspeedGoldCost), Decimal::Parse("2"));
    EXPECT_TRUE(service->OverriddenGameProperties().empty());
    EXPECT_LT((service->LastSyncTime() - AntiCheatDateTime::UtcNow()).TotalSeconds(), 1.0);
}

TEST_F(WebServiceTest, TheTimeIsReadAsSixtyFourBitsAndAnImpossibleDateIsUnreadable) {
    auto service = Make();
    struct Case {
        std::string time;
        bool readable;
    };
    // 2147483648 is one more than a signed 32-bit number can hold. 99999999999999999 fits in 64
    // bits but lies beyond the last date a DateTime can hold. "12abc" must be refused whole, not
    // read as 12.
    const Case cases[] = {{"2147483648", true}, {"4102444800", true}, {"99999999999999999", false}, {"12abc", false}};
    for (const Case& c : cases) {
        service->HandlePullResponse("time=" + c.time);
        if (c.readable) {
            EXPECT_EQ(service->LastSyncTime(), DateTime::FromUnixTimeSeconds(std::stoll(c.time))) << c.time;
        } else {
            EXPECT_LT((AntiCheatDateTime::UtcNow() - service->LastSyncTime()).TotalSeconds(), 1.0) << c.time;
        }
        // An unreadable time does not make the sync a failure.
        EXPECT_TRUE(service->LastSyncSuccess());
    }
}

TEST_F(WebServiceTest, TheFormCarriesEveryFieldInOrderAndTheAssignedIdsFromThenOn) {
    auto service = Make();
    answer = "userId=12\nuserKey=ABCD2345\n";
    ASSERT_TRUE(Sync(*service));
    // Compares the whole body, so a field that is added, dropped or moved fails here. The first
    // request still carries an empty key and the id -1, because the ids arrive only with its
    // answer. Values are escaped, as "Linux 6.1" becoming "Linux%206.1", and the locale is the
    // first system language joined to the country.
    EXPECT_EQ(LastBody(),
              "uid=device-uid&userKey=&userId=-1&game_version=" + Http::WebRequest::Escape(KorvGameConstants::VersionString()) +
                  "&locale=" +
                  Http::WebRequest::Escape(Translation::Native::SystemLocale::DefaultLanguages().front()) +
                  "-NL&country=NL&serial=serial-1&version_release=Linux%206.1&brand=Korv%20Engine&manufacturer=Vendor"
                  "&model=Model%207&product=Handheld&referer=&json_referrer=");
    EXPECT_TRUE(service->LastSyncSuccess());
    EXPECT_EQ(service->UserId(), 12);

    // A restart: the stored answer is in force at once and sent back.
    service->Serialize();
    // Built from the same storage, it must know the id 12 before any sync of its own.
    auto restarted = Make();
    EXPECT_EQ(restarted->UserId(), 12);
    ASSERT_TRUE(Sync(*restarted));
    EXPECT_NE(LastBody().find("&userKey=ABCD2345&userId=12&"), std::string::npos) << LastBody();
}

TEST_F(WebServiceTest, AFailedSyncKeepsThePreviousAnswerAndFiresNothing) {
    auto service = Make();
    service->HandlePullResponse("userId=3\ngift.1=G5");
    int fired = 0;
    auto sub = service->PullRequestCompletedEvent.Subscribe([&](const auto&) { ++fired; });
    // Points at a port where this test runs no server, so the connection fails. The service made
    // next is the one that syncs.
    DeploymentSettings::Set("games_api.host", "http://127.0.0.1:1");
    auto unreachable = std::make_unique<WebService>(storage, &device);
    // Handled before the subscription below, so this accepted answer does not count in fired.
    unreachable->HandlePullResponse("userId=3\ngift.1=G5");
    auto sub2 = unreachable->PullRequestCompletedEvent.Subscribe([&](const auto&) { ++fired; });
    LogCapture log;
    // The sync has to end by itself even though it fails; only then are the results below settled.
    ASSERT_TRUE(Sync(*unreachable));
    EXPECT_FALSE(unreachable->LastSyncSuccess());
    EXPECT_FALSE(unreachable->LastPullResponseError().empty());
    EXPECT_EQ(unreachable->UserId(), 3);
    EXPECT_EQ(unreachable->Properties().at("gift.1"), "G5");
    EXPECT_EQ(fired, 0);
    ASSERT_FALSE(log.Messages(LogLevel::Warning).empty());
    // rfind with position 0 tests for a prefix. The text after it comes from the failed connection
    // and is left open.
    EXPECT_EQ(log.Messages(LogLevel::Warning).back().rfind("Server error: ", 0), 0u);
}

TEST_F(WebServiceTest, ASyncThatStallsPastItsLimitIsAbandonedAndFiresNothing) {
    DeploymentSettings::Set("games_api.host", server.BaseUrl() + "/stalled");
    auto service = Make();
    service->HandlePullResponse("userId=3\ngift.1=G5");
    int fired = 0;
    auto sub = service->PullRequestCompletedEvent.Subscribe([&](const auto&) { ++fired; });
    LogCapture log;
    std::atomic<bool> done{false};
    // The limit of 2 seconds is reached after four frames of half a second.
    runner.StartRoutine(RunAndMark(service->SyncWithServer(2), &done));
    // The trusted clock moves half a second a frame; the engine's own stall
    // limit (on its clock, far longer) never comes into play.
    int frames = 0;
    ASSERT_TRUE(PumpUntil([&] {
        AntiCheatDateTime::AddPlayTime(0.5);
        ++frames;
        return done.load();
    }));
    // Four frames use up the limit; the rest is room for starting the request and for the abort to
    // come through.
    EXPECT_LE(frames, 10);
    EXPECT_FALSE(service->LastSyncSuccess());
    // The aborted request reports an error too, and the error path wins.
    EXPECT_EQ(service->LastPullResponseError(), "Request aborted");
    EXPECT_EQ(service->UserId(), 3);
    EXPECT_EQ(service->Properties().at("gift.1"), "G5");
    EXPECT_EQ(fired, 0);
    // Exactly one warning: the stall and the abort that follows it are not logged separately.
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"Server error: Request aborted"});
}

TEST_F(WebServiceTest, TheExtendedFormAddsTheFiguresThenTheSignedInPlayerOnlyWhileSignedIn) {
    GameSparksServer backend;
    WebService service(storage, &device, &backend);
    const Http::FormFields base = service.GenerateRequestParameters();
    // Cuts off as many fields as the plain form has, leaving what the extended form adds behind
    // it.
    auto tail = [&](const Http::FormFields& form) { return Http::FormFields(form.begin() + base.size(), form.end()); };
    EXPECT_EQ(tail(service.GenerateExtendedRequestParameters({{"xp", "5"}, {"level", "2"}})),
              (Http::FormFields{{"xp", "5"}, {"level", "2"}}));
    // The same service gives a different form after this, so it must look up the signed-in player
    // each time a form is built. The player's two fields come after the figures.
    backend.Authenticator().SetCurrentAuthentication(Testing::SignedInAuthentication::Make(true));
    EXPECT_EQ(tail(service.GenerateExtendedRequestParameters({{"xp", "5"}})),
              (Http::FormFields{{"xp", "5"}, {"gamesparks_displayname", "Harbor Master"}, {"gamesparks_userid", "5f2a"}}));
}

}  // namespace
}  // namespace Korv
